#include "apps/scenes/level_list_screen.h"

#include "apps/scenes/level_pager.h"
#include "apps/scenes/ui_style.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_content.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "session/level_button.h"
#include "session/level_controller.h"
#include "session/multiplayer_handler.h"

namespace confluence {

using namespace engine;

namespace {

// One page of the grid: three columns by three rows of tiles.
constexpr Vec2 kPageSize{810, 438};
constexpr Vec2 kTileSize{240, 128};
constexpr float kTileNameSize = 30;

// A finished level's tile carries a check mark in its corner; the record is known only once the
// controller has filled the button in, which is before its first frame.
class LevelTileMark : public Behaviour {
 public:
  Handle<LevelButton> button;
  Handle<UiImage> tile;
  Handle<WorldObject> mark;

 protected:
  // Runs once per tile, so a record that changes later does not alter a tile already started. A
  // missing button or record counts as unfinished: the badge, built active, is hidden and the tile
  // keeps its raised colour.
  void OnStart() override {
    const LevelButton* b = button.Get();
    const bool done = b && b->_myLevelData && b->_myLevelData->isCompleted;
    if (WorldObject* m = mark.Get()) m->SetActive(done);
    if (UiImage* t = tile.Get(); t && done) t->color = {0.19f, 0.25f, 0.4f, 1};
  }
};

LevelButton* MakeLevelTile(World& world, WorldObject& container) {
  RectTransform& rect = ui::Place(world, container, "LevelButton", {0, 1}, kTileSize);
  WorldObject& tile = rect.Owner();
  auto& image = tile.AddComponent<UiImage>();
  image.color = ui::kCardRaised;
  image.cornerRadius = 22;
  auto& click = tile.AddComponent<Button>();
  click.colors.highlightedColor = {1.12f, 1.12f, 1.15f, 1};
  click.colors.pressedColor = {0.8f, 0.8f, 0.85f, 1};

  auto& button = tile.AddComponent<LevelButton>();
  button._myLevelButton = &click;
  // A title is the tile's name; a level without one is named by its number, as large as a title.
  Text& name =
      ui::LabelAt(world, tile, "Label", "", kTileNameSize, {0.5f, 1}, {kTileSize.x - 24, 56}, {0, -34});
  name.shrinkToFit = 0.6f;
  button.Text = &name;
  Text& number =
      ui::LabelAt(world, tile, "Number", "", ui::kCaptionSize, {0, 1}, {60, 30}, {16, -8}, ui::kSoftInk);
  number.alignment = TextAlignment::MiddleLeft;
  button.NumberText = &number;
  button.ScoreText = &ui::LabelAt(world, tile, "Score", "", ui::kCaptionSize, {0.5f, 0}, {kTileSize.x, 34},
                                  {0, 14}, ui::kSoftInk);

  RectTransform& badge = ui::Place(world, tile, "Done", {1, 1}, {38, 38}, {-10, -10});
  auto& badgeImage = badge.Owner().AddComponent<UiImage>();
  badgeImage.color = ui::kGood;
  badgeImage.cornerRadius = 19;
  badgeImage.raycastTarget = false;
  ui::Icon(world, badge.Owner(), "Check", ui::Art("Check"), {0.5f, 0.5f}, {24, 24});

  auto& mark = tile.AddComponent<LevelTileMark>();
  mark.button = &button;
  mark.tile = &image;
  mark.mark = &badge.Owner();
  return &button;
}

}  // namespace

WorldObject& BuildLevelListScreen(World& world, WorldObject& canvas, LevelController& levels,
                                  MultiplayerHandler& handler) {
  WorldObject& screen = ui::Panel(world, canvas, "LevelScreen", {0, 0, 0, 0});
  ui::Backdrop(world, screen);
  ui::LabelAt(world, screen, "Heading", "Choose a level", ui::kHeadingSize, {0.5f, 1}, {700, 70}, {0, -34});

  RectTransform& card =
      ui::Card(world, screen, "LevelCard", {0.5f, 0.5f}, kPageSize + Vec2{40, 40}, {0, -4}, ui::kGlass);
  ui::SlideIn(screen, card);
  RectTransform& view = ui::Place(world, card.Owner(), "ScrollView", {0.5f, 0.5f}, kPageSize);
  // The view takes the pointer for dragging between pages; it draws nothing.
  view.Owner().AddComponent<UiImage>().color = {0, 0, 0, 0};
  RectTransform& content =
      CreateElement(world, "LevelContainer", view.Owner(), {0, 1}, {0, 1}, {0, 1}, kPageSize, {0, 0});
  auto& scroll = view.Owner().AddComponent<ScrollContent>();
  scroll.content = &content;
  scroll.horizontal = true;
  scroll.vertical = false;

  auto& pager = screen.AddComponent<LevelPager>();
  pager.scroll = &scroll;
  pager.previousPage = &ui::RoundButton(world, card.Owner(), "PreviousPage", ui::Art("ArrowLeft"), ui::kCalm,
                                        {0, 0.5f}, 72, {-36, 0});
  pager.nextPage = &ui::RoundButton(world, card.Owner(), "NextPage", ui::Art("ArrowRight"), ui::kCalm,
                                    {1, 0.5f}, 72, {36, 0});
  pager.dots = &ui::Place(world, screen, "PageDots", {0.5f, 0}, {600, 24}, {0, 76});
  // After the tiles, so that keys and gamepad start on the first level rather than on the way back.
  auto& back = ui::RoundButton(world, screen, "BackButton", ui::Art("ArrowLeft"), ui::kQuiet, {0, 1}, 80,
                               {ui::kMargin, -28});
  ui::OnClick(back, levels, &LevelController::CloseLevelMenu);

  levels.LevelSelectionScreen = &screen;
  levels.ScrollView = &view;
  levels.LevelContainer = &content;
  levels.ButtonPrefab = [&world](WorldObject& container) { return MakeLevelTile(world, container); };
  handler.LevelScreen = &screen;
  return screen;
}

}  // namespace confluence
