/*
 * Traces beams from placed light sources through walls and mirrors and checks where each segment
 * starts, ends and points. A source holds its first segment, and each segment links to the one it
 * reflects into, so a beam is a chain that the tests walk by index. Beams react over frames, so a
 * test places or moves objects, runs some frames and then reads the chain. A wall's near face
 * gives the expected end: half its size short of its centre.
 */
#include "gameplay/light_ray.h"

#include "gameplay/light_ray_generator_controller.h"
#include "tests/gameplay/elements/element_world.h"

namespace {

using engine::Vec3;

class LightRayTest : public ElementWorld {
 protected:
  // Counts segments in the whole world, so it also finds ones that are no longer linked to a
  // source, which SegmentAt would miss.
  std::vector<LightRay*> Segments() const { return world.FindObjectsOfType<LightRay>(); }

  /// The segment at `index` of the beam of the source at `source`, or nullptr.
  static LightRay* SegmentAt(engine::WorldObject& source, int index) {
    // The source must carry the controller, since the result is used unchecked. A chain shorter
    // than `index` ends the walk early with nullptr.
    LightRay* ray = source.GetComponent<LightRayGeneratorController>()->_myLightRay.Get();
    for (int i = 0; i < index && ray; ++i) ray = ray->_myLightRayMngr.Get();
    return ray;
  }

  static void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.02f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.02f) << what;
    EXPECT_NEAR(actual.z, expected.z, 0.02f) << what;
  }
};

TEST_F(LightRayTest, ASourceShinesAlongOrAgainstItsRightVector) {
  const struct {
    const char* source;
    float zDegrees;
    Vec3 end;
  } cases[] = {
      {"Light/LightSourceRight", 0, {4.5f, 0, LightRay::kLineZ}},
      {"Light/LightSourceLeft", 0, {-4.5f, 0, LightRay::kLineZ}},
      {"Light/LightSourceRight", 90, {0, 4.5f, LightRay::kLineZ}},
  };
  // Each wall is 1 thick along the beam and centred 5 away, so a beam from the origin ends at 5 -
  // 0.5 = 4.5.
  Wall({5, 0, 0}, {1, 3});
  Wall({-5, 0, 0}, {1, 3});
  Wall({0, 5, 0}, {3, 1});
  for (const auto& c : cases) {
    engine::WorldObject& source = Place(c.source, {0, 0, 0}, c.zDegrees);
    RunFrames(2);
    LightRay* ray = SegmentAt(source, 0);
    ASSERT_NE(ray, nullptr) << c.source;
    ExpectNear(ray->originPoint, {0, 0, LightRay::kLineZ}, c.source);
    ExpectNear(ray->endPoint, c.end, c.source);
    // The drawn line and the glow must agree with the computed end, or the player would see a
    // different beam.
    ExpectNear(ray->_myLineRenderer->GetPosition(1), c.end, "line end");
    ExpectNear(ray->endPointShine->Position(), c.end, "end glow");
    EXPECT_EQ(ray->_myLightRayMngr.Get(), nullptr);
    // The next case shines from the same spot, so the old source has to be gone first.
    world.Destroy(source);
    RunFrames(1);
  }
}

TEST_F(LightRayTest, KeepsItsLastEndsWhenItHitsNothing) {
  engine::WorldObject& wall = Wall({5, 0, 0}, {1, 3});
  engine::WorldObject& source = Place("Light/LightSourceRight", {0, 0, 0});
  RunFrames(2);
  world.Destroy(wall);
  RunFrames(3);
  ExpectNear(SegmentAt(source, 0)->endPoint, {4.5f, 0, LightRay::kLineZ}, "end");
}

// A beam along +x onto a fixed mirror at 45 degrees, with walls above, below and behind the mirror.
TEST_F(LightRayTest, AMirrorTurnsTheBeamAtARightAngleAndFollowsItsTurnsAndMoves) {
  Wall({5, 6, 0}, {3, 1});
  Wall({5, -6, 0}, {3, 1});
  Wall({12, 0, 0}, {1, 3});
  engine::WorldObject& mirror = Place("Light/MirrorRising", {5, 0, 0});
  engine::WorldObject& source = Place("Light/LightSourceRight", {0, 0, 0});
  RunFrames(4);

  ASSERT_EQ(Segments().size(), 2u) << "one segment to the mirror, one from it to the wall";
  LightRay* reflected = SegmentAt(source, 1);
  ASSERT_NE(reflected, nullptr);
  ExpectNear(reflected->dirVec, {0, 1, 0}, "turned up by 90 degrees");
  EXPECT_NEAR(reflected->endPoint.y, 5.5f, 0.02f);
  // The tight tolerance shows that the reflection starts exactly where the incoming segment ends.
  EXPECT_NEAR(reflected->originPoint.x, SegmentAt(source, 0)->endPoint.x, 1e-4f);

  // Turned as a slider turns it: the plank lies at 135 degrees and the beam goes down.
  mirror.transform().SetEulerAngles({0, 0, 90});
  RunFrames(3);
  // The same object must still be there: a turn updates the segment in place instead of replacing
  // it.
  ASSERT_EQ(SegmentAt(source, 1), reflected);
  ExpectNear(reflected->dirVec, {0, -1, 0}, "turned down");
  EXPECT_NEAR(reflected->endPoint.y, -5.5f, 0.02f);

  // With the mirror out of the path the reflected segment must go, and the first one reaches the
  // wall behind: 12 - 0.5 = 11.5.
  mirror.transform().SetPosition({5, 20, 0});
  RunFrames(2);
  EXPECT_EQ(Segments().size(), 1u);
  EXPECT_NEAR(SegmentAt(source, 0)->endPoint.x, 11.5f, 0.02f);
}

TEST_F(LightRayTest, ABeamBetweenFacingMirrorsStopsGrowingAtTheSegmentBound) {
  // The third argument makes these walls mirrors. They are 0.2 thick, so their facing sides lie at
  // 6 - 0.1 = 5.9 and -5.9.
  Wall({6, 0, 0}, {0.2f, 4}, "Mirror");
  Wall({-6, 0, 0}, {0.2f, 4}, "Mirror");
  engine::WorldObject& source = Place("Light/LightSourceRight", {0, 0, 0});
  RunFrames(3 * LightRay::kMaxSegments);
  EXPECT_EQ(Segments().size(), static_cast<size_t>(LightRay::kMaxSegments));
  // Each reflected segment leaves its own mirror and ends on the other one.
  EXPECT_NEAR(SegmentAt(source, 1)->endPoint.x, -5.9f, 0.02f);
  EXPECT_NEAR(SegmentAt(source, 2)->endPoint.x, 5.9f, 0.02f);
  // More frames at the bound must neither add nor drop segments.
  RunFrames(20);
  EXPECT_EQ(Segments().size(), static_cast<size_t>(LightRay::kMaxSegments));
}

}  // namespace
