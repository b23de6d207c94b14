#pragma once
// One level played as the game plays it, without a window or screens: the session objects every scene
// that plays levels carries, a camera and the Tab key that switches characters. The level is started
// along the orchestrator's own road (single-player mode, the level list, the level's button), and its
// end is heard from the game's level-ended event. Nothing is drawn and nothing is heard.
//
// Runs repeat exactly: every frame lasts the same, and the world's real-time clock follows the frames,
// so the paced map loader and everything else that reads real time see the same times on any machine.
// Headless play, its tests and the benchmarks use it.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/scenes/session_objects.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/input/input_recording.h"
#include "gameplay/level_end_type.h"

class Diamond;

namespace confluence {

/// The state of a level at one moment: what the report shows and the state hash covers.
struct LevelSnapshot {
  struct Body {
    std::string name;
    engine::Vec3 pose{0, 0, 0};  ///< x, y and the angle about z in degrees
  };
  int score = 0;
  std::array<int, 2> diamondsTaken{};  ///< by CharacterType
  int diamondsTotal = 0;
  /// Where each character stands (its origin, the centre of its feet), by CharacterType; (0, 0) when
  /// there is none.
  std::array<engine::Vec2, 2> characters{};
  int controlled = 0;  ///< the CharacterType under control
  /// The level's objects that have a rigid body (boxes, seesaws, doors, ...), in creation order.
  std::vector<Body> bodies;
};

/// How and when the level ended, with its state as it ended.
struct LevelEnd {
  levelEndType type = levelEndType::noWinner;
  int frame = 0;  ///< the play frame it ended in (the first played after the start is 0)
  LevelSnapshot snapshot;
};

class LevelPlaySession {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  /// Builds the world on `store` (which must outlive the session) in the data folder in force, and
  /// runs its first frame, after which the orchestrator stands in its main menu.
  explicit LevelPlaySession(engine::ResourceStore& store, double frameSeconds = kFrameSeconds);
  ~LevelPlaySession();
  LevelPlaySession(const LevelPlaySession&) = delete;
  LevelPlaySession& operator=(const LevelPlaySession&) = delete;

  /// Makes the map file `fileName` of the map directory the only level of the list, plays it in
  /// single-player mode and returns once it is playable (characters placed, countdown on). False, with
  /// the reason in `error`, when the map is not listed or does not load.
  bool Start(const std::string& fileName, std::string& error) {
    return ListLevel(fileName, error) && PlayListedLevel(error);
  }
  /// Start's first half: the level list holds the one level, in single-player mode.
  bool ListLevel(const std::string& fileName, std::string& error);
  /// Start's second half: the level's button is pressed, and the level loads and becomes playable.
  bool PlayListedLevel(std::string& error);
  /// Input from the next frame on; its frame 0 is the next frame played. Kept as given: pass a large one
  /// moved.
  void SetInput(engine::InputRecording input);
  /// Plays one frame.
  void Frame();

  int FramesPlayed() const { return _framesPlayed; }
  /// The first end of the level since Start; nothing while it goes on.
  const std::optional<LevelEnd>& End() const { return _end; }
  LevelSnapshot Snapshot() const;

  engine::World& world() { return *_world; }
  const SessionObjects& objects() const { return _objects; }

 private:
  void OnLevelStarted(levelEndType);
  void OnLevelEnded(levelEndType type);
  void OnMapLoaded(engine::WorldObject&);

  double _frameSeconds;
  std::unique_ptr<engine::World> _world;
  SessionObjects _objects;
  struct TrackedDiamond {
    engine::Handle<Diamond> diamond;
    int takerType = 0;  // the CharacterType that may take it
  };
  std::vector<TrackedDiamond> _diamonds;  // every diamond of the level when it started
  int _framesPlayed = 0;
  bool _started = false;
  bool _mapLoaded = false;
  std::optional<LevelEnd> _end;
};

}  // namespace confluence
