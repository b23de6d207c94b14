#pragma once
// The start-up step between the main scene and the menu: installs the shipped levels once per
// application version, lists the level files, lines the stored progress up with them, and hands
// both lists to the orchestrator, all behind the updater's own panel.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class PanelGroup;
class SettingsStore;
class WorldObject;
}  // namespace engine

class GameUpdater : public engine::Behaviour {
 public:
  std::string LevelsFolder;          ///< the map directory; set at creation
  std::string UserGameDataFilePath;  ///< the progress file; set at creation
  /// When set, stored progress is ignored and rebuilt from the level list at every start.
  bool isEditorGame = false;
  engine::Handle<engine::WorldObject> editorModeTextGo;  ///< a label hidden once the levels are in place
  engine::Handle<engine::PanelGroup> _myCg;              ///< the updater panel, set by the scene

  /// The settings that remember installed versions. Not owned; when none is set before the first frame
  /// the updater uses its own store on engine::DefaultSettingsPath().
  engine::SettingsStore* settings = nullptr;
  /// Where the shipped levels are; ShippedLevelsFolder() unless the scene sets another.
  std::filesystem::path shippedLevelsFolder;

  /// Raised once, with the reason, when a stored progress file could not be read and progress restarted:
  /// the player must be told. The bad file has been moved aside by then.
  engine::Event<const std::string&> OnProgressLost;
  /// Raised instead of OnProgressLost when the file could not be read and is still in place (the
  /// permissions forbid reading it, or it could not be moved aside): progress of this session is kept in
  /// memory only, and the player must be told that too.
  engine::Event<const std::string&> OnProgressUnreadable;
  /// True from the moment OnProgressLost or OnProgressUnreadable was raised.
  bool progressLost = false;
  /// True once the orchestrator has the lists.
  bool IsComplete() const { return _complete; }

 protected:
  /// Computes the paths and creates the map directory.
  void OnCreated() override;
  /// Runs the start sequence. It starts on the first frame rather than at creation so the scene can set
  /// the fields above first.
  void OnStart() override;

 private:
  engine::Routine StartSequence();
  void FillLevelLists();
  void HidePanel();

  std::unique_ptr<engine::SettingsStore> _ownSettings;
  bool _complete = false;
};
