/*
 * Advances the frame clocks and reads real time: a frame's length is clamped, then scaled, and the
 * scaled part also feeds the fixed-step accumulator.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Time::Time() : _clock(SteadySeconds), _clockStart(SteadySeconds()) {}

void Time::SetClock(std::function<double()> clock) {
  _clock = std::move(clock);
  // Taking the origin from the new clock restarts real time at zero.
  _clockStart = _clock();
}

double Time::StepFraction() const {
  // 0.015 s accumulated gives 0.75.
  return std::clamp(_fixedAccumulator / kFixedStep, 0.0, 1.0);
}

void Time::BeginFrame(double unscaledDelta) {
  _unscaledDelta = std::clamp(unscaledDelta, 0.0, kMaxFrameTime);
  _unscaledTime += _unscaledDelta;
  _delta = _unscaledDelta * _timeScale;
  _time += _delta;
  _fixedAccumulator += _delta;
  ++_frameCount;
}

}  // namespace engine
