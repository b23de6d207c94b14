/*
 * Converts a colour set to and from a JSON object with one entry per look, leaving each colour to
 * the Color codec; writing emits all four keys, though reading accepts fewer.
 */
#include "engine/ui/color_block.h"

#include "engine/core/field_codec.h"

namespace engine {

bool FieldCodec<ColorBlock>::Read(const Json& j, ColorBlock& out) {
  if (!j.is_object()) return false;
  const char* keys[] = {"normal", "highlighted", "pressed", "disabled"};
  // Reading into a copy keeps `out` unchanged if a later colour fails; starting from `out` lets
  // absent keys keep their present colours.
  ColorBlock read = out;
  // Slots pair with keys by index, so both arrays must keep the same order.
  Color* slots[] = {&read.normalColor, &read.highlightedColor, &read.pressedColor, &read.disabledColor};
  for (int i = 0; i < 4; ++i) {
    auto it = j.find(keys[i]);
    if (it != j.end() && !FieldCodec<Color>::Read(*it, *slots[i])) return false;
  }
  out = read;
  return true;
}

Json FieldCodec<ColorBlock>::Write(const ColorBlock& v) {
  return Json{{"normal", FieldCodec<Color>::Write(v.normalColor)},
              {"highlighted", FieldCodec<Color>::Write(v.highlightedColor)},
              {"pressed", FieldCodec<Color>::Write(v.pressedColor)},
              {"disabled", FieldCodec<Color>::Write(v.disabledColor)}};
}

}  // namespace engine
