/*
 * Compares a fingerprint of the world with the one kept at the last baseline and shows the result
 * in the window title. The screen's OnMapChanged sets the baseline; OnUpdate and CheckNow both go
 * through Refresh, which recomputes the state and writes the title.
 */
#include "editor/map_document_status.h"

#include "editor/map_editor_ui_manager.h"
#include "editor/map_fingerprint.h"
#include "engine/core/world.h"
#include "engine/platform/window_title.h"

namespace Tesk {

std::string MapDocumentStatus::Title(const std::string& mapName, bool unsaved) {
  std::string name = mapName.empty() ? kUntitled : mapName;
  // The length test keeps a map called just ".xml" from ending up with an empty name.
  if (name.size() > 4 && name.ends_with(".xml")) name.resize(name.size() - 4);
  return name + (unsaved ? kUnsavedMark : "") + kTitleSuffix;
}

void MapDocumentStatus::OnEnabled() {
  _screen = MapEditorUIManager::Instance(GetWorld());
  if (MapEditorUIManager* screen = _screen.Get())
    screen->OnMapChanged.Subscribe(this, &MapDocumentStatus::Baseline);
  Baseline(true);
}

void MapDocumentStatus::OnDisabled() {
  if (MapEditorUIManager* screen = _screen.Get())
    screen->OnMapChanged.Unsubscribe(this, &MapDocumentStatus::Baseline);
  _screen.Reset();
}

void MapDocumentStatus::Baseline(bool matchesFile) {
  _saved = MapFingerprint(GetWorld());
  // A map that does not match its file counts as unsaved even while its fingerprint equals the
  // baseline; only the next baseline can lift that.
  _forcedUnsaved = !matchesFile;
  Refresh();
}

void MapDocumentStatus::OnUpdate() {
  _sinceCheck += GetWorld().time().UnscaledDeltaTime();
  if (_sinceCheck < checkInterval) return;
  // Starts again from zero instead of subtracting the interval, so a long frame leads to one look,
  // not to several in a row.
  _sinceCheck = 0;
  Refresh();
}

bool MapDocumentStatus::CheckNow() {
  Refresh();
  return _unsaved;
}

void MapDocumentStatus::Refresh() {
  _unsaved = _forcedUnsaved || MapFingerprint(GetWorld()) != _saved;
  const MapEditorUIManager* screen = _screen.Get();
  const std::string name = screen ? screen->CurrentMapAttributes().mapName : std::string();
  engine::SetWindowTitle(GetWorld(), Title(name, _unsaved));
}

}  // namespace Tesk
