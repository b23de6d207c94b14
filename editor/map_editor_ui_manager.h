#pragma once
// The controller of the map editor's screen: which panels show, the mode buttons and keys as states of
// the active placement controller, the new-map, save and load dialogs, the framing of a preview picture,
// and the way back to the editor's main menu. MapEditorUIManager2D supplies the operations that touch the
// 2D grid, the 2D camera and the menu scene.
//
// Every field below is bound by the scene to an element of the screen; an unbound one is skipped. Panels
// are shown and hidden by activating their objects. The palette entries, the group list and the map list
// reach the screen through Instance(world), which also finds the derived class.
//
// Panel flow: at start the settings menu is open; the default layout is the palette, the options panel
// of the active placement method and the settings button; each dialog replaces everything else and
// returns to the default layout when it closes (the new-map dialog, opened from the settings menu,
// returns to it when cancelled). The group, new-map, save and load dialogs and the Escape toggle put the
// active placement controller in viewing first, so nothing stays carried or selected behind a dialog.

#include <memory>
#include <string>

#include "editor/input_manager.h"
#include "engine/core/handle.h"
#include "engine/core/image.h"
#include "engine/core/world_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/color_block.h"
#include "map/map.h"
#include "map/map_attributes.h"
#include "map/quill_map_editor.h"
#include "map/singleton.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
class Text;
class TextInput;
class Toggle;
class UiImage;
}  // namespace engine

namespace Tesk {

class SimpleObjectPlacementController;
class AdvancedObjectPlacementController;

class MapEditorUIManager : public Singleton<MapEditorUIManager> {
 public:
  using ButtonStatus = InputManager::ButtonStatus;
  using PanelHandle = engine::Handle<engine::WorldObject>;

  // --- panels ------------------------------------------------------------------------------------------
  PanelHandle objectsPanel;
  PanelHandle prefabGroupsPanel;
  PanelHandle optionsPanelSimple;
  PanelHandle optionsPanelAdvanced;
  PanelHandle settingsPanel;
  PanelHandle saveMapPanel;
  PanelHandle loadMapPanel;
  PanelHandle newMapPanel;
  PanelHandle mapPreviewImagePanel;
  PanelHandle settingsButton;
  PanelHandle controlsPanel;

  // --- controls ----------------------------------------------------------------------------------------
  engine::Handle<engine::TextInput> widthValueLabel;
  engine::Handle<engine::TextInput> heightValueLabel;
  engine::Handle<engine::Slider> widthSlider;
  engine::Handle<engine::Slider> heightSlider;
  engine::Handle<engine::TextInput> mapNameInput;
  engine::Handle<engine::TextInput> mapDescriptionInput;
  engine::Handle<engine::TextInput> mapAuthorInput;
  /// Shown (its object activated) when a save was refused because the map is not valid.
  engine::Handle<engine::Text> invalidMapLabel;
  engine::Handle<engine::UiImage> savePreviewImage;
  engine::Handle<engine::Button> saveMapButton;
  /// The four masks around the preview frame.
  engine::Handle<engine::RectTransform> topBorder;
  engine::Handle<engine::RectTransform> bottomBorder;
  engine::Handle<engine::RectTransform> leftBorder;
  engine::Handle<engine::RectTransform> rightBorder;
  /// Load dialog elements that no operation fills.
  engine::Handle<engine::UiImage> loadPreviewImage;
  engine::Handle<engine::Text> loadMapAuthor;
  engine::Handle<engine::Text> loadMapDescription;
  /// Name of the map selected in the load dialog.
  engine::Handle<engine::Text> loadMapName;
  engine::Handle<engine::Toggle> simpleMode;
  engine::Handle<engine::Toggle> advancedMode;
  /// State buttons of the simple options panel.
  engine::Handle<engine::Toggle> viewButton;
  engine::Handle<engine::Toggle> editButton;
  engine::Handle<engine::Toggle> deleteButton;
  /// State buttons of the advanced options panel (`delete_`: the word itself is taken by the language).
  engine::Handle<engine::Toggle> view;
  engine::Handle<engine::Toggle> move;
  engine::Handle<engine::Toggle> rotate;
  engine::Handle<engine::Toggle> delete_;

  MapEditorUIManager() = default;

  // --- panels ------------------------------------------------------------------------------------------
  /// Hides the ten panels in field order (the controls help is left alone).
  virtual void DisableAllPanels();
  /// Shows the palette, the options panel of the placement method, and the settings button.
  virtual void EnableDefaultPanels();

  // --- input (subscribed while enabled) ----------------------------------------------------------------
  /// On Down only: ViewMode, EditMode, DeleteMode, MoveMode, RotateMode.
  virtual void HandleViewModeEvent(ButtonStatus status);
  virtual void HandleEditModeEvent(ButtonStatus status);
  virtual void HandleDeleteModeEvent(ButtonStatus status);
  virtual void HandleMoveModeEvent(ButtonStatus status);
  virtual void HandleRotateModeEvent(ButtonStatus status);
  /// On every status: the camera glides onto the advanced controller's object (nothing in the base).
  virtual void HandleFocusOnObjectEvent(ButtonStatus status);
  /// A palette entry was clicked: the active controller carries (or creates and selects) the object.
  virtual void HandleObjectSelection(const std::string& objectName);

  // --- modes -------------------------------------------------------------------------------------------
  virtual void ViewMode();
  virtual void EditMode();
  virtual void DeleteMode();
  virtual void MoveMode();
  virtual void RotateMode();
  virtual void SwitchToSimpleMode();
  virtual void SwitchToAdvancedMode();

  // --- dialogs -----------------------------------------------------------------------------------------
  virtual void PrefabGroupsPanel();
  virtual void CancelPrefabGroup();
  virtual void ConfirmPrefabGroup();
  virtual void NewMapPanel();
  virtual void SaveMapPanel();
  virtual void LoadMapPanel();
  /// Makes an empty map of the sliders' size (2D).
  virtual void CreateNewMap() {}
  virtual void CancelNewMap();
  /// Saves when every field is filled, a picture is shown and the map is valid (2D).
  virtual void SaveMap() {}
  virtual void CancelSaveMap();
  /// Opens the preview frame: the masks leave the captured area uncovered until Space or Escape.
  virtual void SetMapPreviewImage();
  /// The capture arrived: the save panel reopens showing it.
  virtual void AssignMapPreviewImage(std::shared_ptr<engine::Image> picture);
  /// Clears the map and loads selectedMapName over the next frames.
  virtual void LoadMap();
  /// The loader's report (2D: logged, then the grid and the camera bounds follow the map).
  virtual void OnMapLoaded(bool success, const std::string& message);
  virtual void CancelLoadMap();
  /// Shows the stored name of the registered map `mapName` in loadMapName.
  virtual void SelectMap(const std::string& mapName);
  virtual void ConfirmLoadMap(const std::string& mapName);
  virtual void Settings();
  /// Leaves for the editor's main menu (2D).
  virtual void MainMenu();
  virtual void CancelSettings();
  /// Escape: opens the settings menu, or closes it to the default layout; abandons a preview framing.
  virtual void ToggleSettingsPanel(ButtonStatus status);
  virtual void ShowControls();
  virtual void HideControls();

  // --- state, for the scene's extras and tests ---------------------------------------------------------
  bool IsTakingMapPreview() const { return isTakingMapPreview; }
  const MapAttributes& CurrentMapAttributes() const { return currentMapAttributes; }
  const std::string& SelectedMapName() const { return selectedMapName; }
  /// Loads a map that is not in the map directory (a restored autosave) as LoadMap loads a registered
  /// one; `mapName` becomes the name the save dialog offers. The map then counts as unsaved.
  void OpenMap(std::shared_ptr<Map> map, const std::string& mapName);

  /// Raised after a map was saved, after a new map was made and after a load reported back: the moments
  /// the screen's extras (title, recent maps, autosave) care about. True when the map on screen is now
  /// what its file holds (or a new empty map), false for a map restored from elsewhere.
  engine::Event<bool> OnMapChanged;

 protected:
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;

  QuillMapEditor* Editor();
  SimpleObjectPlacementController* SimpleController();
  AdvancedObjectPlacementController* AdvancedController();
  static void Show(const PanelHandle& panel, bool shown);
  /// Another map comes: the save dialog's picture was of the one before.
  void ForgetMapPicture();
  static bool IsShown(const PanelHandle& panel);

  bool isTakingMapPreview = false;
  MapAttributes currentMapAttributes;
  std::string selectedMapName;
  /// The map being loaded came from outside the map directory.
  bool loadingUnsavedMap = false;

 private:
  void UpdateSizeInput(engine::TextInput* input, engine::Slider* slider);
  void UpdateStateToggles();
  void Light(engine::Toggle* toggle, const engine::ColorBlock& saved, bool lit);
  void TakePreviewOnSpace();

  engine::ColorBlock viewButtonColorBlock;
  engine::ColorBlock editButtonColorBlock;
  engine::ColorBlock deleteButtonColorBlock;
  engine::ColorBlock viewColorBlock;
  engine::ColorBlock moveColorBlock;
  engine::ColorBlock rotateColorBlock;
  engine::ColorBlock deleteColorBlock;
  engine::ColorBlock selectedColorBlock;
};

}  // namespace Tesk
