// Playing a level headless from its input, one frame (1/60 s of game time) per iteration: items_per_second
// is the simulated frames per second on one core. Goal: at least 10,000. Levels: the walk-to-the-gates
// fixture with its script (small), the Playground (every kind of element), and a 2,000-object level.
// BM_ReplayPiled plays the fixture with a pile stacked into one cell of its air, as a hand-made file can
// hold (0: 300 seesaws and 300 physics blocks; 1: 10,000 boxes); its goal is 600 frames in under 10 s,
// that is at least 60 items per second, whatever the pile.
// A level that ends, or whose input has run out, starts again outside the timing.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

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

// The fixture level with `count` objects of each of `names` in the cell above its floor's middle.
std::string PiledLevelXml(const std::vector<std::string>& names, int count) {
  const std::filesystem::path levels = std::filesystem::path(CONFLUENCE_FIXTURES_DIR) / "levels";
  std::string xml = FileText(levels / "walk_to_gates.xml");
  std::string pile;
  for (const std::string& name : names)
    for (int i = 0; i < count; ++i)
      pile += "<Prefab><Name>" + name +
              "</Name><Pos><X>0.5</X><Y>5.5</Y><Z>0</Z></Pos><Rot><X>0</X><Y>0</Y><Z>0</Z></Rot></Prefab>\n";
  xml.insert(xml.find("</GameObjects>"), pile);
  return xml;
}

void BM_ReplayPiled(benchmark::State& state) {
  const std::filesystem::path levels = std::filesystem::path(CONFLUENCE_FIXTURES_DIR) / "levels";
  const std::string xml = state.range(0) == 0
                              ? PiledLevelXml({"Seesaws_Seesaw", "Physics Blocks_PhysicsBlock"}, 300)
                              : PiledLevelXml({"Movables_Box"}, 10000);
  Replay(state, xml, FileText(levels / "walk_to_gates.script"), 600);
}
BENCHMARK(BM_ReplayPiled)->Arg(0)->Arg(1)->MinTime(1.0);

void BM_ReplayLarge(benchmark::State& state) {
  Replay(state, LargeLevelXml(2000), kRunAndJumpScript, kRunAndJumpFrames);
}
BENCHMARK(BM_ReplayLarge)->MinTime(1.0);

}  // namespace
