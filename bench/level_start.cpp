// Starting a level of 2,000 placed objects headless, from the level button's press (PlayLevel) to the
// first playable frame: the map loaded, the characters placed at the starts and the countdown on.
// Goal: under 50 ms. Counter first_frame_ms: the first frame played after that, where the physics
// world takes in the level's new colliders.

#include <benchmark/benchmark.h>

#include <chrono>

#include "apps/scenes/level_play_session.h"
#include "bench/bench_levels.h"
#include "session/multiplayer_handler.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_LevelStart(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  BenchDataFolder data("level-start");
  if (!data.WriteMap("Large.xml", LargeLevelXml(count))) {
    state.SkipWithError("the level could not be written");
    return;
  }
  engine::ResourceStore store(engine::ContentFolder() / "Resources");
  confluence::LevelPlaySession session(store);
  std::string error;
  double firstFrameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Back in the menu with the level list shown, as a player is before pressing the level's button.
    session.objects().handler->DisconnectFromGame(true);
    session.world().RunFrame(confluence::LevelPlaySession::kFrameSeconds);
    const bool listed = session.ListLevel("Large.xml", error);
    state.ResumeTiming();
    if (!listed || !session.PlayListedLevel(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.PauseTiming();
    const MultiplayerHandler& handler = *session.objects().handler;
    if (!handler.countTime || !handler.ThisPlayer || !handler.PeerPlayer) {
      state.SkipWithError("the level was not playable");
      return;
    }
    const auto start = Clock::now();
    session.Frame();
    firstFrameSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    state.ResumeTiming();
  }
  state.counters["objects"] = count;
  state.counters["first_frame_ms"] = firstFrameSeconds * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelStart)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
