// What the map editor tells and asks the designer (see map_editor_panels.h): the question before
// something is lost, the short note after a save, and the message popup for every failure.

#include "apps/scenes/map_editor_panels.h"
#include "apps/scenes/map_editor_widgets.h"
#include "apps/scenes/ui_style.h"
#include "editor/confirm_prompt.h"
#include "editor/map_editor_ui_manager.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shell/global_popup.h"
#include "shell/global_popup_builder.h"

namespace confluence {

using namespace engine;
using Tesk::MapEditorUIManager;

namespace {

// Above the editor's dialogs and the preview frame, below the message popup.
constexpr int kPromptSortingOrder = 50;
constexpr Vec2 kPromptCard{720, 380};

// Shows the screen's failures in the scene's message popup.
class ProblemPopup : public Behaviour {
 public:
  Handle<MapEditorUIManager> screen;

 protected:
  void OnEnabled() override {
    if (MapEditorUIManager* s = screen.Get()) s->OnProblem.Subscribe(this, &ProblemPopup::Show);
  }
  void OnDisabled() override {
    if (MapEditorUIManager* s = screen.Get()) s->OnProblem.Unsubscribe(this, &ProblemPopup::Show);
  }

 private:
  void Show(const std::string& title, const std::string& text) {
    GlobalPopup::SimplePopupInstance(GetWorld(), title, text);
  }
};

void BuildConfirmPrompt(World& world, MapEditorUIManager& screen) {
  WorldObject& canvas = ui::MakeCanvas(world, "ConfirmPromptCanvas", kPromptSortingOrder);
  auto& prompt = canvas.AddComponent<Tesk::ConfirmPrompt>();
  WorldObject& panel = ui::Panel(world, canvas, "ConfirmPromptPanel", ui::kDim);
  RectTransform& card = ui::Card(world, panel, "Card", {0.5f, 0.5f}, kPromptCard);
  ui::SlideIn(panel, card);
  prompt.titleText = &ui::LabelAt(world, card.Owner(), "Title", "", ui::kTitleSize, {0.5f, 1},
                                  {kPromptCard.x - 60, 56}, {0, -36});
  // Between the title and the buttons; four lines of text fit.
  Text& body = ui::LabelAt(world, card.Owner(), "Body", "", ui::kBodySize, {0.5f, 1},
                           {kPromptCard.x - 80, 170}, {0, -96}, ui::kSoftInk);
  body.wordWrap = true;
  prompt.bodyText = &body;
  Button& go = ui::PillButton(world, card.Owner(), "ConfirmPromptYes", "", ui::kAccent, {0.5f, 0}, {240, 60},
                              {140, 28});
  ui::OnClick(go, prompt, &Tesk::ConfirmPrompt::Confirm);
  prompt.confirmCaption = go.Owner().GetComponentInChildren<Text>();
  Button& keep = ui::PillButton(world, card.Owner(), "ConfirmPromptNo", "Cancel", ui::kQuiet, {0.5f, 0},
                                {240, 60}, {-140, 28});
  ui::OnClick(keep, prompt, &Tesk::ConfirmPrompt::Cancel);
  prompt.panel = &panel;
  panel.SetActive(false);
  screen.confirmPrompt = &prompt;
}

void BuildNotice(World& world, WorldObject& canvas, MapEditorUIManager& screen) {
  Text& notice =
      ui::LabelAt(world, canvas, "NoticeLabel", "", ui::kBodySize, {0.5f, 1}, {700, 44}, {0, -70}, ui::kGood);
  notice.Owner().SetActive(false);
  screen.noticeLabel = &notice;
}

}  // namespace

void BuildMapEditorPrompts(World& world, WorldObject& canvas, MapEditorUIManager& screen) {
  BuildNotice(world, canvas, screen);
  BuildConfirmPrompt(world, screen);
  if (!world.FindObjectOfType<GlobalPopup>()) BuildGlobalPopup(world);
  auto& relay = world.CreateObject("ProblemPopup").AddComponent<ProblemPopup>();
  relay.screen = &screen;
  relay.SetEnabled(false);  // subscribe again now that the screen is set
  relay.SetEnabled(true);
}

}  // namespace confluence
