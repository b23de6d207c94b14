#pragma once
// A set of layers, as casts and sensors take it. Templates give it as an array of layer names
// (["Default", "Player"]); a name that has no layer yet is given one, as an object's "layer" is.

#include <cstdint>

#include "engine/core/field_codec_fwd.h"
#include "engine/core/layers.h"

namespace engine {

struct LayerMask {
  uint32_t value = 0;

  bool Contains(int layer) const { return layer >= 0 && layer < LayerTable::kCount && (value >> layer) & 1u; }
  bool operator==(const LayerMask&) const = default;
};

template <>
struct FieldCodec<LayerMask> {
  static constexpr const char* kTypeName = "array of layer names";
  static bool Read(const Json& j, LayerMask& out);
  static Json Write(const LayerMask& v);
};

}  // namespace engine
