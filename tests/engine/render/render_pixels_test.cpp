#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/box_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_source.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

using RenderPixels = OffscreenWorld;

// Left half red, right half green: 8 × 8 pixels, one world unit at 8 pixels per unit.
std::shared_ptr<const Image> HalfAndHalf() {
  // The halves differ only from left to right, so this image reveals a mirrored x axis or a half
  // turn, but not a flip from top to bottom.
  auto image = std::make_shared<Image>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) image->SetPixel(x, y, x < 4 ? kRed : kGreen);
  return image;
}

TEST_F(RenderPixels, MirroredSpriteShowsItsRightSideOnTheLeft) {
  SpriteRenderer& sprite = world.CreateObject("s").AddComponent<SpriteRenderer>();
  sprite.SetSprite(Sprite::FromImage(HalfAndHalf(), 8));
  // The sprite covers pixels 28..35 across and 20..27 up from the bottom.
  world.RunFrame(0.02);
  // Red fills pixels 28..31 and green 32..35. The samples stay clear of the seam and the outer
  // edges, where rounding could pick the neighbour.
  ExpectColor(PixelAt(29, 23), kRed, "left, not mirrored");
  ExpectColor(PixelAt(34, 23), kGreen, "right, not mirrored");
  ExpectColor(PixelAt(26, 23), kBlack, "outside");

  sprite.flipX = true;
  world.RunFrame(0.02);
  ExpectColor(PixelAt(29, 23), kGreen, "left, mirrored");
  ExpectColor(PixelAt(34, 23), kRed, "right, mirrored");

  // A negative x scale mirrors as well, and with flipX the two cancel out.
  sprite.transform().SetLocalScale({-1, 1, 1});
  world.RunFrame(0.02);
  ExpectColor(PixelAt(29, 23), kRed, "left, mirrored twice");
}

TEST_F(RenderPixels, DrawOrderFollowsLayerThenOrderThenDepth) {
  struct Case {
    int redLayer, redOrder;
    float redZ;
    int blueLayer, blueOrder;
    float blueZ;
    Color onTop;
  };
  // Blue is made after red, so on a full tie blue (drawn later) is on top.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, kBlue}, {0, 1, 0, 0, 0, 0, kRed},   {0, 0, 0, 0, 1, 0, kBlue},
      {0, 0, -1, 0, 0, 0, kRed}, {0, 0, 0, 0, 0, -1, kBlue}, {0, 0, -5, 0, 1, 0, kBlue},
      {1, 0, 0, 0, 9, -5, kRed},
  };
  auto redImage = SolidImage(8, 8, kRed), blueImage = SolidImage(8, 8, kBlue);
  SpriteRenderer& red = world.CreateObject("red").AddComponent<SpriteRenderer>();
  red.SetSprite(Sprite::FromImage(redImage, 8));
  SpriteRenderer& blue = world.CreateObject("blue").AddComponent<SpriteRenderer>();
  blue.SetSprite(Sprite::FromImage(blueImage, 8));
  int row = 0;
  for (const Case& c : cases) {
    red.sortingLayer = c.redLayer;
    red.sortingOrder = c.redOrder;
    red.transform().SetPosition({0, 0, c.redZ});
    blue.sortingLayer = c.blueLayer;
    blue.sortingOrder = c.blueOrder;
    blue.transform().SetPosition({0, 0, c.blueZ});
    world.RunFrame(0.02);
    ExpectColor(PixelAt(32, 24), c.onTop, ("case " + std::to_string(row++)).c_str());
  }
  // On a full tie the renderer enabled last is on top, and a renderer that leaves is not drawn.
  red.sortingLayer = blue.sortingLayer = 0;
  red.sortingOrder = blue.sortingOrder = 0;
  red.transform().SetPosition({0, 0, 0});
  blue.transform().SetPosition({0, 0, 0});
  // Enabling again puts red at the end of the tie order, so it now counts as later than blue
  // although it was made first.
  red.SetEnabled(false);
  red.SetEnabled(true);
  world.RunFrame(0.02);
  ExpectColor(PixelAt(32, 24), kRed, "red enabled again, after blue");
  red.SetEnabled(false);
  world.RunFrame(0.02);
  ExpectColor(PixelAt(32, 24), kBlue, "red disabled");
}

TEST_F(RenderPixels, TranslucentBoxBlendsAndTiledTextureRepeats) {
  // A 2 × 1 pixel texture (red, green) tiled 2 × 1 across a 4 × 1 unit box: red, green, red, green.
  auto texture = std::make_shared<Image>(2, 1);
  texture->SetPixel(0, 0, kRed);
  texture->SetPixel(1, 0, kGreen);
  WorldObject& tiled = world.CreateObject("tiled");
  tiled.transform().SetPosition({0, 2, 0});
  tiled.transform().SetLocalScale({4, 1, 1});
  BoxRenderer& box = tiled.AddComponent<BoxRenderer>();
  box.GetMaterial().texture = Sprite::FromImage(texture);
  // Two repeats over 4 units make each repeat 2 units, or 16 pixels, and each texel 8 pixels wide.
  box.GetMaterial().tiling = {2, 1};

  WorldObject& glass = world.CreateObject("glass");
  glass.transform().SetPosition({0, -2, 0});
  BoxRenderer& translucent = glass.AddComponent<BoxRenderer>();
  translucent.SetSharedMaterial(Material::Translucent({0, 0, 1, 0.5f}));
  SpriteRenderer& under = world.CreateObject("under").AddComponent<SpriteRenderer>();
  under.SetSprite(Sprite::FromImage(SolidImage(8, 8, kRed), 8));
  // The sprite is made after the glass but lies farther away, so depth has to put it first in the
  // draw order. Drawn the other way round, opaque red would hide the glass.
  under.transform().SetPosition({0, -2, 1});  // behind the glass

  world.RunFrame(0.02);
  // The tiled box spans pixels 16..47 across, 36..43 up.
  const int xs[] = {18, 26, 34, 42};
  const Color expected[] = {kRed, kGreen, kRed, kGreen};
  for (int i = 0; i < 4; ++i) ExpectColor(PixelAt(xs[i], 40), expected[i], "tile");
  // Half of blue plus the remaining half of red gives (0.5, 0, 0.5).
  ExpectColor(PixelAt(32, 8), {0.5f, 0, 0.5f, 1}, "blue glass over red");
}

// Art drawn much larger than it was made (the dark levels' night around the character is a 512 pixel
// picture shown across the whole view) must not break into blocks a texel wide: a sprite is sampled
// between its texels, while tiles keep exact texels (tested above).
TEST_F(RenderPixels, AMagnifiedSpriteBlendsBetweenItsTexels) {
  auto texture = std::make_shared<Image>(2, 1);
  texture->SetPixel(0, 0, kRed);
  texture->SetPixel(1, 0, kGreen);
  SpriteRenderer& sprite = world.CreateObject("magnified").AddComponent<SpriteRenderer>();
  sprite.SetSprite(Sprite::FromImage(texture, 0.5f));  // 2 texels over 4 units: pixels 16..47 across
  world.RunFrame(0.02);
  const Color between = PixelAt(32, 24);
  EXPECT_NEAR(between.r, 0.5f, 0.2f) << "half way from the red texel's centre to the green one's";
  EXPECT_NEAR(between.g, 0.5f, 0.2f);
  ExpectColor(PixelAt(17, 24), kRed, "the left edge");
  ExpectColor(PixelAt(46, 24), kGreen, "the right edge");
}

TEST_F(RenderPixels, RotatedBoxAndSpriteTurnWithTheirTransform) {
  // A 4 × 0.5 bar turned a quarter turn stands upright; a sprite turned half a turn shows its right side
  // left.
  WorldObject& bar = world.CreateObject("bar");
  bar.transform().SetLocalScale({4, 0.5f, 1});
  // The bar measures 32 x 4 pixels. Upright, it reaches 16 pixels above and below the centre but
  // only 2 to each side, so a point 12 pixels up is covered and one 12 pixels across is not.
  bar.transform().SetEulerAngles({0, 0, 90});
  bar.AddComponent<BoxRenderer>().GetMaterial().color = kBlue;
  WorldObject& s = world.CreateObject("sprite");
  // World x -3 is pixel 8, so the sprite covers pixels 4..11 and its halves meet at 8.
  s.transform().SetPosition({-3, 0, 0});
  s.transform().SetEulerAngles({0, 0, 180});
  s.AddComponent<SpriteRenderer>().SetSprite(Sprite::FromImage(HalfAndHalf(), 8));
  world.RunFrame(0.02);
  ExpectColor(PixelAt(32, 24 + 12), kBlue, "along the turned bar");
  ExpectColor(PixelAt(32 + 12, 24), kBlack, "where the bar lay before turning");
  ExpectColor(PixelAt(5, 23), kGreen, "turned sprite, left");
  ExpectColor(PixelAt(10, 23), kRed, "turned sprite, right");
}

TEST_F(RenderPixels, LineRunsBetweenItsTwoPoints) {
  LineRenderer& line = world.CreateObject("ray").AddComponent<LineRenderer>();
  // The ends fall on pixels 16 and 48 at height 32, and the width of 0.5 units is 4 pixels. Pixel
  // 50 is therefore just past the end, and height 24 is well below the line.
  line.SetPosition(0, {-2, 1, 0});
  line.SetPosition(1, {2, 1, 0});
  line.startWidth = line.endWidth = 0.5f;
  line.startColor = line.endColor = kGreen;
  world.RunFrame(0.02);
  ExpectColor(PixelAt(20, 32), kGreen, "on the line");
  ExpectColor(PixelAt(44, 32), kGreen, "near its end");
  ExpectColor(PixelAt(50, 32), kBlack, "past its end");
  ExpectColor(PixelAt(32, 24), kBlack, "below it");
}

TEST_F(RenderPixels, ScreenCaptureCountsRowsFromTheBottomLeft) {
  // A green box over the bottom-left quarter of the screen: world x -4..0, y -3..0.
  WorldObject& o = world.CreateObject("corner");
  o.transform().SetPosition({-2, -1.5f, 0});
  o.transform().SetLocalScale({4, 3, 1});
  o.AddComponent<BoxRenderer>().GetMaterial().color = kGreen;
  world.RunFrame(0.02);

  const Image all = render().ReadScreenPixels(0, 0, kWidth, kHeight);
  ASSERT_EQ(all.width, kWidth);
  ASSERT_EQ(all.height, kHeight);
  // The capture rectangle is placed from the bottom left, but the rows of the returned image run
  // from the top down, so its last row is the bottom of the screen.
  ExpectColor(all.GetPixel(0, kHeight - 1), kGreen, "image bottom-left");
  ExpectColor(all.GetPixel(0, 0), kBlack, "image top-left");
  ExpectColor(all.GetPixel(kWidth - 1, kHeight - 1), kBlack, "image bottom-right");

  // Image pixel (0, 3) is screen pixel (30, 22), inside the box; image pixel (3, 0) is screen
  // pixel (33, 25), outside it.
  const Image corner = render().ReadScreenPixels(30, 22, 4, 4);  // straddles the box's corner (32, 24)
  ExpectColor(corner.GetPixel(0, 3), kGreen, "inside");
  ExpectColor(corner.GetPixel(3, 0), kBlack, "outside");

  // The image keeps the size asked for, with zeros where there is no screen. Pixel (0, 3) stands
  // for screen (-2, -2) and pixel (3, 0) for screen (1, 1).
  const Image beyond = render().ReadScreenPixels(-2, -2, 4, 4);  // half off the screen
  ExpectColor(beyond.GetPixel(0, 3), {0, 0, 0, 0}, "off screen");
  ExpectColor(beyond.GetPixel(3, 0), kGreen, "on screen");
}

TEST_F(RenderPixels, OverlaysDrawOverTheWorldUntilRemoved) {
  world.CreateObject("s").AddComponent<SpriteRenderer>().SetSprite(
      Sprite::FromImage(SolidImage(8, 8, kRed), 8));
  // The callback draws straight to the backend in screen pixels. Its square is smaller than the
  // red sprite beneath and covers the sampled pixel, so the colour there tells which of the two
  // was drawn last.
  const auto id = render().AddOverlay([](RenderBackend& backend) {
    DrawQuad quad;
    quad.corners[0] = {30, 22};
    quad.corners[1] = {34, 22};
    quad.corners[2] = {34, 26};
    quad.corners[3] = {30, 26};
    quad.color = kGreen;
    quad.axisAligned = true;
    backend.Draw(quad);
  });
  world.RunFrame(0.02);
  ExpectColor(PixelAt(32, 24), kGreen, "overlay on top");
  render().RemoveOverlay(id);
  world.RunFrame(0.02);
  ExpectColor(PixelAt(32, 24), kRed, "overlay removed");
}

TEST_F(RenderPixels, ATornPixelBufferIsReportedOnceAndDrawnWhenWholeAgain) {
  auto image = std::make_shared<Image>(8, 8);
  image->name = "Torn";
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) image->SetPixel(x, y, kRed);
  // 8 x 8 pixels of four bytes need 256; this leaves 255. The sprite shares this image, so the
  // repair further down reaches it without setting the sprite again.
  image->rgba.resize(image->rgba.size() - 1);
  world.CreateObject("s").AddComponent<SpriteRenderer>().SetSprite(Sprite::FromImage(image, 8));

  LogCapture capture;
  for (int i = 0; i < 3; ++i) world.RunFrame(0.02);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1) << "not tried again every frame";
  EXPECT_TRUE(
      capture.Contains(LogLevel::Error,
                       "Texture for image Torn cannot be made: its pixel buffer holds 255 bytes where "
                       "8x8 RGBA pixels need 256"));
  ExpectColor(PixelAt(32, 24), kBlack, "nothing drawn");

  // No reload is requested: the next frame has to notice by itself that the buffer now fits.
  // Remembering the failure for good would keep the sprite invisible.
  image->rgba.push_back(255);  // the last pixel's alpha: the buffer is whole again
  world.RunFrame(0.02);
  ExpectColor(PixelAt(32, 24), kRed, "drawn once whole");
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST(TextureSourceProblem, RefusesNegativeSizesAndShortBuffers) {
  struct Case {
    int width, height;
    size_t bytes;
    const char* problem;
  };
  // A pixel takes four bytes, so 3 x 2 needs 24. The last row has plenty of bytes, yet it is the
  // negative height that must be reported.
  const Case cases[] = {
      {8, 8, 256, ""},
      {8, 8, 300, ""},  // a longer buffer is read only as far as the size reaches
      {0, 0, 0, ""},    // empty: nothing to draw, and nothing to read
      {8, 8, 255, "its pixel buffer holds 255 bytes where 8x8 RGBA pixels need 256"},
      {3, 2, 0, "its pixel buffer holds 0 bytes where 3x2 RGBA pixels need 24"},
      {-1, 4, 0, "its size -1x4 is negative"},
      {4, -1, 64, "its size 4x-1 is negative"},
  };
  for (const Case& c : cases) {
    // The fields are set one by one so that size and buffer can disagree.
    Image image;
    image.width = c.width;
    image.height = c.height;
    image.rgba.resize(c.bytes);
    EXPECT_EQ(TextureSourceProblem(image), c.problem) << c.width << "x" << c.height << ", " << c.bytes;
  }
}

TEST(NullBackendCapture, ReadsTheCameraBackground) {
  World world;
  WorldObject& o = world.CreateObject("cam");
  o.AddComponent<Camera>().backgroundColor = {0, 0, 1, 1};
  world.RunFrame(0.02);
  RenderSystem& render = world.GetSystem<RenderSystem>();
  EXPECT_EQ(render.ScreenWidth(), 1280);
  // The crop starts 256 pixels left of and below the centre, at x 640 - 256 = 384, so all 512
  // columns lie on the screen.
  const Image shot =
      render.ReadScreenPixels(render.ScreenWidth() / 2 - 256, render.ScreenHeight() / 2 - 256, 512, 512);
  ASSERT_EQ(shot.width, 512);
  ExpectColor(shot.GetPixel(511, 511), kBlue, "centre crop");
}

}  // namespace
}  // namespace engine::test
