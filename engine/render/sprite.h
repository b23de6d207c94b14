#pragma once
// A sprite: an image shown at a size in world units. Named after its asset (the file name without
// extension), so code can pick variants by name ("lurd", "n"). Templates refer to sprites by resource
// path ("Art/Stone/lurd"); the image is loaded from the world's resource store when first needed.
//
// A sprite is a reference to shared, immutable sprite data: templates are cloned into thousands of
// objects, each holding a list of sprite variants, and a copy then costs one reference count instead of
// two strings, and every copy shares the image once it is loaded.

#include <memory>
#include <string>

#include "engine/core/field_codec_fwd.h"
#include "engine/core/image.h"
#include "engine/core/math.h"

namespace engine {

class ResourceStore;

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;

  Sprite() = default;
  /// A sprite of the PNG at resource path `path` (loaded lazily through the world's store).
  explicit Sprite(std::string path, float pixelsPerUnit = kDefaultPixelsPerUnit);
  /// A sprite of an image in memory; its name is the image's name unless `name` is given.
  static Sprite FromImage(std::shared_ptr<const Image> image, float pixelsPerUnit = kDefaultPixelsPerUnit,
                          std::string name = {});

  /// True when the sprite refers to nothing (no path and no image).
  bool Empty() const { return !_data || (_data->path.empty() && !_data->image); }
  const std::string& Name() const { return _data ? _data->name : NoText(); }
  const std::string& Path() const { return _data ? _data->path : NoText(); }
  float PixelsPerUnit() const { return _data ? _data->pixelsPerUnit : kDefaultPixelsPerUnit; }
  /// Fixes the size in world units instead of deriving it from the image and pixels per unit.
  void SetSize(Vec2 worldSize);
  /// Size in world units: the fixed size, or image pixels / pixels per unit (1 × 1 before the image loads).
  Vec2 Size() const;

  /// The image, loading it from `store` on first use (nullptr when missing; logged once).
  const std::shared_ptr<const Image>& Resolve(ResourceStore* store) const;

  bool operator==(const Sprite& other) const;

 private:
  struct Data {
    std::string path;
    std::string name;
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    Vec2 size{0, 0};
    // The loaded image is a cache, not part of the value: filling it changes no copy's meaning.
    mutable std::shared_ptr<const Image> image;
    mutable bool loadTried = false;
  };
  friend struct FieldCodec<Sprite>;
  static const std::string& NoText();
  static const std::shared_ptr<const Image>& NoImage();

  std::shared_ptr<const Data> _data;
};

/// Sprites in templates: a resource path string ("Art/Stone/lurd"), or
/// {"path": "...", "pixelsPerUnit": 100, "size": [w, h]}; null or "" for no sprite.
template <>
struct FieldCodec<Sprite> {
  static constexpr const char* kTypeName = "sprite (resource path)";
  static bool Read(const Json& j, Sprite& out);
  static Json Write(const Sprite& v);
};

}  // namespace engine
