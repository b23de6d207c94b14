/*
 * Asks for a map preview and checks that it arrives only after a frame has run, at the size set in
 * the editor and opaque in each pixel.
 */
#include "editor/map_preview_snapshot.h"

#include <gtest/gtest.h>

#include "tests/map/map_test_world.h"

namespace {

TEST(MapPreview, TheSnapshotComesAfterTheFrameIsDrawnWithFullAlpha) {
  maptest::MapWorld w;
  w.editor().mapPreviewImageWidth = 64;
  w.editor().mapPreviewImageHeight = 32;
  auto& snapshot = w.world->CreateObject("EditorScreen").AddComponent<Tesk::MapPreviewSnapshot>();
  std::shared_ptr<engine::Image> image;
  snapshot.TakeMapPreviewImage([&image](std::shared_ptr<engine::Image> taken) { image = std::move(taken); });
  EXPECT_EQ(image, nullptr);  // always later than the call

  w.Frame();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 64);
  EXPECT_EQ(image->height, 32);
  bool opaque = true;
  // Alpha is the last of each pixel's four bytes: 3, 7, 11 and so on.
  for (size_t i = 3; i < image->rgba.size(); i += 4) opaque = opaque && image->rgba[i] == 255;
  EXPECT_TRUE(opaque);
}

}  // namespace
