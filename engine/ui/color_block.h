#pragma once
// The tints of a selectable element (button, toggle, slider, text input) in its four looks.

#include "engine/core/field_codec_fwd.h"
#include "engine/core/math.h"

namespace engine {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  bool operator==(const ColorBlock&) const = default;
};

/// In templates: {"normal": [r,g,b,a], "highlighted": [...], "pressed": [...], "disabled": [...]},
/// each key optional.
template <>
struct FieldCodec<ColorBlock> {
  static constexpr const char* kTypeName = "colour set";
  static bool Read(const Json& j, ColorBlock& out);
  static Json Write(const ColorBlock& v);
};

}  // namespace engine
