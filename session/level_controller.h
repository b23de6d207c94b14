#pragma once
// The level list screen, the record of a finished level and the end-of-level splashes, and loading and
// destroying a level's map through the map runtime. One per scene (a persistent single instance); the
// orchestrator owns the lists it shows and changes.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "session/level_list.h"

namespace engine {
class RectTransform;
class Text;
class WorldObject;
}  // namespace engine
class LevelButton;

class LevelController : public engine::Behaviour {
 public:
  /// The world's level controller, or nullptr.
  static LevelController* Instance(engine::World& world);

  /// Makes one level button inside the container (the scene's look); the controller sets its texts,
  /// id and record. Buttons are laid out by the controller, three rows of three per page.
  using ButtonFactory = std::function<LevelButton*(engine::WorldObject& container)>;

  // Scene objects (set with the scene). A panel is shown while its object is active.
  engine::Handle<engine::WorldObject> LevelSelectionScreen;
  engine::Handle<engine::RectTransform> ScrollView;      ///< one page wide
  engine::Handle<engine::RectTransform> LevelContainer;  ///< the scrolling content of the buttons
  ButtonFactory ButtonPrefab;
  /// The room list's request for a two-player room of a level (two-player level buttons call it); set
  /// by the room list.
  std::function<void(LevelButton&)> CreateSpecialRoomActual;
  engine::Handle<engine::WorldObject> LoadingScreen, LoadingLevelIndicator, LoadingPeerDataIndicator,
      WaitingForSyncIndicator;
  engine::Handle<engine::WorldObject> RestartSplash;
  engine::Handle<engine::Text> PlayerRestartText, PeerRestartText;
  engine::Handle<engine::WorldObject> PlayerRestartOk, PlayerRestartNotOk, PeerRestartOk, PeerRestartNotOk,
      RestartLoading;
  engine::Handle<engine::WorldObject> ContinueSplash;
  engine::Handle<engine::Text> Score, TotalScore, PlayerText, PeerText;
  engine::Handle<engine::WorldObject> PlayerOk, PlayerNotOk, PeerOk, PeerNotOk, NextLevelLoading;
  engine::Handle<engine::WorldObject> GameCompleteSplash;
  engine::Handle<engine::Text> CompleteScore, CompleteTotalScore;

  std::string UserGameDataFilePath;  ///< "user.data" in the data folder; set at creation
  std::vector<engine::Handle<LevelButton>> levelButtonsLst;
  engine::Handle<LevelButton> currentLevelButton;  ///< the most recently made button

  void RefreshLevelItems();
  /// Destroys every object below LevelContainer (not the container).
  void ClearLevelItems();
  /// Builds the list from the orchestrator's records: natural order, nine per page.
  void AddLevelItems();
  LevelButton* GetLevelButtonWithLevelName(int levelId);
  LevelButton* GetNextLevelsButton(LevelButton* current);

  void LoadLevel(const std::string& LevelName);
  void DestroyLevel();
  void LevelFinished(const std::string& levelName, const std::string& playerName, const std::string& peerName,
                     int score);
  void LevelFailed(const std::string& playerName, const std::string& peerName);
  void CheckNextLevel();
  /// Writes the whole progress list; a failed write is logged and leaves the old file.
  bool SaveLevelData();
  void ResetSplashes();
  void DoLevelStuff();
  void CloseLevelMenu();
  void OnDoneLoading(bool success, const std::string& msg);

  /// The map load's progress from 0 to 1 while a level loads (1 when none does): the loading bar.
  float LoadProgress() const;

 protected:
  void OnCreated() override;
  void OnStart() override;

 private:
  bool InPlayground() const;
  void LayOutButtons();
  /// The button's place in levelButtonsLst; the list's size when it is not in it.
  int IndexOf(const LevelButton* button) const;

  std::optional<LevelList> _list;  // the order the buttons were made in, for the lookups
};

/// Shows (activates) or hides a scene panel; nothing when it is not set.
void ShowPanel(const engine::Handle<engine::WorldObject>& panel, bool shown);
/// Sets a scene text; nothing when it is not set.
void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text);
