#include "editor/map_editor_ui_manager2d.h"

#include <algorithm>
#include <cmath>

#include "editor/advanced_object_placement_controller.h"
#include "editor/edit_history.h"
#include "editor/grid2d.h"
#include "editor/map_editor_camera2d.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_image.h"
#include "map/map_editor_settings.h"
#include "map/map_manager.h"

namespace Tesk {
namespace {

int SliderCells(const engine::Handle<engine::Slider>& slider) {
  const engine::Slider* s = slider.Get();
  return s ? static_cast<int>(std::trunc(s->Value())) : 0;
}

bool IsEmpty(const engine::Handle<engine::TextInput>& input) {
  const engine::TextInput* i = input.Get();
  return !i || i->GetText().empty();
}

}  // namespace

void MapEditorUIManager2D::HandleFocusOnObjectEvent(ButtonStatus) {
  const QuillMapEditor* editor = Editor();
  if (!editor || editor->placementMethod != QuillMapEditor::PlacementMethod::Advanced) return;
  const AdvancedObjectPlacementController* advanced = AdvancedController();
  const engine::WorldObject* object = advanced ? advanced->GetCurrentObject() : nullptr;
  MapEditorCamera2D* camera = MapEditorCamera2D::Instance(GetWorld());
  if (object && camera) camera->LookAt(object->transform().Position());
}

void MapEditorUIManager2D::CreateNewMap() {
  engine::World& world = GetWorld();
  Grid2D* grid = Grid2D::Instance(world);
  const int width = SliderCells(widthSlider), height = SliderCells(heightSlider);
  const MapEditorSettings& settings = MapEditorSettings::Of(world);
  if (!settings.IsMapSideMade(width) || !settings.IsMapSideMade(height)) {
    // The dialog keeps its sliders inside the sizes; a size from elsewhere changes nothing.
    engine::log::Error("No new map of {} x {} cells: each side must be {} to {}", width, height,
                       settings.SmallestMapSide(), settings.LargestMapSide());
    return;
  }
  if (EditHistory* history = EditHistory::Of(world)) history->RecordNewMap(width, height);
  if (grid) {
    grid->ShowGrid();
    grid->SetGridSize(width, height);
  }
  if (QuillMapEditor* editor = Editor(); editor && editor->mapManager) editor->mapManager->ClearMap();
  if (MapEditorCamera2D* camera = MapEditorCamera2D::Instance(world)) camera->UseGridSizeForBounds();
  currentMapAttributes = MapAttributes{};
  ForgetMapPicture();
  DisableAllPanels();
  EnableDefaultPanels();
  OnMapChanged.Raise(true);
}

void MapEditorUIManager2D::SaveMap() {
  const engine::UiImage* preview = savePreviewImage.Get();
  if (IsEmpty(mapNameInput) || IsEmpty(mapAuthorInput) || IsEmpty(mapDescriptionInput) || !preview ||
      preview->sprite.Empty())
    return;
  QuillMapEditor* editor = Editor();
  MapManager* manager = editor ? editor->mapManager.Get() : nullptr;
  if (!manager) return;
  if (manager->IsMapValid()) {
    currentMapAttributes.mapName = mapNameInput->GetText();
    if (const Grid2D* grid = Grid2D::Instance(GetWorld())) currentMapAttributes.mapSize = grid->GetGridSize();
    if (manager->SaveMap(currentMapAttributes)) OnMapChanged.Raise(true);
    DisableAllPanels();
    EnableDefaultPanels();
    return;
  }
  const std::vector<engine::WorldObject*> invalid = manager->GetInvalidObjects();
  MapEditorCamera2D* camera = MapEditorCamera2D::Instance(GetWorld());
  if (!invalid.empty() && camera) camera->LookAt(invalid.front()->transform().Position());
  if (engine::Text* label = invalidMapLabel.Get()) label->Owner().SetActive(true);
  if (engine::Button* save = saveMapButton.Get()) save->interactable = false;
}

void MapEditorUIManager2D::OnMapLoaded(bool success, const std::string& message) {
  engine::log::Info("Map loaded: " + std::string(success ? "True" : "False") + "   " + message);
  engine::World& world = GetWorld();
  if (Grid2D* grid = Grid2D::Instance(world)) {
    grid->ShowGrid();
    FitGridToMap(*grid);
  }
  if (MapEditorCamera2D* camera = MapEditorCamera2D::Instance(world)) camera->UseGridSizeForBounds();
  MapEditorUIManager::OnMapLoaded(success, message);
}

void MapEditorUIManager2D::FitGridToMap(Grid2D& grid) {
  // The grid takes the size the map was saved with, within the sizes a new map may have, so the
  // placement area and the camera bounds are the map's own and a hostile header cannot ask for more.
  const MapEditorSettings& settings = MapEditorSettings::Of(GetWorld());
  const int low = settings.SmallestMapSide(), high = settings.LargestMapSide();
  const engine::Vec2 size = currentMapAttributes.mapSize;
  if (!std::isfinite(size.x) || !std::isfinite(size.y)) return;
  const auto cells = [&](float v) { return static_cast<int>(std::clamp(v, float(low), float(high))); };
  grid.SetGridSize(cells(size.x), cells(size.y));
}

void MapEditorUIManager2D::MainMenu() {
  MapEditorUIManager::MainMenu();
  GetWorld().LoadScene(kMainMenuScene);
}

}  // namespace Tesk
