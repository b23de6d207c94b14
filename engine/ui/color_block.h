#pragma once
// The tints of a selectable element (button, toggle, slider, text input) in its four looks.

#include "engine/core/field_codec.h"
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
  static bool Read(const Json& j, ColorBlock& out) {
    if (!j.is_object()) return false;
    const char* keys[] = {"normal", "highlighted", "pressed", "disabled"};
    ColorBlock read = out;
    Color* slots[] = {&read.normalColor, &read.highlightedColor, &read.pressedColor, &read.disabledColor};
    for (int i = 0; i < 4; ++i) {
      auto it = j.find(keys[i]);
      if (it != j.end() && !FieldCodec<Color>::Read(*it, *slots[i])) return false;
    }
    out = read;
    return true;
  }
  static Json Write(const ColorBlock& v) {
    return Json{{"normal", FieldCodec<Color>::Write(v.normalColor)},
                {"highlighted", FieldCodec<Color>::Write(v.highlightedColor)},
                {"pressed", FieldCodec<Color>::Write(v.pressedColor)},
                {"disabled", FieldCodec<Color>::Write(v.disabledColor)}};
  }
};

}  // namespace engine
