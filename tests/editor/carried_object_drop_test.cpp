/*
 * Checks Tesk::DropWhatIsInHand on a new object being placed, a placed stone picked up for moving,
 * and a selection. The three steps share one world and run in order: the stone placed for the
 * second is what the third selects.
 */
#include "editor/carried_object_drop.h"

#include <gtest/gtest.h>

#include "tests/editor/editing_tools_world.h"

namespace {

class DropInHand : public EditingToolsWorld {};

TEST_F(DropInHand, ACarriedObjectIsDroppedAPickedUpOneGoesBackAndAChoiceIsCleared) {
  Choose(kStone);
  PointAt({1.5f, 1.5f});
  Frame();
  EXPECT_TRUE(Tesk::DropWhatIsInHand(world));
  EXPECT_EQ(controller->GetState(), State::viewing);
  EXPECT_FALSE(controller->GetCurrentObject());
  Frame();
  EXPECT_EQ(Placed(), 0) << "nothing placed";

  PlaceStones({{0.5f, 0.5f}});
  controller->SetState(State::editing);
  ClickAt({0.5f, 0.5f});
  ASSERT_TRUE(controller->isEditing);
  PointAt({3.5f, 2.5f});
  Frame();
  EXPECT_TRUE(Tesk::DropWhatIsInHand(world));
  Frame();
  EXPECT_EQ(controller->GetState(), State::editing);
  EXPECT_TRUE(PlacedAt({0.5f, 0.5f})) << "back where it was picked up";
  EXPECT_EQ(Placed(), 1);

  // The box from -0.9 to 1.9 encloses the stone put back at (0.5, 0.5).
  Drag({-0.9f, -0.9f}, {1.9f, 1.9f});
  ASSERT_FALSE(selection->Empty());
  EXPECT_TRUE(Tesk::DropWhatIsInHand(world));
  EXPECT_TRUE(selection->Empty());
  EXPECT_FALSE(Tesk::DropWhatIsInHand(world)) << "nothing left in hand: Escape opens the menu";
}

}  // namespace
