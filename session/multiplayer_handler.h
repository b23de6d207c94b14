#pragma once
// The session orchestrator: runs every play-through of a level. This is the part the level elements
// need: the level score, the local character's type, the exit flags, the death report, the character
// placement and switch, and the senders, which reach the peer only through a PeerLink while connected.
// The menus, level list, countdown and the two-player protocol build on it.

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/routine.h"
#include "gameplay/character_report.h"
#include "session/level_data.h"
#include "session/peer_link.h"

namespace engine {
class World;
class WorldObject;
}  // namespace engine
class PeerControllerMultiplayer;

class MultiplayerHandler : public engine::Behaviour {
 public:
  /// The world's orchestrator, or nullptr when the scene has none.
  static MultiplayerHandler* instance(engine::World& world);

  // Mode and characters.
  bool _isSinglePlayer = false;
  bool _isCurrentPyrok = true;
  int myCharacter = 0;
  std::array<engine::TemplateRef, 2> PlayerPrefabs;
  std::array<engine::TemplateRef, 2> PeerPrefabs;
  engine::Handle<engine::WorldObject> ThisPlayer;         // the local character's object
  engine::Handle<engine::WorldObject> PeerPlayer;         // the other character's object
  engine::Handle<PeerControllerMultiplayer> PeerMpCntrl;  // the other character's replication

  // Score.
  int currentScore = 100;
  bool countTime = false;
  float passedTime = 0;

  // Two-player state the level elements read.
  bool isConnected = false;
  bool RedGateOpened = false;
  bool BlueGateOpened = false;

  // Level list data, filled at start-up by the GameUpdater.
  std::vector<std::string> LevelFiles;  // level file names with extension
  UserGameDataList UserGameData;        // one progress record per level
  int playerLastLevel = -1;             // index of the first record not completed; -1 when all are

  /// Recomputes playerLastLevel.
  void GetLastLevel();
  /// The GameUpdater has filled LevelFiles and UserGameData.
  void UpdateComplete();

  // Sounds, played through an audio source on the orchestrator's own object.
  engine::AudioClip DeadSound;
  engine::AudioClip LevelFailedSound;

  /// The link to the other device; none outside a match. Not owned.
  void SetPeerLink(PeerLink* link) { _link = link; }

  /// The first step after a map has loaded: each scene start marker ("LevelStart0" for Pyrok,
  /// "LevelStart1" for Vodrin) moves to the map's start object ("Levelstart_Pyrok" / "Levelstart_Vodrin"),
  /// whose placed parent is then destroyed. A map without one keeps the marker where it is.
  void PlaceStartMarkers();
  /// Destroys both characters and creates them again at the markers "LevelStart0" and "LevelStart1".
  void ResetPlayer();
  /// Single-player: the controlled and the idle character exchange roles in place.
  void SwitchCharacterPressed();
  /// The local character died: the level fails.
  void IAmDead();

  /// The local character's per-frame report, heard from every local character created here.
  void ThisPlayer_Tick(const CharacterTick& tick);
  /// The last report heard.
  const CharacterTick& LastPlayerTick() const { return _lastPlayerTick; }

  void ObjectMoved(engine::WorldObject& go, bool SendReliable);
  void ObjectRotated(engine::WorldObject& go, bool SendReliable);
  void SendActivateObjectsWithColor(const std::string& name);
  void SendDeactivateObjectsWithColor(const std::string& name);
  void SendGateOpened(const std::string& name);
  void SendGateClosed(const std::string& name);
  void SendCollectedDiamond(const std::string& name);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  PeerLink* Link() const { return isConnected ? _link : nullptr; }
  engine::WorldObject* CreateLocalCharacter(int type, engine::Vec3 position, engine::Quat rotation);
  engine::WorldObject* CreateOtherCharacter(int type, engine::Vec3 position, engine::Quat rotation);
  void PlaySound(const engine::AudioClip& clip);
  engine::Routine LevelFailedSoundRoutine();
  void ListenToTicksOf(engine::WorldObject* character);

  PeerLink* _link = nullptr;
  engine::Handle<CharacterReport> _tickSource;
  CharacterTick _lastPlayerTick;
};
