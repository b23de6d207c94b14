/*
 * Builds three cards over a dimmed panel, for a failed level, a finished one and the end of the
 * game, and gives their panels, texts and marks to the level controller and the orchestrator as
 * handles. The panels are left inactive, so a card appears once a holder of its handle activates
 * it. Clicks go to the pause button's voting and leaving methods. On the two cards with a
 * question, activating the busy line makes a behaviour on the card hide the answer buttons. The
 * tally must exist before the two cards that add their lines to it.
 */
#include "apps/scenes/end_of_level_splashes.h"

#include <vector>

#include "apps/scenes/death_cue.h"
#include "apps/scenes/level_tally.h"
#include "apps/scenes/pulsing_dots.h"
#include "apps/scenes/ui_style.h"
#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/pause_button.h"
#include "session/level_controller.h"
#include "session/multiplayer_handler.h"

namespace confluence {

using namespace engine;

namespace {

// Two answers stand side by side at -128 and 128. With a width of 230 their inner edges are at -13
// and 13, a gap of 26, and the pair spans 486 of the card's 600.
constexpr Vec2 kAnswerSize{230, 72};

// While `busy` shows (the answer is being acted on), it takes the answer buttons' place.
class AnswerButtons : public Behaviour {
 public:
  Handle<WorldObject> busy;
  std::vector<Handle<Button>> buttons;

 protected:
  // Polls `busy` late in the frame, so a change made during the update shows at once. A missing
  // `busy` counts as not resting, which keeps the buttons up. A button is touched just when its
  // state is wrong: with `busy` active, `resting` is true, and a button that is still active
  // matches it and is switched off. The behaviour belongs to the card, not to a button, so hiding
  // the buttons does not stop it.
  void OnLateUpdate() override {
    const WorldObject* b = busy.Get();
    const bool resting = b && b->ActiveSelf();
    for (const Handle<Button>& button : buttons)
      if (Button* it = button.Get(); it && it->Owner().ActiveSelf() == resting)
        it->Owner().SetActive(!resting);
  }
};

// The panel is the dimming parent and the object to switch on and off; the card is its child and
// takes the contents.
struct Splash {
  WorldObject* panel;
  WorldObject* card;
};

// The panel is switched off last, so the splash starts hidden. Contents added to the card
// afterwards keep their own active flags and appear with the panel.
Splash MakeSplash(World& world, WorldObject& canvas, const char* name, Vec2 cardSize) {
  WorldObject& panel = ui::Panel(world, canvas, name, ui::kDim);
  RectTransform& card = ui::Card(world, panel, "Card", {0.5f, 0.5f}, cardSize);
  ui::SlideIn(panel, card);
  panel.SetActive(false);
  return {&panel, &card.Owner()};
}

// A round badge at the top of a card, half outside it.
void Badge(World& world, WorldObject& card, const char* icon, Color color) {
  // The badge hangs from the card's top edge. It is 104 high and raised by 52, so its middle lies
  // on that edge.
  RectTransform& badge = ui::Place(world, card, "Badge", {0.5f, 1}, {104, 104}, {0, 52});
  auto& image = badge.Owner().AddComponent<UiImage>();
  image.color = color;
  // Half of the 104 side, which turns the square into a circle.
  image.cornerRadius = 52;
  image.raycastTarget = false;
  ui::Icon(world, badge.Owner(), "Icon", ui::Art(icon), {0.5f, 0.5f}, {58, 58});
}

// "label   value" on one line, the value large.
Handle<Text> ScoreLine(World& world, WorldObject& card, const char* name, const char* label, float y,
                       float size) {
  // The row's 420 units are shared out as 200 for the caption and 220 for the value, so the two
  // cannot overlap. The height follows the value's size: 44 gives a row of 56 with a value box of
  // 52.
  RectTransform& row = ui::Place(world, card, name, {0.5f, 1}, {420, size + 12}, {0, y});
  Text& caption = ui::LabelAt(world, row.Owner(), "Caption", label, ui::kBodySize, {0, 0.5f}, {200, size},
                              {0, 0}, ui::kSoftInk);
  caption.alignment = TextAlignment::MiddleLeft;
  // Empty until the holder of the returned handle writes the number.
  Text& value = ui::LabelAt(world, row.Owner(), "Value", "", size, {1, 0.5f}, {220, size + 8}, {0, 0});
  value.alignment = TextAlignment::MiddleRight;
  return &value;
}

// A player's line of a two-player question: the name and that player's answer once given.
struct VoteLine {
  Handle<Text> name;
  // Marks for yes and no. Both start hidden, and the holder of the handles picks the one to show.
  Handle<WorldObject> ok, notOk;
};

// Callers place two of these at x -130 and 130. At 230 wide they leave 30 units between them, and
// inside a row the 180 of the name and the 30 of the mark leave 20 free.
VoteLine MakeVoteLine(World& world, WorldObject& card, const char* name, float x, float y) {
  RectTransform& row = ui::Place(world, card, name, {0.5f, 0}, {230, 36}, {x, y});
  VoteLine line;
  Text& label = ui::LabelAt(world, row.Owner(), "Name", "", ui::kCaptionSize, {0, 0.5f}, {180, 36}, {0, 0},
                            ui::kSoftInk);
  label.alignment = TextAlignment::MiddleLeft;
  line.name = &label;
  line.ok =
      &ui::Icon(world, row.Owner(), "Ok", ui::Art("Check"), {1, 0.5f}, {30, 30}, {0, 0}, ui::kGood).Owner();
  line.notOk = &ui::Icon(world, row.Owner(), "NotOk", ui::Art("Cross"), {1, 0.5f}, {30, 30}, {0, 0},
                         {0.95f, 0.4f, 0.4f, 1})
                    .Owner();
  // No answer has been given yet, so neither mark may show when the card first opens.
  line.ok->SetActive(false);
  line.notOk->SetActive(false);
  return line;
}

// The line is 40 high and starts 52 above the card's bottom, so its middle is at 72, the same as
// that of the 72-high buttons at 36. The dots are built under the line's object and so appear and
// disappear with it.
WorldObject& BusyLine(World& world, WorldObject& card, const char* name, const char* text) {
  WorldObject& line =
      ui::LabelAt(world, card, name, text, ui::kBodySize, {0.5f, 0}, {460, 40}, {0, 52}, ui::kInk).Owner();
  BuildPulsingDots(world, line, {0.5f, 0}, {0, -14}, ui::kInk);
  line.SetActive(false);
  return line;
}

// Fills in `yes` and `no` for the caller to bind, and returns the behaviour that hides them. The
// caller still has to set its `busy`; without it the buttons would stay up while the answer is
// acted on.
AnswerButtons& TwoAnswers(World& world, WorldObject& card, Button*& yes, Button*& no, const char* yesText,
                          const char* yesIcon, const char* noText) {
  yes = &ui::PillButton(world, card, "Yes", yesText, ui::kAccent, {0.5f, 0}, kAnswerSize, {-128, 36},
                        ui::Art(yesIcon));
  no = &ui::PillButton(world, card, "No", noText, ui::kQuiet, {0.5f, 0}, kAnswerSize, {128, 36},
                       ui::Art("Home"));
  auto& answers = card.AddComponent<AnswerButtons>();
  answers.buttons = {yes, no};
  return answers;
}

void BuildRestartSplash(World& world, WorldObject& canvas, LevelController& levels,
                        MultiplayerHandler& handler, PauseButton& controls) {
  Splash splash = MakeSplash(world, canvas, "RestartSplash", {600, 400});
  WorldObject& card = *splash.card;
  Badge(world, card, "Restart", ui::kCalm);
  ui::LabelAt(world, card, "Title", "Try again?", ui::kHeadingSize, {0.5f, 1}, {520, 60}, {0, -70});
  Text& failure = ui::LabelAt(world, card, "Failure", "", ui::kBodySize, {0.5f, 1}, {520, 40}, {0, -128});
  // The text starts empty and its final length is not known here, so it is allowed to shrink to
  // fit its 520 units.
  failure.shrinkToFit = 0.7f;
  handler.FailureLabel = &failure;
  // Titles are appended to a shared list, to which the play screen and the pause screen add theirs
  // too.
  handler.titleTextArr.emplace_back(&ui::LabelAt(world, card, "LevelTitle", "", ui::kCaptionSize, {0.5f, 1},
                                                 {520, 34}, {0, -174}, ui::kSoftInk));

  VoteLine player = MakeVoteLine(world, card, "PlayerRestart", -130, 120);
  VoteLine peer = MakeVoteLine(world, card, "PeerRestart", 130, 120);
  levels.PlayerRestartText = player.name;
  levels.PlayerRestartOk = player.ok;
  levels.PlayerRestartNotOk = player.notOk;
  levels.PeerRestartText = peer.name;
  levels.PeerRestartOk = peer.ok;
  levels.PeerRestartNotOk = peer.notOk;

  Button *yes = nullptr, *no = nullptr;
  AnswerButtons& answers = TwoAnswers(world, card, yes, no, "Yes", "Restart", "No");
  // Next level on the other card casts this same vote, so the method itself is not told which
  // question was answered.
  ui::OnClick(*yes, controls, &PauseButton::VoteOk);
  ui::OnClick(*no, controls, &PauseButton::VoteNotOk);
  WorldObject& busy = BusyLine(world, card, "RestartLoading", "Starting again");
  // The behaviour and the level controller get the same object, so a single activation shows the
  // text and hides the buttons.
  answers.busy = &busy;
  levels.RestartLoading = &busy;
  levels.RestartSplash = splash.panel;
}

// The diamonds taken and the time played, under the score and the total.
void TallyLines(World& world, WorldObject& card, LevelTally& tally) {
  // Runs once for each card that shows a tally, so both lists end up with two entries, in the
  // order the cards are built.
  tally.diamondTexts.push_back(ScoreLine(world, card, "DiamondsLine", "Diamonds", -276, 32));
  tally.timeTexts.push_back(ScoreLine(world, card, "TimeLine", "Time", -324, 32));
}

void BuildContinueSplash(World& world, WorldObject& canvas, LevelController& levels,
                         MultiplayerHandler& handler, PauseButton& controls, LevelTally& tally) {
  // The height leaves room for all rows: the time line ends 368 below the top, and the vote lines
  // begin at 540 - 156 = 384, which leaves 16 units between them.
  Splash splash = MakeSplash(world, canvas, "ContinueSplash", {600, 540});
  WorldObject& card = *splash.card;
  Badge(world, card, "Star", ui::kAccent);
  ui::LabelAt(world, card, "Title", "Level complete!", ui::kHeadingSize, {0.5f, 1}, {520, 60}, {0, -70});
  handler.titleTextArr.emplace_back(&ui::LabelAt(world, card, "LevelTitle", "", ui::kBodySize, {0.5f, 1},
                                                 {520, 40}, {0, -128}, ui::kSoftInk));
  levels.Score = ScoreLine(world, card, "ScoreLine", "Score", -170, 44);
  // The score row above is 56 high and this one sits 58 lower. The smaller rows are 44 high and
  // follow at steps of 48.
  levels.TotalScore = ScoreLine(world, card, "TotalLine", "Total", -228, 32);
  TallyLines(world, card, tally);

  VoteLine player = MakeVoteLine(world, card, "Player", -130, 120);
  VoteLine peer = MakeVoteLine(world, card, "Peer", 130, 120);
  levels.PlayerText = player.name;
  levels.PlayerOk = player.ok;
  levels.PlayerNotOk = player.notOk;
  levels.PeerText = peer.name;
  levels.PeerOk = peer.ok;
  levels.PeerNotOk = peer.notOk;

  Button *next = nullptr, *menu = nullptr;
  AnswerButtons& answers = TwoAnswers(world, card, next, menu, "Next level", "ArrowRight", "Menu");
  ui::OnClick(*next, controls, &PauseButton::VoteOk);
  // Unlike No on the restart card, which just casts a vote, this calls the method that declines
  // and goes to the menu.
  ui::OnClick(*menu, controls, &PauseButton::DeclineAndGotoMainMenu);
  WorldObject& busy = BusyLine(world, card, "NextLevelLoading", "Next level coming up");
  answers.busy = &busy;
  levels.NextLevelLoading = &busy;
  levels.ContinueSplash = splash.panel;
}

// There is nothing to vote on here, so this card has no vote lines, no busy line and no behaviour
// to hide buttons. Its one button disconnects.
void BuildGameCompleteSplash(World& world, WorldObject& canvas, LevelController& levels,
                             PauseButton& controls, LevelTally& tally) {
  Splash splash = MakeSplash(world, canvas, "GameCompleteSplash", {600, 500});
  WorldObject& card = *splash.card;
  Badge(world, card, "Trophy", ui::kAccent);
  ui::LabelAt(world, card, "Title", "Every level done!", ui::kHeadingSize, {0.5f, 1}, {560, 60}, {0, -70});
  ui::LabelAt(world, card, "Thanks", "Pyrok and Vodrin thank you", ui::kBodySize, {0.5f, 1}, {520, 40},
              {0, -128}, ui::kSoftInk);
  // These handles are separate from the ones of the finished-level card, so filling one card does
  // not fill the other.
  levels.CompleteScore = ScoreLine(world, card, "ScoreLine", "Score", -170, 44);
  levels.CompleteTotalScore = ScoreLine(world, card, "TotalLine", "Total", -228, 32);
  TallyLines(world, card, tally);
  ui::OnClick(ui::PillButton(world, card, "MainMenuButton", "Main menu", ui::kAccent, {0.5f, 0}, {300, 72},
                             {0, 36}, ui::Art("Home")),
              controls, &PauseButton::Disconnect);
  levels.GameCompleteSplash = splash.panel;
}

}  // namespace

void BuildEndOfLevelSplashes(World& world, WorldObject& canvas, LevelController& levels,
                             MultiplayerHandler& handler, PauseButton& controls) {
  BuildRestartSplash(world, canvas, levels, handler, controls);
  // One tally serves both later cards. The restart card shows no score and is built without it.
  auto& tally = world.CreateObject("LevelTally").AddComponent<LevelTally>();
  world.CreateObject("DeathCue").AddComponent<DeathCue>();
  // The handler gets its delay through this line, so a change to the constant in the header
  // reaches it here.
  handler.deathCueSeconds = kDeathCueSeconds;
  BuildContinueSplash(world, canvas, levels, handler, controls, tally);
  BuildGameCompleteSplash(world, canvas, levels, controls, tally);
}

}  // namespace confluence
