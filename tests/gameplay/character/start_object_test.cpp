/*
 * Checks that a level's start object marks the right spot for its character. The start is placed,
 * its named marker is read and the start destroyed, and the character is then spawned at the
 * marker's position, where it should already be standing on the floor.
 */
#include "editor/obstruction2d.h"
#include "tests/gameplay/character/character_course.h"

namespace {

class StartObject : public CharacterCourse {};

TEST_F(StartObject, ItsMarkerPutsTheCharacterOnTheFloorUnderItsFootprint) {
  const struct {
    const char* start;
    const char* marker;
    const char* character;
  } cases[] = {
      {"Start/Pyrok", "Levelstart_Pyrok", "Characters/Pyrok"},
      {"Start/Vodrin", "Levelstart_Vodrin", "Characters/Vodrin"},
  };
  Floor(-4, 4, -2);  // top at -1.5: the bottom of a 1x2 footprint whose centre is at -0.5
  float x = -3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    engine::WorldObject& start = world.Instantiate(Template(c.start), {x, -0.5f, 0});
    const auto& footprint = ComponentOf<Tesk::Obstruction2D>(start);
    EXPECT_EQ(footprint.GetDimensions(), engine::Vec2(1, 2));
    engine::WorldObject* marker = world.FindObjectByName(c.marker);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform().Parent(), &start);
    // Copied by value, because the marker is a child of the start and goes away with it.
    const engine::Vec3 at = marker->transform().Position();
    world.Destroy(start);
    RunFrames(1);

    engine::WorldObject& character = Spawn(c.character, at);
    RunFrames(1);
    const float startY = Y(character);
    RunFrames(20);
    EXPECT_NEAR(Y(character), -1.5f + kFeetBelowOrigin, 0.03f);
    // The resting height alone would also pass after a fall, so the distance dropped is bounded as
    // well.
    EXPECT_LT(startY - Y(character), 0.05f) << "placed on the floor, not dropped onto it";
    EXPECT_EQ(X(character), x);
    // Gives the second character its own place, at 0, still over the floor.
    x += 3;
  }
}

}  // namespace
