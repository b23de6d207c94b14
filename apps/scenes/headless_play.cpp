#include "apps/scenes/headless_play.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "apps/scenes/level_play_session.h"
#include "apps/scenes/temp_data_folder.h"
#include "engine/input/input_script.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "map/map_editor_settings.h"
#include "map/quill_map_editor.h"

namespace confluence {

namespace {

constexpr std::string_view kMapExtension = ".xml";

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool HasMapExtension(const std::filesystem::path& file) {
  return Lower(file.extension().string()) == kMapExtension;
}

/// The level's map file: the path as given when it is a file, else a map of that file name (with or
/// without the extension) in the map directory of the data folder in force.
std::optional<std::filesystem::path> FindLevelFile(const std::string& level, std::string& error) {
  std::error_code ec;
  const std::filesystem::path given(level);
  if (std::filesystem::is_regular_file(given, ec)) return given;
  const std::filesystem::path directory(Tesk::QuillMapEditor::MapDirectory());
  if (given.has_filename() && !given.has_parent_path()) {
    for (const std::filesystem::path& candidate :
         {directory / given, directory / (level + std::string(kMapExtension))})
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  error = fmt::format("no level {}: neither a map file nor a map in {}", level, directory.string());
  return std::nullopt;
}

/// The frame time to play at: 1/60 s, unless the input was recorded at another rate (its text form
/// rounds 1/60 to a few digits, which still means 1/60).
double FrameSecondsFor(const engine::InputRecording& input) {
  constexpr double kSameRate = 1e-6;
  if (input.frameTime <= 0 || std::abs(input.frameTime - LevelPlaySession::kFrameSeconds) < kSameRate)
    return LevelPlaySession::kFrameSeconds;
  return input.frameTime;
}

int FrameLimit(double maxSeconds, double frameSeconds, int maxFrames) {
  const double frames = std::floor(maxSeconds / frameSeconds + 1e-9);
  if (frames >= static_cast<double>(maxFrames)) return maxFrames;
  return std::max(1, static_cast<int>(frames));
}

std::int64_t Milli(float value) {
  return std::llround(static_cast<double>(value) * 1000);
}

/// FNV-1a over a text that lists the outcome and the state in a fixed order, positions rounded to
/// thousandths: the same run gives the same hash on every machine the build gives the same physics on.
std::uint64_t StateHash(HeadlessOutcome outcome, int frames, const LevelSnapshot& s) {
  std::string text = fmt::format("{};{};{};{};{},{};", static_cast<int>(outcome), frames, s.score,
                                 s.controlled, s.diamondsTaken[0], s.diamondsTaken[1]);
  for (const engine::Vec2& at : s.characters) text += fmt::format("{},{};", Milli(at.x), Milli(at.y));
  for (const LevelSnapshot::Body& b : s.bodies)
    text += fmt::format("{}:{},{},{};", b.name, Milli(b.pose.x), Milli(b.pose.y), Milli(b.pose.z));
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

void Fill(HeadlessPlayResult& r, HeadlessOutcome outcome, int frames, double frameSeconds,
          const LevelSnapshot& s) {
  r.outcome = outcome;
  r.frames = frames;
  r.seconds = frames * frameSeconds;
  r.score = s.score;
  r.diamonds = s.diamondsTaken;
  r.diamondsTotal = s.diamondsTotal;
  r.characters = s.characters;
  r.stateHash = StateHash(outcome, frames, s);
}

/// Plays the copied map `fileName` from the map directory of the data folder in force.
void Play(const std::string& fileName, engine::InputRecording input, const HeadlessPlayOptions& options,
          HeadlessPlayResult& r) {
  PlayView* view = options.view;
  const double frameSeconds = FrameSecondsFor(input);
  engine::ResourceStore store(engine::ContentFolder() / "Resources");
  LevelPlaySession session(store, frameSeconds);
  std::string error;
  if (!session.Start(fileName, error)) {
    r.error = error;
    return;
  }
  if (view && !view->Open(session.world(), error)) {
    r.error = error;
    return;
  }
  // Without input the watcher plays with the keyboard.
  if (!view || !input.frames.empty()) session.SetInput(std::move(input));
  const int limit = FrameLimit(options.maxSeconds, frameSeconds, options.maxFrames);
  while (!session.End() && session.FramesPlayed() < limit) {
    if (view && !view->BeforeFrame(session.world())) break;
    session.Frame();
  }
  if (view) view->Close(session.world());
  if (const std::optional<LevelEnd>& end = session.End()) {
    const bool won = end->type == levelEndType::localPlayerWonGame;
    Fill(r, won ? HeadlessOutcome::Finished : HeadlessOutcome::Failed, end->frame + 1, frameSeconds,
         end->snapshot);
    if (!won) {
      r.deathFrame = end->frame;
      r.deadCharacter = end->snapshot.controlled;
      r.deathPlace = end->snapshot.characters[end->snapshot.controlled];
    }
    return;
  }
  Fill(r, HeadlessOutcome::Timeout, session.FramesPlayed(), frameSeconds, session.Snapshot());
}

}  // namespace

HeadlessPlayResult RunHeadlessPlay(const HeadlessPlayOptions& options) {
  HeadlessPlayResult r;
  if (!std::isfinite(options.maxSeconds) || options.maxSeconds <= 0) {
    r.error = "--max-seconds needs a positive number of seconds";
    return r;
  }
  if (options.maxFrames < 1 || options.maxFrames > kMaxHeadlessFrames) {
    r.error = fmt::format("--max-frames needs a number of frames from 1 to {}", kMaxHeadlessFrames);
    return r;
  }
  engine::InputRecording input;
  if (!options.input.empty()) {
    engine::RecordingLoadResult loaded = engine::LoadInputFile(options.input);
    if (!loaded.Ok()) {
      r.error = loaded.error;
      return r;
    }
    input = std::move(*loaded.recording);
  }
  std::string error;
  const std::optional<std::filesystem::path> file = FindLevelFile(options.level, error);
  if (!file) {
    r.error = error;
    return r;
  }
  r.level = file->filename().string();
  static const Tesk::MapEditorSettings kSettings;
  const std::optional<std::string> bytes = engine::ReadFile(*file, kSettings.mapFileMaxBytes, error);
  if (!bytes) {
    r.error = fmt::format("{}: cannot read the map: {}", file->string(), error);
    return r;
  }
  TempDataFolder data("headless-play");
  if (data.path().empty()) {
    r.error = "cannot make a temporary data folder to play " + file->string() + " in";
    return r;
  }
  // Whatever the copy is called, the map directory lists only map files.
  const std::string copyName = HasMapExtension(*file) ? r.level : r.level + std::string(kMapExtension);
  engine::SetDataFolderOverride(data.path());
  const std::filesystem::path copy = std::filesystem::path(Tesk::QuillMapEditor::MapDirectory()) / copyName;
  if (engine::FileResult written = engine::WriteFileAtomic(copy, *bytes); !written) {
    r.error = fmt::format("{}: cannot copy the map to play it: {}", file->string(), written.error);
  } else {
    Play(copyName, std::move(input), options, r);
    if (!r.error.empty()) r.error = fmt::format("{}: {}", file->string(), r.error);
  }
  engine::SetDataFolderOverride({});
  return r;
}

}  // namespace confluence
