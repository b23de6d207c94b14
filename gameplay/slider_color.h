#pragma once
// Pairs a slider with the mirror it turns.

#include <string_view>

enum class SliderColor : int { whiteSlider = 0, redSlider = 1, blueSlider = 2, purpleSlider = 3 };

/// The enumerator's own name ("redSlider"), as the slider's warning prints it.
std::string_view SliderColorName(SliderColor color);
