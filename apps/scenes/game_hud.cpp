/*
 * Builds the play screen's overlay and the pause screen as two panels under one canvas, both
 * inactive at first. The score, the title, the pause button and the touch buttons are children of
 * the overlay and disappear with it, while the pause screen is a sibling that can be shown apart
 * from it. Texts, restart controls and the switch picture are handed to the orchestrator, and
 * clicks go to the pause button's methods. The returned struct gives the caller the objects it has
 * to switch on and off.
 */
#include "apps/scenes/game_hud.h"

#include "apps/scenes/touch_controls.h"
#include "apps/scenes/ui_style.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/kit/screen_overlay.h"
#include "gameplay/pause_button.h"
#include "session/multiplayer_handler.h"

namespace confluence {

using namespace engine;

namespace {

constexpr Vec2 kMenuButtonSize{380, 70};
// A 70-high button and a step of 86 leave 16 units between rows.
constexpr float kRowStep = 86;

// A translucent chip in a corner of the play screen.
RectTransform& Chip(World& world, WorldObject& hud, const char* name, Vec2 anchor, Vec2 size, Vec2 position) {
  RectTransform& chip = ui::Card(world, hud, name, anchor, size, position, ui::kGlass);
  // Half the height gives fully round ends: 34 for the 68-high score chip. This relies on ui::Card
  // having put a UiImage on its object.
  chip.Owner().GetComponent<UiImage>()->cornerRadius = size.y / 2;
  return chip;
}

void BuildScore(World& world, WorldObject& hud, MultiplayerHandler& handler) {
  RectTransform& chip = Chip(world, hud, "Score", {0, 1}, {178, 68}, {ui::kMargin, -24});
  ui::Icon(world, chip.Owner(), "Star", ui::Art("Star"), {0, 0.5f}, {40, 40}, {18, 0}, ui::kAccent);
  Text& score = ui::LabelAt(world, chip.Owner(), "ScoreLabel", "100", 36, {0, 0.5f}, {110, 60}, {70, 0});
  score.alignment = TextAlignment::MiddleLeft;
  handler.ScoreLabel = &score;
}

void BuildTitle(World& world, WorldObject& hud, MultiplayerHandler& handler) {
  RectTransform& chip = Chip(world, hud, "LevelTitle", {0.5f, 1}, {300, 56}, {0, -30});
  Text& title = ui::Label(world, chip.Owner(), "", ui::kBodySize, ui::kInk);
  // Titles differ in length, so a long one shrinks to stay inside the 300-wide chip.
  title.shrinkToFit = 0.6f;
  handler.titleTextArr.emplace_back(&title);
}

// The switch control shows who is under control: the orchestrator sets its picture.
void BuildSwitchControl(World& world, WorldObject& card, MultiplayerHandler& handler, PauseButton& controls,
                        float y) {
  // Both pictures must be set before the button is made, because the button takes the first of
  // them as its starting icon.
  handler.SwitchCharacterPyrok = ui::Art("PortraitPyrok");
  handler.SwitchCharacterVodrin = ui::Art("PortraitVodrin");
  Button& button = ui::PillButton(world, card, "SwitchCharacter", "Switch character", ui::kCalm, {0.5f, 0.5f},
                                  kMenuButtonSize, {0, y}, handler.SwitchCharacterPyrok);
  UiImage* picture = ui::PillIcon(button);
  picture->Owner().SetName("SwitchCharacterButton");
  // The handle points at the icon's image, not at the button, so changing the picture leaves the
  // button and its text alone. The object renamed above is this icon's as well.
  handler.SwitchCharacterButton = picture;
  // The pause action is a toggle. On the pause screen it resumes the game, as the Resume button
  // does, and the switch follows in the same click.
  ui::OnClick<PauseButton>(button, controls, [](PauseButton& p) {
    p.PauseButtonAction();
    p.SwitchCharacter();
  });
}

WorldObject& BuildPauseScreen(World& world, WorldObject& canvas, MultiplayerHandler& handler,
                              PauseButton& controls) {
  WorldObject& screen = ui::Panel(world, canvas, "PauseScreen", ui::kDim);
  RectTransform& card = ui::Card(world, screen, "Card", {0.5f, 0.5f}, {460, 520});
  ui::SlideIn(screen, card);
  ui::LabelAt(world, card.Owner(), "Title", "Paused", ui::kTitleSize, {0.5f, 1}, {400, 56}, {0, -30});
  handler.titleTextArr.emplace_back(&ui::LabelAt(world, card.Owner(), "LevelTitle", "", ui::kCaptionSize,
                                                 {0.5f, 1}, {400, 30}, {0, -84}, ui::kSoftInk));

  // Measured from the card's middle, the four rows lie at 70, -16, -102 and -188. The last button
  // ends at -223, which is 37 above the bottom edge of the 520-high card.
  float y = 70;
  ui::OnClick(ui::PillButton(world, card.Owner(), "Resume", "Resume", ui::kAccent, {0.5f, 0.5f},
                             kMenuButtonSize, {0, y}, ui::Art("ArrowRight")),
              controls, &PauseButton::PauseButtonAction);
  y -= kRowStep;
  // Two restart controls share a place; the orchestrator shows the one for the mode being played.
  Button& restart = ui::PillButton(world, card.Owner(), "RestartButton", "Restart", ui::kQuiet, {0.5f, 0.5f},
                                   kMenuButtonSize, {0, y}, ui::Art("Restart"));
  ui::OnClick(restart, controls, &PauseButton::RestartLevel);
  // The handle is to the button's object, so the whole control can be hidden and not just
  // disabled.
  handler.singlePlayerRestartButton = &restart.Owner();
  Button& restartTogether =
      ui::PillButton(world, card.Owner(), "RestartTogetherButton", "Restart", ui::kQuiet, {0.5f, 0.5f},
                     kMenuButtonSize, {0, y}, ui::Art("Restart"));
  ui::OnClick(restartTogether, controls, &PauseButton::GameRestartForMultiplayer);
  handler.multiplayerRestartButton = &restartTogether.Owner();
  // One step for both restart controls, since they were placed at the same `y`.
  y -= kRowStep;
  BuildSwitchControl(world, card.Owner(), handler, controls, y);
  y -= kRowStep;
  ui::OnClick(ui::PillButton(world, card.Owner(), "MainMenuButton", "Main menu", ui::kQuiet, {0.5f, 0.5f},
                             kMenuButtonSize, {0, y}, ui::Art("Home")),
              controls, &PauseButton::MainMenuAction);
  screen.SetActive(false);
  return screen;
}

}  // namespace

GameHud BuildGameHud(World& world, WorldObject& canvas, MultiplayerHandler& handler, PauseButton& controls) {
  GameHud built;
  WorldObject& hud = ui::Fill(world, canvas, "Hud").Owner();
  BuildScore(world, hud, handler);
  BuildTitle(world, hud, handler);
  // The button is 84 high and starts 16 below the edge, so it reaches down to 100. That is the
  // figure in GameHud::kTopBandShare, and the two have to change together.
  ui::OnClick(ui::RoundButton(world, hud, "PauseButton", ui::Art("Pause"), ui::kGlass, {1, 1}, 84,
                              {-ui::kMargin, -16}),
              controls, &PauseButton::PauseButtonAction);
  built.touchControls = &BuildTouchControls(world, hud);
  // Hidden until a level is on screen; GameScreens switches it from then on.
  hud.SetActive(false);
  built.hud = &hud;

  // Built after the overlay, so it is drawn in front of it.
  built.pauseScreen = &BuildPauseScreen(world, canvas, handler, controls);
  auto& overlay = world.CreateObject("ScreenOverlay").AddComponent<kit::ScreenOverlay>();
  overlay.pauseScreen = built.pauseScreen;
  return built;
}

}  // namespace confluence
