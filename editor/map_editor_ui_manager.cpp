/*
 * Runs the editor's screen: which panel is visible, which mode the placement controllers are in,
 * and how maps are opened, previewed and reported on. Input events and buttons end in small
 * methods that set a controller's state or swap panels, usually by hiding them all and then
 * showing what is wanted. Opening a map goes from LoadMap through the question about unsaved
 * changes to OpenRegisteredMap, and ends in OnMapLoaded, which raises OnMapChanged. Work that may
 * finish later holds a Handle to the screen and checks it before use.
 */
#include "editor/map_editor_ui_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "editor/advanced_object_placement_controller.h"
#include "editor/carried_object_drop.h"
#include "editor/confirm_prompt.h"
#include "editor/map_document_status.h"
#include "editor/map_preview_snapshot.h"
#include "editor/recent_maps.h"
#include "editor/simple_object_placement_controller.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/application_quit.h"
#include "engine/platform/window_close.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "map/map_coordinate_fault.h"
#include "map/map_editor_settings.h"
#include "map/map_file_format.h"
#include "map/map_manager.h"

namespace Tesk {
namespace {

using Simple = SimpleObjectPlacementController;
using Advanced = AdvancedObjectPlacementController;

// The text as a whole number: digits with an optional leading '-', nothing else.
std::optional<long long> WholeNumber(const std::string& text) {
  // from_chars accepts neither leading blanks nor a '+', and reports a number too large for long
  // long as an error. "12a" parses as 12 but stops before the end, so it is refused as well.
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

// Sizes of the two borders of the preview frame along one axis: the near one (left, bottom) half the
// screen less half the picture, each half by integer division, which is where the snapshot starts reading;
// the far one the rest, so the uncovered window is exactly what the snapshot reads on a screen of odd size
// too.
std::pair<float, float> Margins(int screen, int picture) {
  // On a screen of 1081 with a picture of 512 the near border is 540 - 256 = 284 and the far one
  // 1081 - 284 - 512 = 285, which together with the picture make up the full 1081.
  const int near = screen / 2 - picture / 2;
  return {static_cast<float>(near), static_cast<float>(screen - near - picture)};
}

}  // namespace

// --- lookups -----------------------------------------------------------------------------------------------

QuillMapEditor* MapEditorUIManager::Editor() {
  return QuillMapEditor::Instance(GetWorld());
}

SimpleObjectPlacementController* MapEditorUIManager::SimpleController() {
  QuillMapEditor* editor = Editor();
  // Null when there is no editor, no controller is set, or the one set is of another type; callers
  // have to test for it.
  return editor ? dynamic_cast<Simple*>(editor->simpleObjectPlacementController.Get()) : nullptr;
}

AdvancedObjectPlacementController* MapEditorUIManager::AdvancedController() {
  QuillMapEditor* editor = Editor();
  return editor ? dynamic_cast<Advanced*>(editor->advancedObjectPlacementController.Get()) : nullptr;
}

void MapEditorUIManager::Show(const PanelHandle& panel, bool shown) {
  // An empty handle is skipped, so a scene may leave out panels it does not use.
  if (engine::WorldObject* object = panel.Get()) object->SetActive(shown);
}

bool MapEditorUIManager::IsShown(const PanelHandle& panel) {
  // Asks for the panel's own active flag, not whether its parents are active; a missing panel
  // counts as hidden.
  const engine::WorldObject* object = panel.Get();
  return object && object->ActiveSelf();
}

// --- hooks -------------------------------------------------------------------------------------------------

void MapEditorUIManager::OnStart() {
  // The editor starts on the settings panel, with the other panels hidden.
  Settings();
  currentMapAttributes = MapAttributes{};
  // The original colours have to be taken before the first UpdateStateToggles, because Light
  // overwrites the toggles' colours and later restores them from these copies.
  const auto save = [](const engine::Handle<engine::Toggle>& toggle, engine::ColorBlock& into) {
    if (const engine::Toggle* t = toggle.Get()) into = t->colors;
  };
  save(viewButton, viewButtonColorBlock);
  save(editButton, editButtonColorBlock);
  save(deleteButton, deleteButtonColorBlock);
  save(view, viewColorBlock);
  save(move, moveColorBlock);
  save(rotate, rotateColorBlock);
  save(delete_, deleteColorBlock);
  const QuillMapEditor* editor = Editor();
  const bool advanced = editor && editor->placementMethod == QuillMapEditor::PlacementMethod::Advanced;
  if (engine::Toggle* focus = advanced ? advancedMode.Get() : simpleMode.Get()) focus->Select();
}

void MapEditorUIManager::OnEnabled() {
  // Each subscription made here has its counterpart in OnDisabled; a new event has to be added in
  // both places.
  InputManager::EventSet& e = InputManager::Events(GetWorld());
  e.settingsMenuToggleEvent.Subscribe(this, &MapEditorUIManager::ToggleSettingsPanel);
  e.viewModeEvent.Subscribe(this, &MapEditorUIManager::HandleViewModeEvent);
  e.editModeEvent.Subscribe(this, &MapEditorUIManager::HandleEditModeEvent);
  e.deleteModeEvent.Subscribe(this, &MapEditorUIManager::HandleDeleteModeEvent);
  e.moveModeEvent.Subscribe(this, &MapEditorUIManager::HandleMoveModeEvent);
  e.rotateModeEvent.Subscribe(this, &MapEditorUIManager::HandleRotateModeEvent);
  e.focusOnObjectEvent.Subscribe(this, &MapEditorUIManager::HandleFocusOnObjectEvent);
  // Closing the window is leaving the editor too.
  engine::Handle<MapEditorUIManager> self(this);
  engine::SetWindowCloseGuard(GetWorld(), this, [self] {
    MapEditorUIManager* screen = self.Get();
    // Without a prompt there is nobody to answer, so the guard returns false just as it does when
    // nothing is unsaved.
    if (!screen || !screen->confirmPrompt || !screen->HasUnsavedChanges()) return false;
    screen->AskFirst("Quit the editor?",
                     "The changes to " + screen->ShownName(screen->currentMapAttributes.mapName) +
                         " are not saved. Quit and lose them?",
                     "Quit", [] { engine::RequestApplicationQuit(); });
    return true;
  });
}

void MapEditorUIManager::OnDisabled() {
  InputManager::EventSet& e = InputManager::Events(GetWorld());
  e.settingsMenuToggleEvent.Unsubscribe(this, &MapEditorUIManager::ToggleSettingsPanel);
  e.viewModeEvent.Unsubscribe(this, &MapEditorUIManager::HandleViewModeEvent);
  e.editModeEvent.Unsubscribe(this, &MapEditorUIManager::HandleEditModeEvent);
  e.deleteModeEvent.Unsubscribe(this, &MapEditorUIManager::HandleDeleteModeEvent);
  e.moveModeEvent.Unsubscribe(this, &MapEditorUIManager::HandleMoveModeEvent);
  e.rotateModeEvent.Unsubscribe(this, &MapEditorUIManager::HandleRotateModeEvent);
  e.focusOnObjectEvent.Unsubscribe(this, &MapEditorUIManager::HandleFocusOnObjectEvent);
  engine::ClearWindowCloseGuard(GetWorld(), this);
}

void MapEditorUIManager::OnUpdate() {
  // The size fields are kept in step with their sliders only while the new map panel is open.
  if (IsShown(newMapPanel)) {
    UpdateSizeInput(widthValueLabel.Get(), widthSlider.Get());
    UpdateSizeInput(heightValueLabel.Get(), heightSlider.Get());
  }
  UpdateStateToggles();
  TakePreviewOnSpace();
  UpdateNotice();
}

void MapEditorUIManager::UpdateNotice() {
  // At zero or below no notice is running; this keeps the label from being switched off again
  // every frame.
  if (noticeLeft <= 0) return;
  // Unscaled time, so a notice also runs out while the game time is slowed or stopped.
  noticeLeft -= GetWorld().time().UnscaledDeltaTime();
  if (noticeLeft > 0) return;
  if (engine::Text* label = noticeLabel.Get()) label->Owner().SetActive(false);
}

// --- messages ----------------------------------------------------------------------------------------------

void MapEditorUIManager::ReportProblem(const std::string& title, const std::string& text) {
  engine::log::Warning(title + ": " + text);
  // The warning is logged first, so the problem is on record even when nothing is subscribed to
  // OnProblem.
  OnProblem.Raise(title, text);
}

void MapEditorUIManager::ShowNotice(const std::string& text) {
  engine::log::Info(text);
  engine::Text* label = noticeLabel.Get();
  // Without a label the notice goes to the log only.
  if (!label) return;
  label->SetText(text);
  label->Owner().SetActive(true);
  // A new notice replaces the text of the one on show and gets the full time again.
  noticeLeft = noticeSeconds;
}

bool MapEditorUIManager::HasUnsavedChanges() {
  MapDocumentStatus* status = Owner().GetComponent<MapDocumentStatus>();
  // Without a MapDocumentStatus on the same object the map counts as having no unsaved changes.
  // CheckNow is used because the regular look may be up to a check interval old.
  return status && status->CheckNow();
}

void MapEditorUIManager::AskFirst(const std::string& title, const std::string& body,
                                  const std::string& confirmLabel, std::function<void()> action) {
  ConfirmPrompt* prompt = confirmPrompt.Get();
  if (!prompt) {
    // The action is dropped, not run: what comes through here would lose work, so no answer counts
    // as "no".
    engine::log::Warning(title + ": nobody to ask, so nothing is done. " + body);
    return;
  }
  prompt->Ask(title, body, confirmLabel, std::move(action));
}

// Runs the action at once when nothing is unsaved, and otherwise leaves it to the prompt. It may
// therefore run much later or not at all, so it should capture values and handles, not raw
// pointers or references to locals. The text in doing becomes the start of the question: "Open
// "Hill"" gives "Open "Hill" and lose them?".
void MapEditorUIManager::UnlessUnsavedChangesAreKept(const std::string& title, const std::string& doing,
                                                     const std::string& confirmLabel,
                                                     std::function<void()> action) {
  if (!HasUnsavedChanges()) {
    action();
    return;
  }
  AskFirst(title,
           "The changes to " + ShownName(currentMapAttributes.mapName) + " are not saved. " + doing +
               " and lose them?",
           confirmLabel, std::move(action));
}

std::string MapEditorUIManager::ShownName(const std::string& mapName) {
  const QuillMapEditor* editor = Editor();
  const std::string extension = editor ? editor->mapFileExtension : std::string(".xml");
  std::string shown = mapName;
  // "Hill.xml" is shown as "Hill" in quotes. A name that is nothing but the extension is kept
  // whole, and an empty one becomes Untitled without quotes.
  if (shown.size() > extension.size() && shown.ends_with(extension))
    shown.resize(shown.size() - extension.size());
  return shown.empty() ? "Untitled" : "\"" + shown + "\"";
}

std::string MapEditorUIManager::MapFilePath(const std::string& registeredName) {
  QuillMapEditor* editor = Editor();
  MapManager* manager = editor ? editor->mapManager.Get() : nullptr;
  // The manager's own directory comes first; the editor's static one serves when there is no
  // manager.
  const std::string directory = manager ? manager->MapDirectory() : QuillMapEditor::MapDirectory();
  return directory + "/" + registeredName;
}

MapDetails MapEditorUIManager::CurrentMapDetails() const {
  MapDetails details;
  if (const engine::TextInput* author = mapAuthorInput.Get()) details.author = author->GetText();
  if (const engine::TextInput* description = mapDescriptionInput.Get())
    details.description = description->GetText();
  // An empty sprite leaves the picture null, which WriteMapDetails takes as no picture to write.
  if (const engine::UiImage* picture = savePreviewImage.Get(); picture && !picture->sprite.Empty())
    details.picture = picture->sprite.Resolve(nullptr);
  return details;
}

void MapEditorUIManager::ShowMapDetails(const MapDetails& details) {
  // Every field is set, also with empty values, so nothing of the map shown before stays in the
  // save dialog.
  if (engine::TextInput* author = mapAuthorInput.Get()) author->SetText(details.author);
  if (engine::TextInput* description = mapDescriptionInput.Get()) description->SetText(details.description);
  if (engine::UiImage* picture = savePreviewImage.Get())
    picture->sprite = details.picture ? engine::Sprite::FromImage(details.picture) : engine::Sprite();
}

void MapEditorUIManager::UpdateSizeInput(engine::TextInput* input, engine::Slider* slider) {
  if (!input || !slider) return;
  // The link runs in both directions, but one at a time: while the field has the focus the text
  // drives the slider, otherwise the slider drives the text. Writing the text during typing would
  // overwrite what the user is entering.
  if (input->IsFocused()) {
    const std::optional<long long> typed = WholeNumber(input->GetText());
    // Text that is no number yet, such as an empty field or a lone "-", leaves the slider where it
    // is.
    if (!typed) return;
    const MapEditorSettings& settings = MapEditorSettings::Of(GetWorld());
    // Only the slider is clamped. With a largest side of 500, typing 900 sets the slider to 500
    // while the field goes on showing 900; it changes to 500 once the focus leaves it.
    slider->SetValue(static_cast<float>(
        std::clamp<long long>(*typed, settings.SmallestMapSide(), settings.LargestMapSide())));
    return;
  }
  // A slider at 37.8 is shown as 37. The text is set without notification because this runs every
  // frame and is not an edit by the user.
  input->SetTextWithoutNotify(std::to_string(static_cast<long long>(std::trunc(slider->Value()))));
}

void MapEditorUIManager::UpdateStateToggles() {
  if (IsShown(optionsPanelSimple)) {
    const Simple* simple = SimpleController();
    // Without a controller the state falls back to viewing, and the test of the pointer in each
    // call below keeps the view button from lighting up for it.
    const Simple::State s = simple ? simple->GetState() : Simple::State::viewing;
    Light(viewButton.Get(), viewButtonColorBlock, simple && s == Simple::State::viewing);
    Light(deleteButton.Get(), deleteButtonColorBlock, simple && s == Simple::State::deleting);
    // Carrying an object to place is editing as far as the buttons go.
    Light(editButton.Get(), editButtonColorBlock,
          simple && (s == Simple::State::editing || s == Simple::State::placing));
  }
  if (IsShown(optionsPanelAdvanced)) {
    const Advanced* advanced = AdvancedController();
    const Advanced::State s = advanced ? advanced->GetState() : Advanced::State::viewing;
    Light(view.Get(), viewColorBlock, advanced && s == Advanced::State::viewing);
    Light(delete_.Get(), deleteColorBlock, advanced && s == Advanced::State::deleting);
    Light(move.Get(), moveColorBlock, advanced && s == Advanced::State::moving);
    Light(rotate.Get(), rotateColorBlock, advanced && s == Advanced::State::rotating);
  }
}

void MapEditorUIManager::Light(engine::Toggle* toggle, const engine::ColorBlock& saved, bool lit) {
  if (!toggle) return;
  if (!lit) {
    toggle->colors = saved;
    return;
  }
  // Built from the saved colours, not from the toggle's present ones, so calling this every frame
  // gives the same result each time. The member serves as working space for whichever toggle is
  // being lit.
  selectedColorBlock = saved;
  selectedColorBlock.normalColor = selectedColorBlock.highlightedColor;
  toggle->colors = selectedColorBlock;
}

void MapEditorUIManager::TakePreviewOnSpace() {
  const engine::InputSystem* input = GetWorld().FindSystem<engine::InputSystem>();
  // Space counts only between SetMapPreviewImage and the end of the capture; at other times it is
  // left to its other uses.
  if (!input || !input->GetKeyDown(engine::KeyCode::Space) || !isTakingMapPreview) return;
  engine::log::Info("Map Preview Image Set!");
  // The frame is hidden before the picture is requested, so that it does not cover the map.
  Show(mapPreviewImagePanel, false);
  MapPreviewSnapshot* snapshot = Owner().GetComponent<MapPreviewSnapshot>();
  // The component is added at the first capture and used again for later ones.
  if (!snapshot) snapshot = &Owner().AddComponent<MapPreviewSnapshot>();
  engine::Handle<MapEditorUIManager> self(this);
  // The picture is handed over through a callback, by which time the screen may be gone; hence the
  // handle.
  snapshot->TakeMapPreviewImage([self](std::shared_ptr<engine::Image> picture) {
    if (MapEditorUIManager* screen = self.Get()) screen->AssignMapPreviewImage(std::move(picture));
  });
}

// --- panels ------------------------------------------------------------------------------------------------

void MapEditorUIManager::DisableAllPanels() {
  // The controls panel is not in this list: ShowControls and HideControls switch it separately, so
  // it stays as it is when the other panels change.
  for (const PanelHandle* panel :
       {&objectsPanel, &prefabGroupsPanel, &optionsPanelSimple, &optionsPanelAdvanced, &settingsPanel,
        &saveMapPanel, &loadMapPanel, &newMapPanel, &mapPreviewImagePanel, &settingsButton})
    Show(*panel, false);
}

void MapEditorUIManager::EnableDefaultPanels() {
  Show(objectsPanel, true);
  const QuillMapEditor* editor = Editor();
  const bool advanced = editor && editor->placementMethod == QuillMapEditor::PlacementMethod::Advanced;
  // Exactly one of the two options panels is shown, matching the placement method. This adds
  // panels and hides none, so callers run DisableAllPanels first.
  Show(advanced ? optionsPanelAdvanced : optionsPanelSimple, true);
  Show(settingsButton, true);
}

// --- input -------------------------------------------------------------------------------------------------

void MapEditorUIManager::HandleViewModeEvent(ButtonStatus status) {
  // Acts on Down only, as the handlers below do, so holding the key does not set the mode again.
  if (status == ButtonStatus::Down) ViewMode();
}
void MapEditorUIManager::HandleEditModeEvent(ButtonStatus status) {
  if (status == ButtonStatus::Down) EditMode();
}
void MapEditorUIManager::HandleDeleteModeEvent(ButtonStatus status) {
  if (status == ButtonStatus::Down) DeleteMode();
}
void MapEditorUIManager::HandleMoveModeEvent(ButtonStatus status) {
  if (status == ButtonStatus::Down) MoveMode();
}
void MapEditorUIManager::HandleRotateModeEvent(ButtonStatus status) {
  if (status == ButtonStatus::Down) RotateMode();
}
void MapEditorUIManager::HandleFocusOnObjectEvent(ButtonStatus) {}

void MapEditorUIManager::HandleObjectSelection(const std::string& objectName) {
  const QuillMapEditor* editor = Editor();
  if (!editor) return;
  // The two methods name the step differently: the advanced controller gets a new object in its
  // moving state, the simple one in its placing state. In both cases the state is set before the
  // object is created.
  if (editor->placementMethod == QuillMapEditor::PlacementMethod::Advanced) {
    if (Advanced* advanced = AdvancedController()) {
      advanced->SetState(Advanced::State::moving);
      advanced->CreateObject(objectName);
    }
  } else if (Simple* simple = SimpleController()) {
    simple->SetState(Simple::State::placing);
    simple->CreateObject(objectName);
  }
}

// --- modes -------------------------------------------------------------------------------------------------

void MapEditorUIManager::ViewMode() {
  const QuillMapEditor* editor = Editor();
  if (!editor) return;
  if (editor->placementMethod == QuillMapEditor::PlacementMethod::Advanced) {
    if (Advanced* advanced = AdvancedController()) advanced->SetState(Advanced::State::viewing);
  } else if (Simple* simple = SimpleController()) {
    simple->SetState(Simple::State::viewing);
  }
}

void MapEditorUIManager::EditMode() {
  // Editing exists only in the simple controller, moving and rotating only in the advanced one;
  // viewing and deleting exist in both and so depend on the placement method.
  if (Simple* simple = SimpleController()) simple->SetState(Simple::State::editing);
}

void MapEditorUIManager::DeleteMode() {
  const QuillMapEditor* editor = Editor();
  if (!editor) return;
  if (editor->placementMethod == QuillMapEditor::PlacementMethod::Advanced) {
    if (Advanced* advanced = AdvancedController()) advanced->SetState(Advanced::State::deleting);
  } else if (Simple* simple = SimpleController()) {
    simple->SetState(Simple::State::deleting);
  }
}

void MapEditorUIManager::MoveMode() {
  if (Advanced* advanced = AdvancedController()) advanced->SetState(Advanced::State::moving);
}

void MapEditorUIManager::RotateMode() {
  if (Advanced* advanced = AdvancedController()) advanced->SetState(Advanced::State::rotating);
}

void MapEditorUIManager::SwitchToSimpleMode() {
  if (QuillMapEditor* editor = Editor()) editor->SetPlacementMethod(QuillMapEditor::PlacementMethod::Simple);
}

void MapEditorUIManager::SwitchToAdvancedMode() {
  if (QuillMapEditor* editor = Editor())
    editor->SetPlacementMethod(QuillMapEditor::PlacementMethod::Advanced);
}

// --- dialogs -----------------------------------------------------------------------------------------------

void MapEditorUIManager::PrefabGroupsPanel() {
  // Back to viewing first, so that no placing, moving or deleting state stays active behind the
  // dialog. The other dialogs begin in the same way.
  ViewMode();
  DisableAllPanels();
  Show(prefabGroupsPanel, true);
}

void MapEditorUIManager::CancelPrefabGroup() {
  DisableAllPanels();
  EnableDefaultPanels();
}

void MapEditorUIManager::ConfirmPrefabGroup() {
  DisableAllPanels();
  EnableDefaultPanels();
}

void MapEditorUIManager::NewMapPanel() {
  ViewMode();
  DisableAllPanels();
  const MapEditorSettings& settings = MapEditorSettings::Of(GetWorld());
  // The limits are read again at each opening and are the same ones UpdateSizeInput clamps typed
  // numbers to.
  for (engine::Slider* slider : {widthSlider.Get(), heightSlider.Get()}) {
    if (!slider) continue;
    slider->SetMinValue(static_cast<float>(settings.SmallestMapSide()));
    slider->SetMaxValue(static_cast<float>(settings.LargestMapSide()));
  }
  Show(newMapPanel, true);
}

void MapEditorUIManager::CancelNewMap() {
  Show(newMapPanel, false);
  // Goes back to the settings panel, while the other dialogs' cancel methods return to the default
  // panels.
  Show(settingsPanel, true);
}

void MapEditorUIManager::SaveMapPanel() {
  // A map without a name leaves the field as it is, so what was typed there survives a trip to the
  // preview and back.
  if (engine::TextInput* name = mapNameInput.Get(); name && !currentMapAttributes.mapName.empty()) {
    // A loaded map is known by its file name; offering "Hill.xml" back would save "Hill.xml.xml".
    std::string shown = currentMapAttributes.mapName;
    const QuillMapEditor* editor = Editor();
    const std::string extension = editor ? editor->mapFileExtension : std::string(".xml");
    if (shown.size() > extension.size() && shown.ends_with(extension))
      shown.resize(shown.size() - extension.size());
    name->SetText(shown);
  }
  // The label and the button are reset at each opening, so a name turned down earlier does not
  // leave the dialog blocked.
  if (engine::Text* label = invalidMapLabel.Get()) label->Owner().SetActive(false);
  if (engine::Button* save = saveMapButton.Get()) save->interactable = true;
  ViewMode();
  DisableAllPanels();
  Show(saveMapPanel, true);
}

void MapEditorUIManager::LoadMapPanel() {
  ViewMode();
  DisableAllPanels();
  Show(loadMapPanel, true);
}

void MapEditorUIManager::CancelSaveMap() {
  DisableAllPanels();
  EnableDefaultPanels();
}

void MapEditorUIManager::SetMapPreviewImage() {
  DisableAllPanels();
  Show(mapPreviewImagePanel, true);
  const QuillMapEditor* editor = Editor();
  // The editor is itself a MapEditorSettings, so its values come first; the world's settings serve
  // only when there is no editor.
  const MapEditorSettings& settings = editor ? *editor : MapEditorSettings::Of(GetWorld());
  const engine::UiSystem& ui = GetWorld().GetSystem<engine::UiSystem>();
  const int screenW = static_cast<int>(ui.ScreenSize().x), screenH = static_cast<int>(ui.ScreenSize().y);
  // The four borders leave a window of the picture's size uncovered around the middle of the
  // screen.
  const auto [bottom, top] = Margins(screenH, settings.mapPreviewImageHeight);
  const auto [left, right] = Margins(screenW, settings.mapPreviewImageWidth);
  // The margin gives each border its thickness; the other axis is a fixed 9000, so only the
  // thickness depends on the screen and the picture.
  if (engine::RectTransform* border = bottomBorder.Get()) border->sizeDelta = {9000, bottom};
  if (engine::RectTransform* border = topBorder.Get()) border->sizeDelta = {9000, top};
  if (engine::RectTransform* border = leftBorder.Get()) border->sizeDelta = {left, 9000};
  if (engine::RectTransform* border = rightBorder.Get()) border->sizeDelta = {right, 9000};
  // From here on TakePreviewOnSpace reacts to Space. The flag is cleared when the picture arrives
  // or when the settings toggle is used.
  isTakingMapPreview = true;
}

void MapEditorUIManager::AssignMapPreviewImage(std::shared_ptr<engine::Image> picture) {
  // The capture is the only picture the screen is ever handed, so the save dialog shows it; the map file
  // keeps no picture.
  if (engine::UiImage* image = savePreviewImage.Get(); image && picture && !picture->Empty())
    image->sprite = engine::Sprite::FromImage(std::move(picture));
  // The save dialog comes back even when the capture gave no picture; the image shown there before
  // is then kept.
  SaveMapPanel();
  isTakingMapPreview = false;
}

void MapEditorUIManager::LoadMap() {
  if (selectedMapName.empty()) return;
  // Taking the name out means a second call does nothing until a map is chosen again, also after
  // the user has declined the question.
  const std::string name = std::exchange(selectedMapName, {});
  engine::Handle<MapEditorUIManager> self(this);
  UnlessUnsavedChangesAreKept("Open another map?", "Open " + ShownName(name), "Open", [self, name] {
    if (MapEditorUIManager* screen = self.Get()) screen->OpenRegisteredMap(name);
  });
}

// Opens a map from the map folder in two stages. Up to ViewMode nothing on screen is changed, so
// each early return leaves the open map intact; after that the old map is cleared and the load is
// started, which may finish within the call or later.
void MapEditorUIManager::OpenRegisteredMap(const std::string& name) {
  QuillMapEditor* editor = Editor();
  MapManager* manager = editor ? editor->mapManager.Get() : nullptr;
  if (!manager) return;
  // Everything that can keep the map from opening is looked at before the map on screen goes.
  manager->GetMaps(true);
  // The list was read afresh just above, so a file deleted or changed since the dialog opened is
  // noticed here.
  const std::shared_ptr<Map> map = manager->GetMap(name);
  if (!map) {
    // The general reason stands unless the manager skipped this very file, in which case its own
    // reason is more exact.
    std::string why = ShownName(name) + " cannot be opened: it is no longer among the saved maps.";
    for (const SkippedMapFile& skipped : manager->SkippedFiles())
      if (skipped.file == name) why = skipped.reason + ".";
    ReportProblem("Map not opened", why + " The map you have open stays as it is.");
    return;
  }
  // A trial run: the parsed objects are thrown away and only success or the reason counts. Without
  // it, a broken file would be discovered after ClearMap had removed the open map.
  if (std::string reason; !MapObjectList::Parse(map->GetXMLData(), reason)) {
    ReportProblem("Map not opened", ShownName(name) + " cannot be opened: " + reason +
                                        ". The map you have open stays as it is.");
    return;
  }
  ViewMode();
  manager->ClearMap();
  loadingUnsavedMap = false;
  // OnMapLoaded needs the map and its file name to explain a load that stops halfway, so both are
  // kept until then.
  loadingMap = map;
  loadingMapName = name;
  // A small map loads within the call and reports back at once: the attributes must be in place by then.
  currentMapAttributes = map->GetMapAttributes();
  std::string detailsError;
  ShowMapDetails(ReadMapDetails(MapFilePath(name), detailsError));
  // Unreadable details are only logged; they do not stop the map itself from opening.
  if (!detailsError.empty()) engine::log::Warning("The details of " + name + ": " + detailsError);
  MapAboutToLoad();
  engine::Handle<MapEditorUIManager> self(this);
  manager->LoadMap(name, true, [self](bool success, const std::string& message) {
    if (MapEditorUIManager* screen = self.Get()) screen->OnMapLoaded(success, message);
  });
  DisableAllPanels();
  EnableDefaultPanels();
}

// Opens a map handed over as an object, under a name that need not belong to a saved file. The
// result always counts as unsaved, whether or not it loads completely.
void MapEditorUIManager::OpenMap(std::shared_ptr<Map> map, const std::string& mapName) {
  QuillMapEditor* editor = Editor();
  MapManager* manager = editor ? editor->mapManager.Get() : nullptr;
  if (!manager || !map) return;
  ViewMode();
  manager->ClearMap();
  currentMapAttributes = map->GetMapAttributes();
  // Has to follow the copy of the attributes, which would otherwise put the map's own name back.
  currentMapAttributes.mapName = mapName;
  loadingUnsavedMap = true;
  loadingMap = map;
  // With no file name, OnMapLoaded leaves out the sentence about saving over the file.
  loadingMapName.clear();
  std::string detailsError;
  const std::string registered = RegisteredMapName(mapName, editor->mapFileExtension);
  // When the name does not give a registered one there is no file to look beside, so the dialog's
  // fields are cleared.
  ShowMapDetails(registered.empty() ? MapDetails{} : ReadMapDetails(MapFilePath(registered), detailsError));
  MapAboutToLoad();
  engine::Handle<MapEditorUIManager> self(this);
  // The routine runs on the manager, not on this screen, so it can outlast the screen; the
  // callback checks the handle for that reason.
  manager->StartRoutine(manager->LoadMapObjects(map, true, [self](bool success, const std::string& message) {
    if (MapEditorUIManager* screen = self.Get()) screen->OnMapLoaded(success, message);
  }));
  DisableAllPanels();
  EnableDefaultPanels();
}

void MapEditorUIManager::OnMapLoaded(bool success, const std::string& message) {
  // Takes the map out of the member, so the screen does not keep it alive after the load.
  const std::shared_ptr<Map> loaded = std::exchange(loadingMap, nullptr);
  if (!success && loaded) {
    // A coordinate fault can be described more precisely than the loader's message, so the map's
    // data is searched for one first; the message is used when none is found.
    const std::optional<CoordinateFault> bad = FindCoordinateFault(loaded->GetXMLData());
    std::string text = ShownName(currentMapAttributes.mapName) + " stops at " +
                       (bad ? DescribeCoordinateFault(*bad) : message) +
                       ". Only the objects before it are shown.";
    if (!loadingMapName.empty())
      text +=
          " Saving over " + loadingMapName + " asks first; saving under a new name keeps that file as it is.";
    ReportProblem("Map opened only in part", text);
  }
  // Half a map is not what its file holds: it counts as unsaved.
  OnMapChanged.Raise(success && !loadingUnsavedMap);
  // Cleared only after the event above has used it; otherwise a map from OpenMap would be reported
  // as matching a file.
  loadingUnsavedMap = false;
}

void MapEditorUIManager::CancelLoadMap() {
  DisableAllPanels();
  EnableDefaultPanels();
}

void MapEditorUIManager::SelectMap(const std::string& mapName) {
  const QuillMapEditor* editor = Editor();
  const MapManager* manager = editor ? editor->mapManager.Get() : nullptr;
  const std::shared_ptr<Map> map = manager ? manager->GetMap(mapName) : nullptr;
  if (engine::Text* label = loadMapName.Get(); label && map) label->SetText(map->GetMapAttributes().mapName);
  std::string detailsError;
  // An unknown name gives empty details, which clear the author, description and picture of the
  // map selected before.
  const MapDetails details = map ? ReadMapDetails(MapFilePath(mapName), detailsError) : MapDetails{};
  if (engine::Text* author = loadMapAuthor.Get())
    author->SetText(details.author.empty() ? std::string() : "By " + details.author);
  if (engine::Text* description = loadMapDescription.Get()) description->SetText(details.description);
  if (engine::UiImage* picture = loadPreviewImage.Get()) {
    picture->sprite = details.picture ? engine::Sprite::FromImage(details.picture) : engine::Sprite();
    // The image object is switched off when there is no picture, so no blank rectangle is left in
    // the dialog.
    picture->Owner().SetActive(details.picture != nullptr);
  }
}

void MapEditorUIManager::ConfirmLoadMap(const std::string& mapName) {
  // LoadMap takes its name from this member and empties it, so it has to be set first.
  selectedMapName = mapName;
  LoadMap();
}

void MapEditorUIManager::Settings() {
  DisableAllPanels();
  Show(settingsPanel, true);
}

void MapEditorUIManager::MainMenu() {
  DisableAllPanels();
}

void MapEditorUIManager::CancelSettings() {
  DisableAllPanels();
  EnableDefaultPanels();
}

void MapEditorUIManager::ToggleSettingsPanel(ButtonStatus status) {
  engine::log::Info("ToggleSettingsPanel" + std::string(ButtonStatusName(status)));
  // Comes before the test for Down, so every status of the key ends a preview that is being
  // framed.
  isTakingMapPreview = false;
  if (status != ButtonStatus::Down) return;
  // Escape over a question is "no", and only that.
  if (ConfirmPrompt* prompt = confirmPrompt.Get(); prompt && prompt->IsAsking()) {
    // Only the question is closed; what is in hand and the panels stay as they are until the next
    // press.
    prompt->Cancel();
    return;
  }
  // One press does one thing: if something in hand was dropped, the settings stay closed and a
  // second press is needed to open them. The drop is tried only while the objects panel is
  // visible.
  if (IsShown(objectsPanel) && DropWhatIsInHand(GetWorld())) return;
  // Closing needs no change of mode, while opening goes to viewing first, as the dialogs do.
  if (IsShown(settingsPanel)) {
    DisableAllPanels();
    EnableDefaultPanels();
  } else {
    ViewMode();
    DisableAllPanels();
    Show(settingsPanel, true);
  }
}

void MapEditorUIManager::ShowControls() {
  engine::log::Info("ShowControls");
  // Shown on top of whatever is open; no other panel is hidden, so HideControls has nothing to
  // restore.
  Show(controlsPanel, true);
}

void MapEditorUIManager::HideControls() {
  engine::log::Info("HideControls");
  Show(controlsPanel, false);
}

}  // namespace Tesk
