#include "editor/play_test.h"

#include "editor/editor_notice.h"
#include "editor/editor_scene_names.h"
#include "editor/grid2d.h"
#include "editor/map_editor_camera2d.h"
#include "editor/map_editor_ui_manager.h"
#include "editor/puzzle_checks.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "map/map_file_format.h"
#include "map/map_file_name.h"
#include "map/quill_map_editor.h"

namespace Tesk {

namespace {

constexpr const char* kUntitled = "Untitled";

MapManager* SceneMapManager(engine::World& world) {
  QuillMapEditor* editor = QuillMapEditor::Instance(world);
  return editor ? editor->mapManager.Get() : nullptr;
}

// The stem the copy is named after: the map's own name without its extension, or "Untitled" for a map
// that has no usable name yet.
std::string CopyStem(const std::string& mapName, const std::string& extension) {
  // With the extension ".map", "Cave.map" gives "Cave". The strict size comparison leaves a name
  // that is nothing but the extension untouched, and MapFileStem then decides whether it is
  // usable.
  std::string name = mapName;
  if (name.size() > extension.size() && name.ends_with(extension))
    name.resize(name.size() - extension.size());
  std::string reason;
  return MapFileStem(name, reason).value_or(kUntitled);
}

// Without an editor screen the attributes are defaults.
MapAttributes EditedMap(engine::World& world) {
  if (MapEditorUIManager* screen = MapEditorUIManager::Instance(world)) return screen->CurrentMapAttributes();
  return {};
}

bool WriteCopy(MapManager& manager, const std::string& stem, engine::Vec2 size, std::string& fileName) {
  const std::vector<PlacedObjectRecord> objects = manager.PlacedObjects();
  if (engine::FileResult made = engine::CreateDirectories(PlayTestFolder()); !made) {
    engine::log::Error("No play-test: {}", made.error);
    return false;
  }
  // Filled in before the write, so the caller may use it only when the function returns true.
  fileName = stem + manager.MapFileExtension();
  if (engine::FileResult written =
          engine::WriteFileAtomic(PlayTestFolder() / fileName, WriteMapXml(stem, size, objects));
      !written) {
    engine::log::Error("No play-test: {}", written.error);
    return false;
  }
  return true;
}

std::optional<EditorView> ViewOf(engine::World& world) {
  const MapEditorCamera2D* driver = MapEditorCamera2D::Instance(world);
  const engine::Camera* camera = driver ? driver->Owner().GetComponent<engine::Camera>() : nullptr;
  if (!camera) return std::nullopt;
  return EditorView{driver->transform().Position(), camera->orthographicSize};
}

void RestoreView(engine::World& world, const EditorView& view) {
  MapEditorCamera2D* driver = MapEditorCamera2D::Instance(world);
  engine::Camera* camera = driver ? driver->Owner().GetComponent<engine::Camera>() : nullptr;
  if (!camera) return;
  driver->transform().SetPosition(view.position);
  camera->orthographicSize = view.orthographicSize;
  if (engine::Camera* gizmo = driver->gizmoCamera.Get()) gizmo->orthographicSize = view.orthographicSize;
}

// What a carried object was is not on the map, so it would not be in the copy: the screen drops it first
// (a picked-up object so becomes a deletion the history can undo).
void DropCarriedObject(engine::World& world) {
  if (MapEditorUIManager* screen = MapEditorUIManager::Instance(world)) screen->ViewMode();
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : "; ") + part;
  return joined;
}

// Reopens the copy once every behaviour of the new editor scene has started, so nothing the screen
// does at its start undoes it, hands the undo history over to the reload, and when the reload is done
// (the grid and the camera bounds are the map's again) puts the view back; then goes.
class PlayTestReturn : public engine::Behaviour {
 protected:
  void OnUpdate() override {
    if (_reopened) return;
    _reopened = true;
    if (!Reopen()) GetWorld().Destroy(Owner());
  }
  void OnDisabled() override { StopListening(); }

 private:
  bool Reopen() {
    engine::World& world = GetWorld();
    PlayTestState& state = PlayTestOf(world);
    const PlayTestState was = state;
    state = {};
    MapManager* manager = SceneMapManager(world);
    if (!manager) return false;
    std::shared_ptr<Map> copy = ReadPlayTestMap(*manager, was.fileName);
    if (!copy) return false;
    if (EditHistory* history = EditHistory::Of(world); history && was.history)
      history->ResumeOnNextLoad(*was.history);
    _view = was.view;
    manager->OnMapLoaded.Subscribe(this, &PlayTestReturn::Loaded);
    _manager = manager;
    if (MapEditorUIManager* screen = MapEditorUIManager::Instance(world)) {
      screen->OpenMap(std::move(copy), was.editedMap.mapName);
      screen->ShowMapDetails(was.details);
      return true;
    }
    manager->StartRoutine(manager->LoadMapObjects(std::move(copy), true, {}));
    return true;
  }

  void Loaded(engine::WorldObject& /*mapRoot*/) {
    if (_view) RestoreView(GetWorld(), *_view);
    StopListening();
    GetWorld().Destroy(Owner());
  }

  void StopListening() {
    if (auto* manager = static_cast<MapManager*>(_manager.Get()))
      manager->OnMapLoaded.Unsubscribe(this, &PlayTestReturn::Loaded);
    _manager.Reset();
  }

  bool _reopened = false;
  std::optional<EditorView> _view;
  engine::Handle<engine::Behaviour> _manager;
};

}  // namespace

std::filesystem::path PlayTestFolder() {
  return engine::DataFolder() / "PlayTest";
}

PlayTestState& PlayTestOf(engine::World& world) {
  return world.Slot<PlayTestState>();
}

bool StartPlayTest(engine::World& world) {
  PlayTestState& state = PlayTestOf(world);
  if (state.stage != PlayTestState::Stage::none) return false;
  MapManager* manager = SceneMapManager(world);
  if (!manager) {
    engine::log::Error("No play-test: the scene has no map manager");
    return false;
  }
  if (const std::vector<std::string> missing = CheckStartObjects(PiecesOnMap(world)); !missing.empty()) {
    EditorNotice::Show(world, "Not played: " + Joined(missing));
    return false;
  }
  DropCarriedObject(world);
  MapAttributes edited = EditedMap(world);
  // The map as it stands is the grid's size: a map not saved yet has no size of its own.
  if (const Grid2D* grid = Grid2D::Instance(world)) edited.mapSize = grid->GetGridSize();
  std::string fileName;
  if (!WriteCopy(*manager, CopyStem(edited.mapName, manager->MapFileExtension()), edited.mapSize, fileName))
    return false;
  state = {PlayTestState::Stage::playing, fileName, edited, {}, {}, nullptr, ViewOf(world)};
  if (const MapEditorUIManager* screen = MapEditorUIManager::Instance(world))
    state.details = screen->CurrentMapDetails();
  if (EditHistory* history = EditHistory::Of(world))
    state.history = std::make_shared<EditHistory::Kept>(history->Keep());
  engine::log::Info("Play-testing {} from {}", edited.mapName, (PlayTestFolder() / fileName).string());
  world.LoadScene(kPlayScene2DScene);
  return true;
}

void EndPlayTest(engine::World& world) {
  PlayTestState& state = PlayTestOf(world);
  // A second call finds the stage at returning and does not load the editor scene again.
  if (state.stage != PlayTestState::Stage::playing) return;
  state.stage = PlayTestState::Stage::returning;
  world.LoadScene(kMapEditor2DScene);
}

void AttachPlayTestToEditor(engine::World& world) {
  world.CreateObject("PlayTestKey").AddComponent<PlayTestKey>();
  PlayTestState& state = PlayTestOf(world);
  if (state.stage == PlayTestState::Stage::returning) {
    world.CreateObject("PlayTestReturn").AddComponent<PlayTestReturn>();
  } else {
    // Any other way into the editor ends a play-test that was left another way.
    state = {};
  }
}

std::shared_ptr<Map> ReadPlayTestMap(MapManager& reader, const std::string& fileName) {
  const std::filesystem::path file = PlayTestFolder() / fileName;
  std::string error;
  std::optional<std::string> text =
      engine::ReadFile(file, MapEditorSettings::Of(reader.GetWorld()).mapFileMaxBytes, error);
  if (!text) {
    engine::log::Error("The play-test copy {} cannot be read: {}", file.string(), error);
    return nullptr;
  }
  std::shared_ptr<Map> read;
  // The callback fills a local variable that is returned straight afterwards, so this relies on
  // LoadMapAttributes calling back before it returns. On an error `read` stays null, which is what
  // the caller tests for.
  reader.LoadMapAttributes(
      std::make_shared<Map>(std::move(*text)), fileName,
      [&read](std::shared_ptr<Map> m) { read = std::move(m); },
      [](const std::string& message) { engine::log::Error(message); });
  return read;
}

void PlayTestMapManager2D::LoadMaps() {
  // Starts from an empty registry on every call, so reloading does not list the copy twice. A null
  // copy leaves it empty.
  maps.emplace();
  if (_copy) maps->Add(_copy);
}

void PlayTestKey::OnUpdate() {
  if (GetWorld().GetSystem<engine::InputSystem>().GetKeyDown(engine::KeyCode::F5)) StartPlayTest(GetWorld());
}

}  // namespace Tesk
