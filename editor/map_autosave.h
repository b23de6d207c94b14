#pragma once
// The editor's safety net: every intervalSeconds of real time, when the map has changed since the last
// autosave, the map is written as a new version into the autosave folder (the last five are kept; see
// AutosaveFolder). A marker file in that folder is written when the editor starts and removed when it
// closes cleanly; finding it at start means the last session ended in a crash, and the newest version is
// then offered for restoring. Sits beside the editor screen.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "editor/autosave_folder.h"
#include "engine/core/behaviour.h"

namespace Tesk {

class MapAutosave : public engine::Behaviour {
 public:
  static constexpr const char* kMarkerName = "editor-running";
  /// Seconds of real time between two autosaves.
  double intervalSeconds = 60;
  /// Where the versions go; AutosaveFolder::Default() when left empty.
  std::filesystem::path folder;

  MapAutosave() = default;

  /// The newest version, when the last session did not close cleanly and one was kept; nothing once
  /// restored or dismissed.
  std::optional<AutosaveVersion> RestorableVersion() const;
  /// Loads that version into the editor (as an unsaved map under its name). False when it cannot be
  /// read; the map on screen is then left as it was.
  bool Restore();
  /// The user declined the offer.
  void DismissRestore() { _crashed = false; }
  /// Writes a version now, changed or not. False (logged) when it could not be written.
  bool SaveNow();

 protected:
  /// Notes a marker left by the last session, then writes this session's.
  void OnCreated() override;
  void OnUpdate() override;
  /// A clean close: the marker goes.
  void OnDestroyed() override;

 private:
  AutosaveFolder Folder() const;
  std::filesystem::path Marker() const;

  bool _crashed = false;
  double _elapsed = 0;
  std::uint64_t _lastSaved = 0;
};

}  // namespace Tesk
