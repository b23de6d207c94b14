// Playing a level headless from its input, one frame (1/60 s of game time) per iteration: items_per_second
// is the simulated frames per second on one core. Goal: at least 10,000. Levels: the walk-to-the-gates
// fixture with its script (small), the Playground (every kind of element), and a 2,000-object level.
// A level that ends, or whose input has run out, starts again outside the timing.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "apps/scenes/level_play_session.h"
#include "bench/bench_levels.h"
#include "engine/input/input_script.h"
#include "session/multiplayer_handler.h"

namespace {

// Pyrok runs right over the floor jumping now and then, control changes hands, Vodrin does the same.
constexpr const char* kRunAndJumpScript =
    "confluence-script 1\n"
    "0-299 hold RightArrow\n"
    "40 press Space\n100 press Space\n160 press Space\n220 press Space\n"
    "310 switch\n"
    "320-599 hold RightArrow\n"
    "360 press Space\n420 press Space\n480 press Space\n";
constexpr int kRunAndJumpFrames = 600;

void Replay(benchmark::State& state, const std::string& mapXml, const std::string& script, int restartAfter) {
  BenchDataFolder data("replay");
  const engine::RecordingLoadResult input = engine::ParseInput(script, "bench");
  if (!input.Ok() || !data.WriteMap("Bench.xml", mapXml)) {
    state.SkipWithError(input.Ok() ? "the level could not be written" : input.error.c_str());
    return;
  }
  engine::ResourceStore store(engine::ContentFolder() / "Resources");
  confluence::LevelPlaySession session(store);
  std::string error;
  auto start = [&] {
    session.objects().handler->DisconnectFromGame(true);
    session.world().RunFrame(confluence::LevelPlaySession::kFrameSeconds);
    if (!session.Start("Bench.xml", error)) return false;
    session.SetInput(*input.recording);
    return true;
  };
  if (!start()) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    session.Frame();
    if (session.End() || session.FramesPlayed() >= restartAfter) {
      state.PauseTiming();
      const bool restarted = start();
      state.ResumeTiming();
      if (!restarted) {
        state.SkipWithError(error.c_str());
        return;
      }
    }
  }
  state.SetItemsProcessed(state.iterations());
}

std::string FileText(const std::filesystem::path& file) {
  return engine::ReadFile(file).value_or("");
}

void BM_ReplayFixture(benchmark::State& state) {
  const std::filesystem::path levels = std::filesystem::path(CONFLUENCE_FIXTURES_DIR) / "levels";
  Replay(state, FileText(levels / "walk_to_gates.xml"), FileText(levels / "walk_to_gates.script"), 1000);
}
BENCHMARK(BM_ReplayFixture)->MinTime(1.0);

void BM_ReplayPlayground(benchmark::State& state) {
  Replay(state, FileText(engine::ContentFolder() / "Playground" / "Playground.xml"), kRunAndJumpScript,
         kRunAndJumpFrames);
}
BENCHMARK(BM_ReplayPlayground)->MinTime(1.0);

void BM_ReplayLarge(benchmark::State& state) {
  Replay(state, LargeLevelXml(2000), kRunAndJumpScript, kRunAndJumpFrames);
}
BENCHMARK(BM_ReplayLarge)->MinTime(1.0);

}  // namespace
