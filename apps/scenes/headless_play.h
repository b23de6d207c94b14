#pragma once
// Headless play: one level played single-player from an input file with no window, for tests and level
// designers ("does my solution still finish the level?"). The level runs in a throw-away data folder
// holding a copy of its map, so the player's progress and map folder are never touched. Frame 0 of the
// input is the level's first playable frame; the run ends when the level is finished or failed, or when
// the time given runs out.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace engine {
class World;
}

namespace confluence {

/// Somewhere to watch a played level (a window); without one the level plays unseen.
class PlayView {
 public:
  virtual ~PlayView() = default;
  /// The level is playable in `world`; false when it cannot be shown (the run then ends unplayed).
  virtual bool Open(engine::World& world, std::string& error) = 0;
  /// Before each frame: false once the watcher has closed the view (the run ends there as timed out).
  virtual bool BeforeFrame(engine::World& world) = 0;
  virtual void Close(engine::World& world) = 0;
};

/// The most frames one run plays, whatever its seconds and frame time: an hour at 60 frames a second.
inline constexpr int kMaxHeadlessFrames = 60 * 60 * 60;

struct HeadlessPlayOptions {
  /// A map file path; else a map file of that name in the map directory of the data folder in force,
  /// with or without its ".xml".
  std::string level;
  /// An input file, recorded ("confluence-input 1") or written by hand ("confluence-script 1"); empty or
  /// an empty file: no input.
  std::string input;
  /// Seconds of play after which the run ends as timed out.
  double maxSeconds = 300;
  /// Frames of play after which the run ends as timed out, if the seconds have not run out first; from
  /// 1 to kMaxHeadlessFrames.
  int maxFrames = kMaxHeadlessFrames;
  /// Where to show the run; nullptr plays unseen. The frames are the same either way.
  PlayView* view = nullptr;
};

enum class HeadlessOutcome { Finished, Failed, Timeout };

struct HeadlessPlayResult {
  /// Set when nothing could be played (a bad option, an unreadable or broken file): names the file.
  std::string error;
  std::string level;  ///< the map's file name
  HeadlessOutcome outcome = HeadlessOutcome::Timeout;
  int score = 0;
  std::array<int, 2> diamonds{};  ///< taken, by CharacterType
  int diamondsTotal = 0;
  int frames = 0;  ///< frames played, the one the level ended in included
  double seconds = 0;
  std::array<engine::Vec2, 2> characters{};  ///< where each stood at the end, by CharacterType
  std::uint64_t stateHash = 0;
  /// Failed: the frame the controlled character died in, which one it was and where.
  int deathFrame = -1;
  int deadCharacter = 0;
  engine::Vec2 deathPlace{0, 0};

  bool Ok() const { return error.empty(); }
};

/// Plays the level. The data folder override is cleared afterwards (the folder in force beforehand is
/// where the level was looked up).
HeadlessPlayResult RunHeadlessPlay(const HeadlessPlayOptions& options);

}  // namespace confluence
