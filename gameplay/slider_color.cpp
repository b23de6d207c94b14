/*
 * Maps each slider colour to a string literal, so the returned view stays valid; a value outside
 * the four enumerators yields "unknown".
 */
#include "gameplay/slider_color.h"

std::string_view SliderColorName(SliderColor color) {
  switch (color) {
    case SliderColor::whiteSlider:
      return "whiteSlider";
    case SliderColor::redSlider:
      return "redSlider";
    case SliderColor::blueSlider:
      return "blueSlider";
    case SliderColor::purpleSlider:
      return "purpleSlider";
  }
  return "unknown";
}
