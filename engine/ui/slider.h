#pragma once
// A horizontal slider between minValue and maxValue. The value is always inside the range (and a whole
// number with wholeNumbers); onValueChanged(value) is raised whenever it really changes.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Slider : public Selectable {
 public:
  Event<float> onValueChanged;
  /// Colours of the track and of its filled part (left of the handle).
  Color trackColor{0.25f, 0.25f, 0.3f, 1};
  Color fillColor{0.35f, 0.6f, 0.95f, 1};

  float Value() const { return _value; }
  /// Clamps into the range and rounds with wholeNumbers; NaN is ignored.
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  /// 0 at minValue, 1 at maxValue (0 when the range is empty).
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  bool WholeNumbers() const { return _whole; }
  /// Changing the range or the rounding re-applies them to the value (raising onValueChanged if it moves).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool whole);

 private:
  friend void RegisterUiComponents();
  void Set(float v, bool notify);
  float Clamp(float v) const;

  float _min = 0;
  float _max = 1;
  bool _whole = false;
  float _value = 0;
};

}  // namespace engine
