/*
 * Converts a layer mask to and from a JSON array of layer names, bit n standing for layer n.
 */
#include "engine/physics/layer_mask.h"

#include "engine/core/field_codec.h"

namespace engine {

bool FieldCodec<LayerMask>::Read(const Json& j, LayerMask& out) {
  if (!j.is_array()) return false;
  LayerMask mask;
  for (const Json& name : j) {
    if (!name.is_string()) return false;
    const int layer = LayerTable::Global().Ensure(name.get<std::string>());
    if (layer < 0) return false;
    mask.value |= 1u << layer;
  }
  // Assigned only after every name has resolved, so a failed read leaves the caller's mask as it
  // was.
  out = mask;
  return true;
}

Json FieldCodec<LayerMask>::Write(const LayerMask& v) {
  Json names = Json::array();
  for (int layer = 0; layer < LayerTable::kCount; ++layer)
    if (v.Contains(layer)) names.push_back(LayerTable::Global().LayerToName(layer));
  return names;
}

}  // namespace engine
