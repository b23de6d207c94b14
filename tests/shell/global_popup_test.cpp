/*
 * Checks the message popup from the sending of a message to the end of its fade. A message sent
 * through a world reaches the listener built into that world, which shows its panel; frames then
 * move the fade on. Text, pointer blocking and time scale are checked right after a call, before a
 * frame runs, while the alpha is checked after frames.
 */
#include "shell/global_popup.h"

#include <gtest/gtest.h>

#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_group.h"
#include "shell/global_popup_actual.h"
#include "shell/global_popup_builder.h"

namespace {

using engine::World;

constexpr double kFrame = 0.02;

class GlobalPopupTest : public ::testing::Test {
 protected:
  // Relies on the declaration order below: the world must exist before the popup is built into it,
  // and the popup before its panel is looked up.
  GlobalPopupTest() : popup(BuildGlobalPopup(world)), panel(*popup.normalPopupMngr) {}

  void RunSeconds(double seconds) {
    // The small margin absorbs rounding in the summed time. Without it, a sum just short of 0.1
    // could add a sixth frame to the intended five.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.RunFrame(kFrame);
  }
  engine::PanelGroup& Group() { return *panel.Owner().GetComponent<engine::PanelGroup>(); }
  engine::Button& CloseButton() { return *panel.Owner().GetComponentInChildren<engine::Button>(); }
  std::string Title() const { return panel.popupTitle->GetText(); }
  std::string Description() const { return panel.popupDescription->GetText(); }

  World world;
  GlobalPopup& popup;
  GlobalPopupActual& panel;
};

// A hidden panel still lies over the screen, so it must neither block input nor keep a usable
// button.
TEST_F(GlobalPopupTest, StartsHiddenAndLetsThePointerThrough) {
  world.RunFrame(kFrame);
  EXPECT_EQ(Group().Alpha(), 0);
  EXPECT_FALSE(Group().interactable);
  EXPECT_FALSE(Group().blocksInput);
  EXPECT_FALSE(CloseButton().IsInteractable());
}

TEST_F(GlobalPopupTest, AMessageTakesThePointerAtOnceAndFadesInEvenWhilePaused) {
  // At scale zero game time stands still, so the fade can finish only if it runs on unscaled time.
  world.time().SetTimeScale(0);
  GlobalPopup::SimplePopupInstance(world, "Connection Lost", "Other player has disconnected.");

  EXPECT_EQ(Title(), "Connection Lost");
  EXPECT_EQ(Description(), "Other player has disconnected.");
  EXPECT_TRUE(Group().interactable);
  EXPECT_TRUE(Group().blocksInput);
  EXPECT_TRUE(CloseButton().IsInteractable());
  // Five frames fall inside the fade, and fifteen more take it past the end.
  RunSeconds(0.1);
  EXPECT_GT(Group().Alpha(), 0);
  EXPECT_LT(Group().Alpha(), 1);
  RunSeconds(0.3);
  EXPECT_EQ(Group().Alpha(), 1);
  EXPECT_EQ(world.time().TimeScale(), 0) << "showing a message does not resume a paused game";
}

TEST_F(GlobalPopupTest, TwoMessagesInARowShowOnlyTheSecond) {
  GlobalPopup::SimplePopupInstance(world, "Error", "Can't enter the game. Please try again!");
  world.RunFrame(kFrame);
  // Sent one frame into the first fade. The second message replaces the first and is not queued
  // behind it.
  GlobalPopup::SimplePopupInstance(world, "Error", "The password is invalid. Please try again!");
  RunSeconds(0.4);

  EXPECT_EQ(Description(), "The password is invalid. Please try again!");
  EXPECT_EQ(Group().Alpha(), 1);
  EXPECT_TRUE(panel.IsShown());
}

TEST_F(GlobalPopupTest, ClosingWhilePausedResumesAndReleasesThePointerBeforeTheFadeEnds) {
  GlobalPopup::SimplePopupInstance(world, "Error", "x");
  RunSeconds(0.4);
  world.time().SetTimeScale(0);

  CloseButton().Click();

  // These checks come before the next frame, so the click itself must resume the game and let the
  // pointer through, not the end of the fade.
  EXPECT_EQ(world.time().TimeScale(), 1);
  EXPECT_FALSE(Group().blocksInput);
  EXPECT_FALSE(Group().interactable);
  world.RunFrame(kFrame);
  EXPECT_GT(Group().Alpha(), 0) << "still fading out";
  RunSeconds(0.3);
  EXPECT_EQ(Group().Alpha(), 0);
  EXPECT_FALSE(panel.IsShown());
}

TEST_F(GlobalPopupTest, AMessageDuringTheFadeOutFadesInFromWhereItIs) {
  GlobalPopup::SimplePopupInstance(world, "Error", "first");
  RunSeconds(0.4);
  panel.ClosePopupPanel();
  RunSeconds(0.14);
  // Copied before the second message, to show that the message does not make the panel jump to
  // clear or to opaque.
  const float halfway = Group().Alpha();
  ASSERT_GT(halfway, 0);

  GlobalPopup::SimplePopupInstance(world, "Error", "second");
  EXPECT_EQ(Group().Alpha(), halfway);
  RunSeconds(0.4);
  EXPECT_EQ(Group().Alpha(), 1);
}

TEST_F(GlobalPopupTest, ASceneLoadClosesAPopupKeptAcrossIt) {
  engine::SceneRegistry scenes;
  // The new scene sets the time scale to zero while it loads. The later check for 1 therefore
  // shows that the popup closes, and resumes the game, after that setup.
  scenes.Register("Next", [](World& w) { w.time().SetTimeScale(0); });
  world.SetSceneRegistry(&scenes);
  world.KeepAcrossSceneLoads(popup.Owner());
  GlobalPopup::SimplePopupInstance(world, "Error", "x");
  RunSeconds(0.4);

  world.LoadScene("Next");
  RunSeconds(0.4);

  EXPECT_FALSE(panel.IsShown());
  EXPECT_EQ(Group().Alpha(), 0);
  EXPECT_FALSE(Group().blocksInput);
  EXPECT_EQ(world.time().TimeScale(), 1);

  // It still listens, and the scene after that is watched too.
  GlobalPopup::SimplePopupInstance(world, "Error", "again");
  RunSeconds(0.4);
  EXPECT_TRUE(panel.IsShown());
  world.LoadScene("Next");
  // Two frames are enough for the panel to count as closed, though this says nothing about its
  // fade being over.
  RunSeconds(0.04);
  EXPECT_FALSE(panel.IsShown());
}

TEST_F(GlobalPopupTest, ADisabledListenerDropsMessages) {
  popup.Owner().SetActive(false);
  GlobalPopup::SimplePopupInstance(world, "Error", "dropped");
  // Switched on again before any frame runs, so a message that was merely held back would now
  // appear.
  popup.Owner().SetActive(true);
  RunSeconds(0.4);

  EXPECT_FALSE(panel.IsShown());
  EXPECT_EQ(Group().Alpha(), 0);
  EXPECT_NE(Description(), "dropped");
}

TEST(GlobalPopupChannel, AWorldWithoutAPopupDropsTheMessageAndOtherWorldsNeverSeeIt) {
  World quiet;
  World shown;
  GlobalPopup& popup = BuildGlobalPopup(shown);

  GlobalPopup::SimplePopupInstance(quiet, "Connection Lost", "Other player has disconnected.");
  quiet.RunFrame(kFrame);
  shown.RunFrame(kFrame);

  // A world without a popup has a channel with no listeners, and sending into it has no effect and
  // is no error.
  EXPECT_EQ(GlobalPopup::OnPopup(quiet).Count(), 0);
  EXPECT_FALSE(popup.normalPopupMngr->IsShown());
}

}  // namespace
