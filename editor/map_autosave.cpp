/*
 * Saves the edited map to the autosave folder at intervals and can bring the newest version back
 * after a crash. A marker file exists while the editor runs: OnCreated writes it, OnDestroyed
 * removes it, and finding one at creation means the previous run never got that far. OnUpdate
 * compares the map's fingerprint with that of the last save, so an unchanged map isn't written
 * again.
 */
#include "editor/map_autosave.h"

#include <memory>
#include <string>
#include <vector>

#include "editor/grid2d.h"
#include "editor/map_editor_ui_manager.h"
#include "editor/map_fingerprint.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "map/map_file_format.h"
#include "map/map_file_name.h"
#include "map/map_manager.h"
#include "map/quill_map_editor.h"

namespace Tesk {
namespace {

// The name a version is filed under: the map's name as a file name would have it, without the
// extension of a registered map; empty when it has none that is usable.
std::string VersionName(const std::string& mapName) {
  std::string name = mapName;
  // "castle.xml" becomes "castle"; a name that is just ".xml" is left as it is.
  if (name.size() > 4 && name.ends_with(".xml")) name.resize(name.size() - 4);
  std::string reason;
  return MapFileStem(name, reason).value_or("");
}

}  // namespace

AutosaveFolder MapAutosave::Folder() const {
  return AutosaveFolder(folder.empty() ? AutosaveFolder::Default() : folder);
}

std::filesystem::path MapAutosave::Marker() const {
  return Folder().Path() / kMarkerName;
}

void MapAutosave::OnCreated() {
  // Writes killed with an editor before this one (the folder is written every minute) leave temp files.
  engine::SweepStaleTempFiles(Folder().Path());
  // Has to come before the marker is written below, or every start would look like one after a
  // crash.
  _crashed = engine::FileExists(Marker());
  if (engine::FileResult written = engine::WriteFileAtomic(Marker(), "the map editor is running\n"); !written)
    engine::log::Warning("The editor cannot keep autosaves: {}", written.error);
  // The map as it stands at creation counts as saved, so the first autosave waits for a change.
  _lastSaved = MapFingerprint(GetWorld());
}

void MapAutosave::OnDestroyed() {
  // The error code overload doesn't throw, and a marker that is already gone is no problem.
  std::error_code ignored;
  std::filesystem::remove(Marker(), ignored);
}

void MapAutosave::OnUpdate() {
  _elapsed += GetWorld().time().UnscaledDeltaTime();
  if (_elapsed < intervalSeconds) return;
  // Reset before the save is tried, so after a failure the next attempt comes a full interval
  // later, not in the next frame.
  _elapsed = 0;
  if (MapFingerprint(GetWorld()) != _lastSaved) SaveNow();
}

bool MapAutosave::SaveNow() {
  engine::World& world = GetWorld();
  const QuillMapEditor* editor = QuillMapEditor::Instance(world);
  if (!editor || !editor->mapManager) return false;
  const std::vector<PlacedObjectRecord> objects = editor->mapManager->PlacedObjects();
  const Grid2D* grid = Grid2D::Instance(world);
  const MapEditorUIManager* screen = MapEditorUIManager::Instance(world);
  const std::string name = VersionName(screen ? screen->CurrentMapAttributes().mapName : "");
  // Without a grid the map is written with a grid size of 1 by 1, and without a screen the name is
  // empty.
  const std::string bytes = WriteMapXml(name, grid ? grid->GetGridSize() : engine::Vec2{1, 1}, objects);
  if (engine::FileResult written = Folder().Write(name, bytes); !written) {
    engine::log::Warning("Autosave failed: {}", written.error);
    return false;
  }
  // Updated only after a successful write; a failed one leaves the old fingerprint, so the map
  // still counts as changed.
  _lastSaved = MapFingerprint(world);
  return true;
}

std::optional<AutosaveVersion> MapAutosave::RestorableVersion() const {
  if (!_crashed) return std::nullopt;
  return Folder().Newest();
}

bool MapAutosave::Restore() {
  // Fetched before the flag is cleared, because RestorableVersion returns nothing once _crashed is
  // false. Clearing it ahead of the checks means a failed restore isn't offered again in this run.
  const std::optional<AutosaveVersion> version = RestorableVersion();
  _crashed = false;
  engine::World& world = GetWorld();
  MapEditorUIManager* screen = MapEditorUIManager::Instance(world);
  QuillMapEditor* editor = QuillMapEditor::Instance(world);
  if (!version || !screen || !editor || !editor->mapManager) return false;
  std::string error;
  std::optional<std::string> bytes = engine::ReadFile(version->file, editor->mapFileMaxBytes, error);
  if (!bytes) {
    engine::log::Warning("The autosave {} cannot be read: {}", version->file.string(), error);
    return false;
  }
  auto map = std::make_shared<Map>(std::move(*bytes));
  bool read = false;
  // The callback sets a local by reference and the result is tested straight afterwards, so this
  // relies on LoadMapAttributes calling back before it returns.
  editor->mapManager->LoadMapAttributes(
      map, version->file.filename().string(), [&read](std::shared_ptr<Map>) { read = true; },
      [](const std::string& message) {
        engine::log::Warning("The autosave cannot be restored: {}", message);
      });
  if (!read) return false;
  screen->OpenMap(map, version->mapName);
  return true;
}

}  // namespace Tesk
