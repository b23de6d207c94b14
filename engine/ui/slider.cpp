/*
 * Keeps the slider's value valid by sending value, range and rounding changes through Set, which
 * clamps, stores and notifies only on a difference.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Clamp(float v) const {
  // The limits may be given in reverse, but std::clamp needs them ordered.
  float lo = std::min(_min, _max), hi = std::max(_min, _max);
  v = std::clamp(v, lo, hi);
  // A range holding no whole number keeps the clamped value.
  if (_whole && std::ceil(lo) <= std::floor(hi)) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
  return v;
}

void Slider::Set(float v, bool notify) {
  if (std::isnan(v)) return;
  float next = Clamp(v);
  if (next == _value) return;
  _value = next;
  if (notify) onValueChanged.Raise(_value);
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero.
  if (_max == _min) return 0;
  return std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
  if (std::isnan(t)) return;
  SetValue(_min + (_max - _min) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetMinValue(float v) {
  if (std::isnan(v)) return;
  _min = v;
  Set(_value, true);
}

void Slider::SetMaxValue(float v) {
  if (std::isnan(v)) return;
  _max = v;
  Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
  _whole = whole;
  Set(_value, true);
}

}  // namespace engine
