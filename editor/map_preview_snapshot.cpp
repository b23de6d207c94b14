/*
 * Captures the middle of the drawn screen: the public call creates an image of the configured size
 * and starts a routine, which waits for the end of the frame, copies the pixels and passes the
 * image to the callback.
 */
#include "editor/map_preview_snapshot.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "map/map_editor_settings.h"

namespace Tesk {

void MapPreviewSnapshot::TakeMapPreviewImage(TextureCallback textureCallback) {
  const MapEditorSettings& settings = MapEditorSettings::Of(GetWorld());
  auto image = std::make_shared<engine::Image>(settings.mapPreviewImageWidth, settings.mapPreviewImageHeight);
  StartRoutine(TakeMapPreviewImageRoutine(std::move(textureCallback), std::move(image)));
}

// Both parameters are taken by value because the routine outlives its caller; references could
// dangle after the wait.
engine::Routine MapPreviewSnapshot::TakeMapPreviewImageRoutine(TextureCallback textureCallback,
                                                               std::shared_ptr<engine::Image> image) {
  co_await engine::EndOfFrame();
  engine::RenderSystem& render = GetWorld().GetSystem<engine::RenderSystem>();
  // A 1920 wide screen and a 512 wide image give 960 - 256 = 704.
  const int x = render.ScreenWidth() / 2 - image->width / 2;
  const int y = render.ScreenHeight() / 2 - image->height / 2;
  engine::Image pixels = render.ReadScreenPixels(x, y, image->width, image->height);
  // Pixels of another size are not taken over; the callback still receives the image at its
  // requested size.
  if (pixels.width == image->width && pixels.height == image->height) image->rgba = std::move(pixels.rgba);
  for (size_t i = 3; i < image->rgba.size(); i += 4) image->rgba[i] = 255;
  if (textureCallback) textureCallback(std::move(image));
}

}  // namespace Tesk
