/*
 * Assembles the map editor's world in one pass: the map runtime, the camera, the grid with input
 * and placement, then the screen object and the panels on its canvas. The order follows the data:
 * BuildEditing fills fields of the editor that CreateMapRuntime returned, and the panel builders
 * take the screen, settings and autosave made before them. RecentMapsRecorder works on after the
 * build, turning the screen's OnMapChanged events into entries in the same settings the load
 * dialog receives.
 */
#include "apps/scenes/map_editor_scene.h"

#include <string>

#include "apps/scenes/map_editor_panels.h"
#include "apps/scenes/map_runtime.h"
#include "apps/scenes/scene_settings.h"
#include "apps/scenes/ui_style.h"
#include "editor/advanced_object_placement_controller2d.h"
#include "editor/edit_history.h"
#include "editor/edit_shortcuts.h"
#include "editor/grid2d.h"
#include "editor/grid_overlay.h"
#include "editor/input_manager.h"
#include "editor/map_autosave.h"
#include "editor/map_document_status.h"
#include "editor/map_editor_camera2d.h"
#include "editor/map_editor_ui_manager2d.h"
#include "editor/map_preview_snapshot.h"
#include "editor/map_selection.h"
#include "editor/recent_maps.h"
#include "editor/simple_object_placement_controller2d.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "map/map_manager.h"

namespace confluence {

using namespace engine;

namespace {

// Sixteen cells top to bottom: a room of a level and its neighbours at a glance.
constexpr float kViewHalfHeight = 8;

// Remembers every map the screen saved or loaded as the most recent one.
class RecentMapsRecorder : public Behaviour {
 public:
  // A plain pointer, unlike the screen's handle, so the store has to outlive this component. While
  // it is null, Note records nothing.
  SettingsStore* settings = nullptr;
  Handle<Tesk::MapEditorUIManager> screen;

 protected:
  // Does nothing while `screen` is unset, which is the case when AddComponent first enables the
  // component; the builder therefore switches it off and on after filling the fields.
  void OnEnabled() override {
    if (Tesk::MapEditorUIManager* s = screen.Get())
      s->OnMapChanged.Subscribe(this, &RecentMapsRecorder::Note);
  }
  void OnDisabled() override {
    if (Tesk::MapEditorUIManager* s = screen.Get())
      s->OnMapChanged.Unsubscribe(this, &RecentMapsRecorder::Note);
  }

 private:
  // Records only when the map matches its file, so an event for unsaved edits leaves the list
  // alone. The name comes from the map's attributes and the editor's file extension, and an empty
  // result is not stored.
  void Note(bool matchesFile) {
    const Tesk::MapEditorUIManager* s = screen.Get();
    const Tesk::QuillMapEditor* editor = Tesk::QuillMapEditor::Instance(GetWorld());
    if (!matchesFile || !s || !settings || !editor) return;
    const std::string name =
        Tesk::RegisteredMapName(s->CurrentMapAttributes().mapName, editor->mapFileExtension);
    if (!name.empty()) Tesk::RememberRecentMap(*settings, name);
  }
};

void BuildCamera(World& world) {
  WorldObject& object = world.CreateObject("Main Camera");
  object.SetTag("MainCamera");
  object.transform().SetPosition({0, 0, -10});
  auto& camera = object.AddComponent<Camera>();
  camera.orthographicSize = kViewHalfHeight;
  camera.backgroundColor = ui::kNight;
  object.AddComponent<Tesk::MapEditorCamera2D>();
}

// Needs the world's resource store and a runtime whose editor and map manager are set. A missing
// grid template is logged and the rest is still built.
void BuildEditing(World& world, Tesk::MapRuntime& runtime) {
  if (const ObjectTemplate* grid = world.Resources()->LoadTemplate("MapEditor/Grid2D")) {
    Tesk::Grid2D::CreateIfMissing(world, *grid, runtime.mapManager->Owner());
    // The grid is looked up again through Instance, and the overlay goes onto the grid's own
    // object.
    if (Tesk::Grid2D* made = Tesk::Grid2D::Instance(world)) made->Owner().AddComponent<Tesk::GridOverlay>();
  } else
    log::Error("The map editor has no grid: MapEditor/Grid2D is missing");
  auto& input = world.CreateObject("InputManager").AddComponent<Tesk::InputManager>();
  // The toolbar captions spell these keys out, as in "View (V)" and "Delete (X)", so a key changed
  // here needs its caption changed too.
  input.viewMode = KeyCode::V;
  input.editMode = KeyCode::E;
  input.deleteMode = KeyCode::X;
  input.moveMode = KeyCode::M;
  input.rotateMode = KeyCode::R;
  runtime.editor->simpleObjectPlacementController =
      &world.CreateObject("SimplePlacement").AddComponent<Tesk::SimpleObjectPlacementController2D>();
  runtime.editor->advancedObjectPlacementController =
      &world.CreateObject("AdvancedPlacement").AddComponent<Tesk::AdvancedObjectPlacementController2D>();
  world.CreateObject("EditHistory").AddComponent<Tesk::EditHistory>();
  world.CreateObject("MapSelection").AddComponent<Tesk::MapSelection>();
}

}  // namespace

void BuildMapEditorScene(World& world) {
  Tesk::RegisterMapTemplateComponents();
  // `editable` keeps the footprints of loaded objects; the default, `playable`, would drop them.
  Tesk::MapRuntime runtime = Tesk::CreateMapRuntime(world, Tesk::LoadedObjects::editable);
  BuildCamera(world);
  BuildEditing(world, runtime);
  SettingsStore& settings = CreateSceneSettings(world);

  WorldObject& screenObject = world.CreateObject("MapEditorUIManager");
  auto& screen = screenObject.AddComponent<Tesk::MapEditorUIManager2D>();
  screenObject.AddComponent<Tesk::MapPreviewSnapshot>();
  screenObject.AddComponent<Tesk::EditShortcuts>();
  screenObject.AddComponent<Tesk::MapDocumentStatus>();
  auto& autosave = screenObject.AddComponent<Tesk::MapAutosave>();
  auto& recent = screenObject.AddComponent<RecentMapsRecorder>();
  recent.settings = &settings;
  recent.screen = &screen;
  recent.SetEnabled(false);  // subscribe again now that the screen is set
  recent.SetEnabled(true);

  // One canvas; its children draw in this order, back to front.
  WorldObject& canvas = ui::MakeCanvas(world, "MapEditorCanvas", 0);
  BuildMapEditorPalette(world, canvas, screen);
  BuildMapEditorToolbar(world, canvas, screen);
  BuildMapEditorStatusBar(world, canvas, screen);
  BuildMapEditorMenus(world, canvas, screen);
  BuildMapEditorSaveDialog(world, canvas, screen);
  BuildMapEditorLoadDialog(world, canvas, screen, settings);
  BuildMapEditorRestoreOffer(world, canvas, autosave);
  // Comes last so that the notice label, a child of this canvas, draws over the panels before it.
  // The confirm prompt has a canvas of its own and does not depend on this order.
  BuildMapEditorPrompts(world, canvas, screen);
}

void RegisterMapEditorScene(SceneRegistry& registry) {
  registry.Register(kMapEditorScene, &BuildMapEditorScene);
}

}  // namespace confluence
