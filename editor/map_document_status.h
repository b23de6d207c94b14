#pragma once
// What the editor's window title says about the open map: its name, and " •" after it while the map has
// changes that are not saved ("Hill • - Confluence map editor"). Sits beside the editor screen; the map
// counts as saved from each save, new map or load the screen reports, until its fingerprint changes.

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace Tesk {

class MapEditorUIManager;

class MapDocumentStatus : public engine::Behaviour {
 public:
  static constexpr const char* kUnsavedMark = " \u2022";
  static constexpr const char* kTitleSuffix = " - Confluence map editor";
  static constexpr const char* kUntitled = "Untitled";
  /// Seconds of real time between two looks at the map (a look walks every object).
  double checkInterval = 0.25;

  MapDocumentStatus() = default;

  /// The map differs from what was last saved or loaded.
  bool HasUnsavedChanges() const { return _unsaved; }
  /// Looks at the map now (not at the next look) and tells whether it has unsaved changes.
  bool CheckNow();
  /// The title for a map `mapName` (a registered name keeps no extension on show).
  static std::string Title(const std::string& mapName, bool unsaved);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;

 private:
  void Baseline(bool matchesFile);
  void Refresh();

  std::uint64_t _saved = 0;
  bool _unsaved = false;
  bool _forcedUnsaved = false;
  double _sinceCheck = 0;
  engine::Handle<MapEditorUIManager> _screen;
};

}  // namespace Tesk
