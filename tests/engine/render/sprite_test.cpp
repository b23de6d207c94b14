/*
 * Checks how sprites get their name, size and image, and how they are read from and written to
 * JSON. A sprite is made from a path and can give its name before anything is loaded; Resolve then
 * fetches the image through a resource store. Copies share what was loaded, so a load through one
 * is seen by the others, while SetSize affects only the sprite it is called on. Tests that load
 * images read them from the source content folder.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/resource_store.h"
#include "engine/render/render_components.h"

namespace engine {
namespace {

// The map's smart stone blocks pick their art by these names.
TEST(Sprite, EveryStoneVariantLoadsByItsOpenSides) {
  ResourceStore store(std::filesystem::path(CONFLUENCE_SOURCE_CONTENT_DIR) / "Resources");
  // These are the 16 subsets of four letters, with "n" for the empty one. The order of letters is
  // part of the file name: "ld" is found, "dl" is not in the list.
  const char* variants[] = {"lurd", "urd", "lrd", "lud", "lur", "rd", "ud", "ur",
                            "ld",   "lr",  "lu",  "d",   "r",   "u",  "l",  "n"};
  for (const char* v : variants) {
    const Sprite s(std::string("Art/Stone/") + v);
    EXPECT_EQ(s.Name(), v);
    const auto& image = s.Resolve(&store);
    ASSERT_TRUE(image) << v;
    // Without an explicit size, 100 image pixels make one world unit, so a 100 pixel wide image is
    // 1 unit wide.
    EXPECT_EQ(s.Size(), Vec2(image->width / 100.f, image->height / 100.f)) << v;
  }
}

TEST(Sprite, ReadsPathsAndSizesFromTemplatesAndWritesThemBack) {
  Sprite s;
  ASSERT_TRUE(FieldCodec<Sprite>::Read(Json("Art/Stone/lud"), s));
  EXPECT_EQ(s.Name(), "lud");
  EXPECT_EQ(FieldCodec<Sprite>::Write(s), Json("Art/Stone/lud"));

  ASSERT_TRUE(FieldCodec<Sprite>::Read(Json::parse(R"({"path": "Art/Blocks/Crate", "size": [2, 1]})"), s));
  EXPECT_EQ(s.Size(), Vec2(2, 1));
  Sprite back;
  // An explicit size cannot be held by a bare path string, so writing has to keep it as well or it
  // would be lost on the way back.
  ASSERT_TRUE(FieldCodec<Sprite>::Read(FieldCodec<Sprite>::Write(s), back));
  EXPECT_EQ(back.Size(), Vec2(2, 1));

  std::vector<Sprite> list;
  ASSERT_TRUE(
      FieldCodec<std::vector<Sprite>>::Read(Json::parse(R"(["Art/Stone/lurd", "Art/Stone/n"])"), list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].Name(), "n");
}

// Copies share their data: a copy's change of size stays its own, a load shows in every copy.
TEST(Sprite, CopiesShareTheImageButNotAChangeOfSize) {
  ResourceStore store(std::filesystem::path(CONFLUENCE_SOURCE_CONTENT_DIR) / "Resources");
  const Sprite original("Art/Stone/lurd");
  Sprite resized = original;
  const Sprite copy = original;
  resized.SetSize({3, 2});
  EXPECT_EQ(resized.Size(), Vec2(3, 2));
  EXPECT_EQ(original.Size(), Vec2(1, 1));
  EXPECT_EQ(resized.Name(), "lurd");

  ASSERT_TRUE(original.Resolve(&store));
  // No store is passed, so nothing can be loaded here: the copy must already hold the image that
  // was loaded through the original.
  EXPECT_EQ(copy.Resolve(nullptr), original.Resolve(nullptr));
  EXPECT_EQ(copy, original);
  EXPECT_NE(Sprite("Art/Stone/n"), original);
  EXPECT_TRUE(Sprite().Empty());
  EXPECT_EQ(Sprite().Name(), "");
}

TEST(Sprite, MissingImageIsReportedOnceAndDrawsNothing) {
  ResourceStore store(std::filesystem::path(CONFLUENCE_SOURCE_CONTENT_DIR) / "Resources");
  LogCapture capture;
  // These are built separately and are not copies of each other, so a single warning means that a
  // missing image is remembered by path, not by sprite.
  const Sprite a("Art/Nowhere/ghost"), b("Art/Nowhere/ghost");
  EXPECT_FALSE(a.Resolve(&store));
  EXPECT_FALSE(b.Resolve(&store));
  EXPECT_EQ(capture.Entries().size(), 1u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Sprite image not found: Art/Nowhere/ghost"));
}

}  // namespace
}  // namespace engine
