#pragma once
// A sprite: an image shown at a size in world units. Named after its asset (the file name without
// extension), so code can pick variants by name ("lurd", "n"). Templates refer to sprites by resource
// path ("Art/Stone/lurd"); the image is loaded from the world's resource store when first needed.

#include <memory>
#include <string>

#include "engine/core/field_codec.h"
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
  bool Empty() const { return _path.empty() && !_image; }
  const std::string& Name() const { return _name; }
  const std::string& Path() const { return _path; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  /// Fixes the size in world units instead of deriving it from the image and pixels per unit.
  void SetSize(Vec2 worldSize) { _size = worldSize; }
  /// Size in world units: the fixed size, or image pixels / pixels per unit (1 × 1 before the image loads).
  Vec2 Size() const;

  /// The image, loading it from `store` on first use (nullptr when missing; logged once).
  const std::shared_ptr<const Image>& Resolve(ResourceStore* store) const;

  bool operator==(const Sprite& other) const { return _path == other._path && _image == other._image; }

 private:
  friend struct FieldCodec<Sprite>;
  std::string _path;
  std::string _name;
  float _pixelsPerUnit = kDefaultPixelsPerUnit;
  Vec2 _size{0, 0};
  mutable std::shared_ptr<const Image> _image;
  mutable bool _loadTried = false;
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
