#pragma once
// How a box or sprite surface is coloured: a colour, an optional texture repeated `tiling` times
// across the surface, and whether it blends translucently. Renderers share a material by pointer
// until one asks for its own copy (Renderer::GetMaterial).

#include <memory>
#include <string>

#include "engine/core/field_codec_fwd.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

struct Material {
  std::string name;
  Color color{1, 1, 1, 1};
  /// Optional texture (its image); empty draws the flat colour.
  Sprite texture;
  /// Texture repeats across the surface in x and y.
  Vec2 tiling{1, 1};
  /// Blend with what is behind using the colour's alpha; opaque materials ignore alpha.
  bool translucent = false;

  /// A translucent flat-colour material (highlight and indicator boxes).
  static std::shared_ptr<Material> Translucent(Color color);
};

/// Materials in templates: {"color": [r,g,b,a], "texture": "Art/Grid/cell", "tiling": [x, y],
/// "translucent": true, "name": "..."}; every key optional. Each template component gets its own
/// material, shared by every object instantiated from that template.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
  static constexpr const char* kTypeName = "material";
  static bool Read(const Json& j, std::shared_ptr<Material>& out);
  static Json Write(const std::shared_ptr<Material>& v);
};

}  // namespace engine
