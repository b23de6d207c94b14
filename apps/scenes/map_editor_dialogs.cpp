// The save and load dialogs, the preview frame and the restore offer of the map editor (see
// map_editor_panels.h).

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/scenes/map_editor_panels.h"
#include "apps/scenes/map_editor_widgets.h"
#include "apps/scenes/ui_style.h"
#include "editor/autosave_age.h"
#include "editor/load_map_list.h"
#include "editor/map_autosave.h"
#include "editor/map_editor_ui_manager.h"
#include "editor/puzzle_checks.h"
#include "editor/recent_maps.h"
#include "engine/core/world.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_content.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_image.h"
#include "map/map_manager.h"
#include "map/quill_map_editor.h"

namespace confluence {

using namespace engine;
using Tesk::MapEditorUIManager;

namespace {

// Builds the editor's save and load dialogs once, switched off, and leaves the moment-dependent
// content to two behaviours that refill it whenever their panel is enabled. The builders store
// pointers to the widgets in the MapEditorUIManager and bind the buttons to its methods or to the
// map list, so control passes from a click to the manager and back to the widgets through those
// fields. A panel must be off while its behaviours are added and wired, or they would run before
// their fields are set. The restore offer stands apart: it is built on demand, answers to
// MapAutosave and destroys itself once a button is clicked.
constexpr Vec2 kSaveCard{900, 600};
constexpr Vec2 kLoadCard{900, 560};
// The most warnings listed one by one; the rest are folded into a single closing line, so that a
// long list stays within the label's fixed height.
constexpr int kShownWarnings = 7;
// As many recent maps as fit under the chosen map's details.
constexpr int kShownRecentMaps = 2;

// Each time the save dialog opens, it lists what would keep the map from playing well, and shows the
// picture once there is one (an image without a sprite would be a white square).
class SaveDialogView : public Behaviour {
 public:
  // Both handles are set by BuildMapEditorSaveDialog after the component is added. OnEnabled tests
  // each one separately, so a missing picture does not keep the warnings from showing.
  Handle<Text> text;
  Handle<UiImage> picture;

 protected:
  void OnEnabled() override {
    // Alpha 0 hides the image while its object stays active, and the "No picture yet" caption
    // behind it shows through. The choice is made on enabling, from the sprite held at that
    // moment.
    if (UiImage* p = picture.Get()) p->color = p->sprite.Empty() ? Color{1, 1, 1, 0} : Color{1, 1, 1, 1};
    Text* t = text.Get();
    if (!t) return;
    // Checked anew on each opening, so the list describes the map as it stands now and not as it
    // was at the last save.
    const std::vector<std::string> warnings = Tesk::CheckPuzzle(GetWorld());
    std::string shown = warnings.empty() ? "The puzzle checks find nothing to warn about." : "";
    for (std::size_t i = 0; i < warnings.size() && i < kShownWarnings; ++i)
      shown += "- " + warnings[i] + "\n";
    // With 9 warnings the loop lists the first 7 and this adds "and 2 more"; with exactly 7 they
    // are all listed and nothing is added. Each listed line ends in a newline, so this text starts
    // on a line of its own.
    if (warnings.size() > kShownWarnings)
      shown += "and " + std::to_string(warnings.size() - kShownWarnings) + " more";
    t->SetText(shown);
    // Set on both outcomes, because the label keeps its colour between openings and a map that has
    // been put right must lose the warning colour.
    t->color = warnings.empty() ? ui::kGood : editor_ui::kWarning;
  }
};

// The recent maps that still exist, as buttons that open them; rebuilt each time the load dialog opens.
class RecentMapsView : public Behaviour {
 public:
  // Borrowed, not owned: it is read again on each opening, so the store must outlive this
  // component. Null makes OnEnabled do nothing.
  SettingsStore* settings = nullptr;
  Handle<RectTransform> list;
  Handle<MapEditorUIManager> screen;

 protected:
  void OnEnabled() override {
    RectTransform* area = list.Get();
    const Tesk::QuillMapEditor* editor = Tesk::QuillMapEditor::Instance(GetWorld());
    // Leaves before anything is destroyed, so when one of these is missing the list keeps the rows
    // it had.
    if (!area || !settings || !editor || !editor->mapManager) return;
    World& world = GetWorld();
    // The last opening's rows, including a "No recent maps yet" caption, are children of the list;
    // without this they would pile up under the new ones.
    for (WorldObject* child : area->Owner().transform().Children()) world.Destroy(*child);
    Tesk::MapManager& manager = *editor->mapManager;
    // The result is ignored: the call is made for its effect on the manager, ahead of the GetMap
    // lookups below that decide which names still have a map.
    manager.GetMaps(true);
    float y = 0;
    int shownCount = 0;
    for (const std::string& name : Tesk::RecentMaps(*settings)) {
      // A missing map is passed over without using up a place: if the first of four recent maps is
      // gone, the second and third are shown and the fourth meets the full count.
      if (!manager.GetMap(name) || shownCount == kShownRecentMaps) continue;
      ++shownCount;
      // The extension is cut from the caption alone; the click handler below still passes the full
      // name, which is the one GetMap was asked for.
      std::string shown = name.ends_with(editor->mapFileExtension)
                              ? name.substr(0, name.size() - editor->mapFileExtension.size())
                              : name;
      // The buttons sit at -23 and -77: a step of 54 with a height of 46 leaves 8 units between
      // them.
      Button& b = ui::PillButton(world, area->Owner(), "RecentMap", shown, ui::kCardRaised, {0.5f, 1},
                                 {300, 46}, {0, y - 23});
      // The handler runs long after this loop has ended, so it holds copies of the handle and the
      // name. The handle is resolved at the click, and a screen that is gone by then is skipped.
      Handle<MapEditorUIManager> target = screen;
      b.onClick.Subscribe(Event<>::Handler::Of(&b, [target, name] {
        if (MapEditorUIManager* s = target.Get()) s->ConfirmLoadMap(name);
      }));
      y -= 54;
    }
    // y moves down with each button, so a y still at 0 means that none was made, whether the
    // stored list was empty or its maps no longer exist.
    if (y == 0)
      editor_ui::Caption(world, area->Owner(), "None", "No recent maps yet", {0.5f, 1}, {300, 40}, {0, -20});
  }
};

// The preview frame: four masks in screen pixels around the window the snapshot reads, and a hint.
void BuildPreviewFrame(World& world, MapEditorUIManager& screen) {
  WorldObject& canvas = ui::MakeCanvas(world, "MapPreviewCanvas", 10);
  // A reference height of 0 makes this canvas count in screen pixels, which the masks need to line
  // up with the window being read. It is a separate canvas so that the dialogs keep their own
  // scaling.
  canvas.GetComponent<Canvas>()->referenceHeight = 0;
  RectTransform& panel = ui::Fill(world, canvas, "MapPreviewImagePanel");
  const Color mask{0.02f, 0.03f, 0.08f, 0.78f};
  // A mask starts with no size, and its anchor and pivot both lie on the middle of its screen
  // edge. A size set later therefore grows it inwards: a top mask made 200 high covers the top 200
  // pixels.
  const auto border = [&](const char* name, Vec2 anchor) -> RectTransform& {
    RectTransform& r = CreateElement(world, name, panel.Owner(), anchor, anchor, anchor, {0, 0}, {0, 0});
    r.Owner().AddComponent<UiImage>().color = mask;
    return r;
  };
  screen.topBorder = &border("TopBorder", {0.5f, 1});
  screen.bottomBorder = &border("BottomBorder", {0.5f, 0});
  screen.leftBorder = &border("LeftBorder", {0, 0.5f});
  screen.rightBorder = &border("RightBorder", {1, 0.5f});
  ui::LabelAt(world, panel.Owner(), "Hint", "Frame the picture, then press Space. Escape leaves.", 22,
              {0.5f, 0}, {900, 40}, {0, 24}, ui::kInk);
  screen.mapPreviewImagePanel = &panel.Owner();
  // Switches off the panel and with it the masks and the hint; the canvas itself stays active.
  panel.Owner().SetActive(false);
}

}  // namespace

// Puts the picture on the left, the fields and the puzzle warnings on the right and the buttons
// along the bottom, then builds the preview frame, which fills further fields of the same
// `screen`.
void BuildMapEditorSaveDialog(World& world, WorldObject& canvas, MapEditorUIManager& screen) {
  editor_ui::Dialog d = editor_ui::MakeDialog(world, canvas, "SaveMapPanel", "Save map", kSaveCard);
  screen.saveMapPanel = d.panel;
  WorldObject& card = *d.card;

  // Left: the picture and the button that frames a new one.
  RectTransform& frame =
      ui::Card(world, card, "Preview", {0, 1}, {300, 300}, {40 + 150, -100 - 150}, {0.05f, 0.06f, 0.13f, 1});
  frame.Owner().GetComponent<UiImage>()->cornerRadius = 12;
  // Offsets on this card are worked out for an element's middle, and Centre is applied to match:
  // 40 + 150 puts the 300 wide frame between 40 and 340, which leaves 40 units before the fields
  // at 380.
  editor_ui::Centre(frame);
  editor_ui::Caption(world, frame.Owner(), "NoPicture", "No picture yet", {0.5f, 0.5f}, {200, 30}, {40, 0});
  // Made after the caption so that it lies over it; it has no sprite yet, which is the case
  // SaveDialogView hides.
  auto& picture = ui::Icon(world, frame.Owner(), "PreviewImage", Sprite(), {0.5f, 0.5f}, {284, 284}, {0, 0},
                           {1, 1, 1, 1});
  screen.savePreviewImage = &picture;
  Button& take =
      ui::PillButton(world, card, "PictureButton", "Take picture", ui::kCalm, {0, 1}, {300, 54}, {190, -440});
  editor_ui::Centre(take);
  ui::OnClick(take, screen, &MapEditorUIManager::SetMapPreviewImage);

  // Right: the three fields, then the warnings.
  const float x = 380, w = 480;
  // `y` is the middle of the caption and the input's middle lies 34 lower. For -96 the input is
  // centred at -130 and reaches down to -152, just clear of the next caption, whose top is at
  // -157. Keep the step of 74 when adding a field.
  const auto field = [&](const char* name, const char* caption, const char* placeholder,
                         float y) -> TextInput& {
    editor_ui::Centre(editor_ui::Caption(world, card, std::string(name) + "Caption", caption, {0, 1}, {w, 26},
                                         {x + w / 2, y}));
    TextInput& input =
        editor_ui::TextField(world, card, name, placeholder, {0, 1}, {w, 44}, {x + w / 2, y - 34});
    editor_ui::Centre(input);
    return input;
  };
  screen.mapNameInput = &field("MapNameInput", "Name", "The map's name", -96);
  screen.mapAuthorInput = &field("MapAuthorInput", "Author", "Who made it", -170);
  screen.mapDescriptionInput =
      &field("MapDescriptionInput", "Description", "What it asks of the players", -244);
  editor_ui::Centre(editor_ui::Caption(world, card, "WarningsCaption",
                                       "Puzzle checks (they do not stop a save)", {0, 1}, {w, 26},
                                       {x + w / 2, -318}));
  Text& warnings = ui::LabelAt(world, card, "Warnings", "", editor_ui::kSmallText, {0, 1}, {w, 170},
                               {x + w / 2, -420}, editor_ui::kWarning);
  warnings.alignment = TextAlignment::UpperLeft;
  editor_ui::Centre(warnings);
  warnings.wordWrap = true;
  // Must come before the view is added: on an active panel its OnEnabled could run while both
  // handles are still empty.
  d.panel->SetActive(false);
  auto& view = d.panel->AddComponent<SaveDialogView>();
  view.text = &warnings;
  view.picture = &picture;

  Text& invalid =
      ui::LabelAt(world, card, "InvalidMapLabel",
                  "This map cannot be saved: an object stands where it may not. The view shows it.",
                  editor_ui::kSmallText, {0.5f, 0}, {kSaveCard.x - 60, 30}, {0, 100}, editor_ui::kRefusal);
  // The manager holds the pointer because the label starts hidden and nothing in this builder
  // shows it.
  screen.invalidMapLabel = &invalid;
  invalid.Owner().SetActive(false);

  Button& save =
      ui::PillButton(world, card, "SaveMapButton", "Save", ui::kAccent, {0.5f, 0}, {220, 60}, {120, 32});
  ui::OnClick(save, screen, &MapEditorUIManager::SaveMap);
  screen.saveMapButton = &save;
  Button& cancel =
      ui::PillButton(world, card, "CancelButton", "Cancel", ui::kQuiet, {0.5f, 0}, {220, 60}, {-120, 32});
  ui::OnClick(cancel, screen, &MapEditorUIManager::CancelSaveMap);
  BuildPreviewFrame(world, screen);
}

// There are two ways to open a map from here: a choice in the list goes through LoadMapList's
// ConfirmButton, while a recent map's button calls the manager's ConfirmLoadMap at once.
// `settings` is kept by pointer and must outlive the dialog.
void BuildMapEditorLoadDialog(World& world, WorldObject& canvas, MapEditorUIManager& screen,
                              SettingsStore& settings) {
  editor_ui::Dialog d = editor_ui::MakeDialog(world, canvas, "LoadMapPanel", "Open map", kLoadCard);
  screen.loadMapPanel = d.panel;
  WorldObject& card = *d.card;

  // Left: every saved map.
  editor_ui::Centre(
      editor_ui::Caption(world, card, "AllCaption", "Saved maps", {0, 1}, {400, 26}, {40 + 210, -90}));
  RectTransform& view =
      ui::Card(world, card, "MapList", {0, 1}, {420, 340}, {40 + 210, -110 - 170}, {0.05f, 0.06f, 0.13f, 1});
  view.Owner().GetComponent<UiImage>()->cornerRadius = 12;
  editor_ui::Centre(view);
  auto& scroll = view.Owner().AddComponent<ScrollContent>();
  // Stretched across the view's width with no height of its own and its pivot at the top, so any
  // height given later extends it downwards.
  RectTransform& content =
      CreateElement(world, "Content", view.Owner(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  scroll.content = &content;
  auto& group = view.Owner().AddComponent<ToggleGroup>();
  // Switched off before the map list and the recent maps view are added, so that both are fully
  // configured when the panel is first enabled.
  d.panel->SetActive(false);
  auto& list = view.Owner().AddComponent<Tesk::LoadMapList>();
  list.xPosition = 0;
  list.startingYPosition = -8;
  // The toggle's height of 44 plus 8 units of space between rows.
  list.buttonHeight = 52;
  // The list keeps this factory and calls it after the builder has returned. It captures the world
  // by reference, so the world must outlive the list.
  list.mapOptionButton = [&world](WorldObject& parent) -> Toggle& {
    Toggle& t = editor_ui::StateToggle(world, parent, "MapOption", "", {0.5f, 1}, {380, 44}, {0, 0});
    // With the pivot on the top edge, a row's y is where the button begins, not its middle.
    t.Owner().GetComponent<RectTransform>()->pivot = {0.5f, 1};
    if (auto* mark = dynamic_cast<UiImage*>(t.graphic.Get())) {
      mark->color = {0.98f, 0.55f, 0.2f, 0.85f};
      // Half the toggle's height of 44, which gives it fully round ends.
      mark->cornerRadius = 22;
    }
    return t;
  };
  list.content = &content;
  list.toggleGroup = &group;

  // Right: the chosen map, the recent ones.
  const float x = 500, w = 360;
  editor_ui::Centre(
      editor_ui::Caption(world, card, "ChosenCaption", "Chosen", {0, 1}, {w, 26}, {x + w / 2, -90}));
  Text& chosen =
      ui::LabelAt(world, card, "LoadMapName", "", ui::kBodySize, {0, 1}, {w, 40}, {x + w / 2, -124});
  chosen.alignment = TextAlignment::MiddleLeft;
  editor_ui::Centre(chosen);
  screen.loadMapName = &chosen;
  // The chosen map's picture, author and description, from the details kept beside its file.
  auto& preview = ui::Icon(world, card, "LoadPreviewImage", Sprite(), {0, 1}, {130, 130}, {x + 65, -150 - 65},
                           {1, 1, 1, 1});
  editor_ui::Centre(preview);
  // Hidden because it has no sprite yet and would otherwise show as a white square.
  preview.Owner().SetActive(false);
  screen.loadPreviewImage = &preview;
  // The picture ends at x + 130 and the text starts 15 units further on, at 645. Its width of 215
  // brings it to 860, the right edge of the column.
  Text& author = ui::LabelAt(world, card, "LoadMapAuthor", "", editor_ui::kSmallText, {0, 1}, {w - 145, 30},
                             {x + 145 + (w - 145) / 2, -165}, ui::kSoftInk);
  author.alignment = TextAlignment::MiddleLeft;
  editor_ui::Centre(author);
  screen.loadMapAuthor = &author;
  Text& description = ui::LabelAt(world, card, "LoadMapDescription", "", editor_ui::kSmallText, {0, 1},
                                  {w - 145, 96}, {x + 145 + (w - 145) / 2, -232});
  description.alignment = TextAlignment::UpperLeft;
  description.wordWrap = true;
  editor_ui::Centre(description);
  screen.loadMapDescription = &description;
  editor_ui::Centre(
      editor_ui::Caption(world, card, "RecentCaption", "Recent", {0, 1}, {w, 26}, {x + w / 2, -300}));
  RectTransform& recent = ui::Place(world, card, "RecentMaps", {0, 1}, {w, 150}, {x + w / 2, -320 - 75});
  editor_ui::Centre(recent);
  // Sits on the panel, the object that is switched on and off, so that opening the dialog triggers
  // its refill.
  auto& recentView = d.panel->AddComponent<RecentMapsView>();
  recentView.settings = &settings;
  recentView.list = &recent;
  recentView.screen = &screen;

  Button& load =
      ui::PillButton(world, card, "ConfirmButton", "Open", ui::kAccent, {0.5f, 0}, {220, 60}, {120, 32});
  ui::OnClick(load, list, &Tesk::LoadMapList::ConfirmButton);
  Button& cancel =
      ui::PillButton(world, card, "CancelButton", "Cancel", ui::kQuiet, {0.5f, 0}, {220, 60}, {-120, 32});
  ui::OnClick(cancel, screen, &MapEditorUIManager::CancelLoadMap);
}

namespace {

// The offer's question, with how long ago the version was written when its file says.
std::string RestoreOfferText(const std::string& what, std::filesystem::file_time_type writtenAt) {
  // A default-constructed time stands for "not known"; taking it as a real time would give a
  // meaningless age.
  if (writtenAt == std::filesystem::file_time_type{}) return "An autosave of " + what + " was kept. Open it?";
  // Uses the file time's own clock, since time points of different clocks cannot be subtracted.
  // The cast drops fractions, so 59.9 seconds count as 59.
  const auto age = std::chrono::duration_cast<std::chrono::seconds>(
      std::filesystem::file_time_type::clock::now() - writtenAt);
  return "An autosave of " + what + ", written " + Tesk::AutosaveAgeText(age) + ", was kept. Open it?";
}

}  // namespace

// Does nothing when there is no version to restore. Otherwise the offer is on view as soon as it
// is built, and no pointer to it is stored in the manager: the two buttons are what remove it.
void BuildMapEditorRestoreOffer(World& world, WorldObject& canvas, Tesk::MapAutosave& autosave) {
  const std::optional<Tesk::AutosaveVersion> version = autosave.RestorableVersion();
  if (!version) return;
  WorldObject& panel = ui::Panel(world, canvas, "RestoreOffer", ui::kDim);
  RectTransform& card = ui::Card(world, panel, "Card", {0.5f, 0.5f}, {640, 280});
  ui::SlideIn(panel, card);
  ui::LabelAt(world, card.Owner(), "Heading", "The editor closed unexpectedly", ui::kTitleSize, {0.5f, 1},
              {600, 56}, {0, -40});
  const std::string what = version->mapName.empty() ? "an unnamed map" : "\"" + version->mapName + "\"";
  Text& body = ui::LabelAt(world, card.Owner(), "Body", RestoreOfferText(what, version->writtenAt),
                           ui::kBodySize, {0.5f, 1}, {580, 80}, {0, -120}, ui::kSoftInk);
  body.wordWrap = true;
  // The handlers hold a handle and not the reference, so a panel already destroyed by other means
  // is noticed and left alone.
  Handle<WorldObject> offer(&panel);
  Button& restore = ui::PillButton(world, card.Owner(), "RestoreButton", "Restore", ui::kAccent, {0.5f, 0},
                                   {220, 60}, {120, 32});
  ui::OnClick(restore, autosave, [offer](Tesk::MapAutosave& a) {
    // The restore comes first and the handle is resolved afterwards, so a panel that the restore
    // itself has removed is not destroyed a second time.
    a.Restore();
    if (WorldObject* o = offer.Get()) o->GetWorld().Destroy(*o);
  });
  Button& discard = ui::PillButton(world, card.Owner(), "DiscardButton", "Discard", ui::kQuiet, {0.5f, 0},
                                   {220, 60}, {-120, 32});
  ui::OnClick(discard, autosave, [offer](Tesk::MapAutosave& a) {
    // Tells the autosave about the refusal before the panel goes; merely removing the panel would
    // leave the autosave without an answer.
    a.DismissRestore();
    if (WorldObject* o = offer.Get()) o->GetWorld().Destroy(*o);
  });
}

}  // namespace confluence
