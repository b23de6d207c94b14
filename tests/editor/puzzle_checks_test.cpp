// The puzzle checks of the save dialog, each on the smallest map that breaks it, next to a map that passes.

#include "editor/puzzle_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/placed_object.h"
#include "tests/editor/editor_test_world.h"

namespace {

using Tesk::PuzzlePiece;

// A 20 x 10 grid centred on the origin.
constexpr engine::Rect kGrid{-10, -5, 20, 10};

// The base map that the cases alter. Each part has its partner: Lever_Red has Door_Red to move and
// Door_Red_Active as the open pose, Slider_White has SliderMirror_White, each character has a
// start and a gate, and every place lies within kGrid. Breaking a link here would add a second
// warning to the cases below.
std::vector<PuzzlePiece> Playable() {
  return {{"Start_Pyrok", {-8, 0}},      {"Start_Vodrin", {-7, 0}},       {"Gate_Red", {8, 0}},
          {"Gate_Blue", {7, 0}},         {"Lever_Red", {0, -4}},          {"Door_Red", {3, 0}},
          {"Door_Red_Active", {3, 3}},   {"Diamonds_RedDiamond", {0, 2}}, {"Slider_White", {0, -2}},
          {"SliderMirror_White", {4, 2}}};
}

// Takes the list by value, so the caller's stays whole, and removes all pieces of that name, not
// just the first.
std::vector<PuzzlePiece> Without(std::vector<PuzzlePiece> pieces, const std::string& name) {
  std::erase_if(pieces, [&](const PuzzlePiece& p) { return p.name == name; });
  return pieces;
}
// Appends and never replaces: a name already in the list is then there twice, which the case of
// two starts uses.
std::vector<PuzzlePiece> With(std::vector<PuzzlePiece> pieces, PuzzlePiece extra) {
  pieces.push_back(std::move(extra));
  return pieces;
}

TEST(PuzzleChecks, APlayableMapHasNoWarnings) {
  EXPECT_TRUE(Tesk::CheckPuzzle(Playable(), kGrid).empty());
}

TEST(PuzzleChecks, EachBrokenRuleGivesItsOneWarning) {
  struct Case {
    const char* rule;
    std::vector<PuzzlePiece> pieces;
    std::string warning;
  };
  // Some cases need two changes to break just one rule. Platform_Blue brings the marker
  // Door_Blue_Active, or the missing marker would warn too; Start_Pyrok is taken out before it
  // goes back in at y -5.5, or there would be two starts. The grid ends at x 10 and y -5, so 10.5
  // and -5.5 are just outside.
  const Case cases[] = {
      {"no start", Without(Playable(), "Start_Vodrin"), "Vodrin has no start object (Start_Vodrin)"},
      {"two starts", With(Playable(), {"Start_Pyrok", {-6, 0}}), "Pyrok has 2 start objects; keep one"},
      {"no gate", Without(Playable(), "Gate_Blue"), "Vodrin's exit gate is missing (Gate_Blue)"},
      {"switch without block", With(Playable(), {"Pushover_Green", {1, -4}}),
       "Pushover_Green drives nothing: no door or platform of key Green"},
      {"block without switch",
       With(With(Playable(), {"Platform_Blue", {0, 1}}), {"Door_Blue_Active", {0, 2}}),
       "Platform_Blue never opens: no lever or pushover of key Blue"},
      {"block without marker", Without(Playable(), "Door_Red_Active"),
       "Door_Red has no open-pose marker (Door_Red_Active)"},
      {"two blocks of one key", With(Playable(), {"Platform_Red", {5, 1}}),
       "key Red has 2 doors and platforms (Door_Red, Platform_Red); a level moves one block per key"},
      {"slider without mirror", With(Playable(), {"Slider_Blue", {0, -3}}),
       "Slider_Blue turns nothing: no SliderMirror_Blue"},
      {"diamond outside", With(Playable(), {"Diamonds_BlueDiamond", {10.5f, 0}}),
       "Diamonds_BlueDiamond at (10.5, 0) stands outside the grid"},
      {"start outside", With(Without(Playable(), "Start_Pyrok"), {"Start_Pyrok", {0, -5.5f}}),
       "Start_Pyrok at (0, -5.5) stands outside the grid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // Compares the full list, so an extra warning fails the case as surely as a missing one.
    EXPECT_EQ(Tesk::CheckPuzzle(c.pieces, kGrid), std::vector<std::string>{c.warning});
  }
}

TEST(PuzzleChecks, ObjectsThatNeedNoGridPlaceAndRepeatedNamesWarnOnce) {
  // A stone block may stand beyond the edge; two unlinked levers of one key are one warning.
  std::vector<PuzzlePiece> pieces = With(Playable(), {"Blocks_StoneBlock", {30, 30}});
  pieces = With(With(pieces, {"Lever_Yellow", {1, 1}}), {"Lever_Yellow", {2, 1}});
  EXPECT_EQ(Tesk::CheckPuzzle(pieces, kGrid),
            std::vector<std::string>{"Lever_Yellow drives nothing: no door or platform of key Yellow"});
}

TEST(PuzzleChecks, AnEmptyMapMissesItsStartsAndGates) {
  // Two starts and two gates; the rules on switches, blocks, sliders and diamonds have no piece to
  // warn about.
  EXPECT_EQ(Tesk::CheckPuzzle({}, kGrid).size(), 4u);
}

}  // namespace

namespace {

// Runs the checks through the overload that reads the pieces from a live world instead of a given
// list.
class PuzzleChecksOfTheMap : public EditorWorld {};

// Diamonds rename themselves after their place once made; the checks still know them for diamonds.
TEST_F(PuzzleChecksOfTheMap, ADiamondThatRenamedItselfIsStillCheckedAsADiamond) {
  const Tesk::PlaceableTemplate diamond = Tesk::FindPlaceableTemplate(world, "Diamonds_BlueDiamond");
  ASSERT_TRUE(diamond.objectTemplate);
  engine::WorldObject& placed =
      Tesk::CreatePlaceable(world, diamond, {7.5f, 0.5f, 0}, engine::Quat(1, 0, 0, 0));
  placed.transform().SetParent(&root(), true);
  Frame(3);
  ASSERT_NE(placed.Name(), "Diamonds_BlueDiamond") << "the premise: it has renamed itself";
  // The test lays down no starts or gates, so other warnings can be in the list; it is searched
  // for the diamond's instead of compared whole.
  const std::vector<std::string> warnings = Tesk::CheckPuzzle(world);
  EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                      "Diamonds_BlueDiamond at (7.5, 0.5) stands outside the grid"),
            warnings.end());
}

}  // namespace
