/*
 * Assembles the rating prompt as a dimmed panel with a card on it, and wires its three buttons to
 * one RateUsPopupManager. The manager keeps pointers to the settings and the panel, so both must
 * stay alive as long as it uses them.
 */
#include "apps/scenes/rate_prompt.h"

#include "apps/scenes/ui_style.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "shell/rate_us_popup_manager.h"

namespace confluence {

using namespace engine;

RateUsPopupManager& BuildRatePrompt(World& world, WorldObject& canvas, SettingsStore& settings) {
  WorldObject& panel = ui::Panel(world, canvas, "RatePrompt", ui::kDim);
  RectTransform& card = ui::Card(world, panel, "Card", {0.5f, 0.5f}, {620, 440});
  ui::SlideIn(panel, card);
  // Offsets run from -124 to 124 in steps of 62, which leaves 10 units between stars 52 wide.
  for (int i = 0; i < 5; ++i)
    ui::Icon(world, card.Owner(), "Star", ui::Art("Star"), {0.5f, 1}, {52, 52},
             {(static_cast<float>(i) - 2) * 62, -34}, ui::kAccent);
  ui::LabelAt(world, card.Owner(), "Title", "Enjoying Confluence?", ui::kTitleSize, {0.5f, 1}, {560, 56},
              {0, -104});
  ui::LabelAt(world, card.Owner(), "Text", "A rating helps others find the game.", ui::kBodySize, {0.5f, 1},
              {580, 40}, {0, -164}, ui::kSoftInk);

  // The manager sits on an object of its own, not under the panel, so hiding the panel does not
  // deactivate it.
  auto& manager = world.CreateObject("RateUsPopupManager").AddComponent<RateUsPopupManager>();
  manager.settings = &settings;
  manager.ratePopupPanelGo = &panel;
  // Centres at -140 and 140 with a width of 260 leave a gap of 20 between the upper two buttons.
  ui::OnClick(ui::PillButton(world, card.Owner(), "RateButton", "Rate now", ui::kAccent, {0.5f, 0}, {260, 72},
                             {-140, 116}, ui::Art("Star")),
              manager, &RateUsPopupManager::RateButtonClicked);
  ui::OnClick(ui::PillButton(world, card.Owner(), "LaterButton", "Later", ui::kCalm, {0.5f, 0}, {260, 72},
                             {140, 116}),
              manager, &RateUsPopupManager::AskLaterButtonClicked);
  ui::OnClick(ui::PillButton(world, card.Owner(), "DontLikeButton", "No, thanks", ui::kQuiet, {0.5f, 0},
                             {260, 60}, {0, 36}),
              manager, &RateUsPopupManager::DontLikeButtonClicked);
  panel.SetActive(false);
  return manager;
}

}  // namespace confluence
