/*
 * Converts between RGBA pixels and PNG bytes held in memory, with SDL_image doing the format work.
 * Encoding wraps the pixels in a surface and gathers the output through a stream that appends to a
 * string. Decoding converts the loaded picture to RGBA32 and copies it out. Failures return an
 * empty result with the reason in `error`.
 */
#include "engine/core/png_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

// An output stream of SDL's that appends to a string.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::string*>(stream->hidden.unknown.data1);
  out->append(static_cast<const char*>(data), size * count);
  // SDL counts objects here, not bytes; a smaller number would read as a failed write.
  return count;
}

int CloseStringStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

}  // namespace

std::optional<std::string> EncodePng(const Image& image, std::string& error) {
  if (image.Empty()) {
    error = "the picture is empty";
    return std::nullopt;
  }
  // The surface borrows the image's pixels, so `image` must outlive it and freeing it leaves them
  // intact.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                         32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return std::nullopt;
  }
  std::string bytes;
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) {
    SDL_FreeSurface(surface);
    error = SDL_GetError();
    return std::nullopt;
  }
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &bytes;
  stream->write = &AppendToString;
  stream->close = &CloseStringStream;
  // With freedst set, SDL_image closes the stream, and CloseStringStream frees it; freeing it here
  // too would be a double free.
  const bool saved = IMG_SavePNG_RW(surface, stream, /*freedst=*/1) == 0;
  SDL_FreeSurface(surface);
  if (!saved || bytes.empty()) {
    error = IMG_GetError();
    return std::nullopt;
  }
  return bytes;
}

std::shared_ptr<Image> DecodePng(std::string_view bytes, std::string& error) {
  // The stream takes its size as an int, which a larger count would overflow.
  if (bytes.size() > static_cast<size_t>(SDL_MAX_SINT32)) {
    error = "the picture is too large";
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = stream ? IMG_LoadTyped_RW(stream, /*freesrc=*/1, "PNG") : nullptr;
  if (!loaded) {
    error = IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = SDL_GetError();
    return nullptr;
  }
  auto image = std::make_shared<Image>(rgba->w, rgba->h);
  const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  // SDL may pad rows, making pitch exceed width * 4, while the image is tightly packed.
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(rows + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch), rowBytes,
                image->rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * rowBytes));
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
