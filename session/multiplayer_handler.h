#pragma once
// The session orchestrator: runs every play-through of a level, from the main menu's mode buttons to the
// end of the level and back: the level list data, the two characters, the score and its countdown, the
// end-of-level questions and the flags that say where the level stands. The level elements reach it for
// the score, the local character's type, the exit flags and the death report; it reaches the other
// device only through a PeerLink, the room service and the quick chat, which the online client sets.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "gameplay/character_report.h"
#include "gameplay/level_end_type.h"
#include "map/dark_level_receiver.h"
#include "session/level_data.h"
#include "session/level_titles.h"
#include "session/peer_link.h"
#include "session/room_service.h"

namespace engine {
class Button;
class Text;
class UiImage;
class World;
class WorldObject;
}  // namespace engine
class LevelButton;
class PeerControllerMultiplayer;

class MultiplayerHandler : public engine::Behaviour, public Tesk::DarkLevelReceiver {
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

  // The level being played.
  engine::Handle<LevelButton> currentLevelButton;
  int currentLevel = 0;          // its level id
  std::string currLevelNameStr;  // its map file name

  // Score.
  int currentScore = 100;
  bool countTime = false;
  float passedTime = 0;

  // Darkness of dark levels: the ring object follows the controlled character.
  bool darknessRingActive = false;
  engine::Handle<engine::WorldObject> darknessRingTrns;

  // Session state (two-player use in the session protocol; cleared per level by ClearLevelStuff).
  bool iAmReady = false;
  bool peerReady = false;
  bool waitingForReady = false;
  bool isConnected = false;
  bool hasLevelStarted = false;
  int waitCount = 0;
  bool RedGateOpened = false;
  bool BlueGateOpened = false;
  bool IAmFinished = false;
  bool PeerFinished = false;
  bool waitingForRestart = false;
  bool waitingForNextLevel = false;
  bool hasPlayerVoted = false;
  bool hasPeerVoted = false;
  bool playerVote = false;
  bool peerVote = false;
  bool searchingForPeer = false;
  bool peerFound = false;
  std::string peerName;  // the other player of the room, empty when none
  float lastRecievedDataTime = 0;

  // Scene objects (set with the scene). A panel is shown while its object is active.
  engine::Handle<engine::WorldObject> MainMenu, UpdateScreen, LevelScreen, SlowConnectionScreen,
      PlayWithFriendMenu, SearchingPeerScreen, connectingToServerPanel;
  engine::Handle<engine::Button> PlayButton, PlaySingleButton, PlayWithFriendButton;
  engine::Handle<engine::UiImage> SwitchCharacterButton;  // its parent is the switch-character group
  engine::Sprite SwitchCharacterPyrok, SwitchCharacterVodrin;
  engine::Handle<engine::Text> ScoreLabel, PeerNameLabel;
  /// Says on the restart question what ended the level ("Vodrin fell into fire"); empty when nothing
  /// is known (a restart asked for, the partner's death).
  engine::Handle<engine::Text> FailureLabel;
  /// What ended the level, set by whatever killed the character before it calls IAmDead.
  std::string failureText;
  /// Seconds between a death and the restart question, for the death to be seen (0: at once).
  double deathCueSeconds = 0;
  std::vector<engine::Handle<engine::Text>> titleTextArr;
  engine::Handle<engine::WorldObject> singlePlayerRestartButton, multiplayerRestartButton;

  // Level list data, filled at start-up by the GameUpdater.
  std::vector<std::string> LevelFiles;  // level file names with extension
  UserGameDataList UserGameData;        // one progress record per level
  /// The stored progress file could not be read and is still in place: UserGameData must not be written
  /// over it, so this session's progress lives in memory only.
  bool progressInMemoryOnly = false;
  LevelTitles levelTitles;   // the shipped levels' titles, read with the level list
  int playerLastLevel = -1;  // index of the first record not completed; -1 when all are

  /// Recomputes playerLastLevel.
  void GetLastLevel();
  /// The GameUpdater has filled LevelFiles and UserGameData.
  void UpdateComplete();

  // Sounds, played through an audio source on the orchestrator's own object.
  engine::AudioClip DeadSound;
  engine::AudioClip LevelFailedSound;
  engine::AudioClip LevelSuccessSound;

  /// The link to the other device; none outside a match. Not owned.
  void SetPeerLink(PeerLink* link) { _link = link; }
  /// The room service client and the quick chat; none without the online client. Not owned.
  void SetRoomService(RoomService* service) { _rooms = service; }
  void SetQuickChat(QuickChat* chat) { _chat = chat; }
  /// Opens the store page (a setting of the build); set by the scene. Empty: the rate button does nothing.
  std::function<void()> openStorePage;

  // Mode selection and levels.
  void PlaySingleButtonPressed();
  void PlayButtonPressed();
  void PlayWithFriendButtonPressed();
  void PlayLevel(LevelButton* button);
  void PlayFriendLevel(LevelButton* button);
  void StartLevelThingies();
  /// The map has loaded (LevelController.OnDoneLoading): start markers, characters, countdown.
  void LevelLoadComplete();
  void LevelFinished();
  void PlayerVote(bool vote);
  void RestartLevel();
  void NextLevel();
  void DisconnectFromGame(bool isDisconnectFromServer);
  void DarkLevelActivate(bool isDarknessActive) override;
  void CountTime() { countTime = true; }
  void DontCountTime() { countTime = false; }
  void ResetVoteFlags();
  /// Hides the local character's "Head" and "Body" (the menu's stand-in pair).
  void StopPlayer();
  /// Gravity -15, a dynamic body and "Head" and "Body" shown again.
  void StartPlayer();
  void OpenRateUs();
  /// The per-level reset of the session flags.
  void ClearLevelStuff();
  /// Destroys the level, resets its state and places the menu's stand-in pair.
  void ClearLevel();

  // The session protocol, called by the online client for messages and room events.
  void PeerDeterminedCharacter(int value);
  void PeerReadyReceived();
  void PeerHasDead();
  void PeerFinishedReceived();
  void PeerVoteReceived(bool vote);
  void PeerDisconnected();
  void IAmReadyForLevel();
  void OnJoinedRoom(const std::string& otherPlayerName);
  void OnJoinRandomFailed();
  void OnPlayerEnteredRoom(const std::string& playerName);
  void OnPlayerLeftRoom();
  void OnDisconnectedFromService();
  void OnJoinedLobby();

  /// The first step after a map has loaded: each scene start marker ("LevelStart0" for Pyrok,
  /// "LevelStart1" for Vodrin) moves to the map's start object ("Levelstart_Pyrok" / "Levelstart_Vodrin"),
  /// whose placed parent is then destroyed. A map without one keeps the marker where it is.
  void PlaceStartMarkers();
  /// Destroys both characters and creates them again at the markers "LevelStart0" and "LevelStart1".
  void ResetPlayer();
  /// Single-player: the controlled and the idle character exchange roles in place.
  void SwitchCharacterPressed();
  /// The local character died (or the player asked for a restart): the level fails.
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
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  void BindModeButtons();
  void SetTitles();
  void SetSwitchSprite(bool pyrok);
  /// The pause screen's restart control of the mode being played.
  void ShowRestartControlForMode();
  void AttachDarknessRing(engine::WorldObject* character);
  /// Takes the ring off the character about to be destroyed, so it is not destroyed with it.
  void DetachDarknessRing();
  void CountDown(float deltaTime);
  void CheckExit();
  void CheckReady();
  void CheckFinish();
  void ShowVoteMarks();
  void CheckVotes();
  void StartFailure(levelEndType endType);
  void DetermineCharacter();
  std::string OwnName() const;
  void SendLevelMessage(LevelMessageCode code, int value);
  engine::Routine LevelSuccessSoundRoutine();
  engine::Routine RestartRoutine();
  engine::Routine NextLevelRoutine();
  PeerLink* Link() const { return isConnected ? _link : nullptr; }
  engine::WorldObject* CreateLocalCharacter(int type, engine::Vec3 position, engine::Quat rotation);
  engine::WorldObject* CreateOtherCharacter(int type, engine::Vec3 position, engine::Quat rotation);
  void PlaySound(const engine::AudioClip& clip);
  engine::Routine LevelFailedSoundRoutine();
  engine::Routine FailAfterCueRoutine();
  void ShowFailure();
  void ListenToTicksOf(engine::WorldObject* character);

  PeerLink* _link = nullptr;
  RoomService* _rooms = nullptr;
  QuickChat* _chat = nullptr;
  int _shownScore = -1;
  bool _failurePending = false;
  engine::Handle<CharacterReport> _tickSource;
  CharacterTick _lastPlayerTick;
};
