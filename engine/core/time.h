#pragma once
// The world's clocks. Scaled time follows the time scale; unscaled time is the sum of the frame times;
// real time comes from a clock (the steady clock unless a test installs its own).

#include <functional>

namespace engine {

class Time {
 public:
  static constexpr double kFixedStep = 0.02;      // seconds per physics step
  static constexpr double kMaxFrameTime = 0.333;  // a longer frame is clamped, so steps cannot pile up

  Time();

  /// Scaled seconds since the world started (during fixed steps: the fixed-step clock).
  double Now() const { return _inFixedStep ? _fixedTime : _time; }
  /// Scaled duration of this frame (during fixed steps: the fixed step).
  double DeltaTime() const { return _inFixedStep ? kFixedStep : _delta; }
  double UnscaledTime() const { return _unscaledTime; }
  double UnscaledDeltaTime() const { return _unscaledDelta; }
  double FixedTime() const { return _fixedTime; }
  /// How far the frame's time has run into the next fixed step, 0 to 1 (what drawing interpolates by).
  double StepFraction() const;
  /// Seconds of real time since the world was made, read from the clock now.
  double RealtimeSinceStartup() const { return _clock() - _clockStart; }
  double TimeScale() const { return _timeScale; }
  void SetTimeScale(double scale) { _timeScale = scale < 0 ? 0 : scale; }
  unsigned long long FrameCount() const { return _frameCount; }

  /// The frame rate the application asks the window loop for, in frames per second; 0 when nothing has
  /// been asked. The last request wins; the loop may honour it or not (a headless run ignores it).
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) {
    _targetFrameRate = framesPerSecond < 0 ? 0 : framesPerSecond;
  }

  /// Installs the real-time clock (seconds, any origin). Tests use it to make real time repeatable.
  void SetClock(std::function<double()> clock);

 private:
  friend class World;
  void BeginFrame(double unscaledDelta);

  double _time = 0, _delta = 0, _unscaledTime = 0, _unscaledDelta = 0, _fixedTime = 0;
  double _timeScale = 1;
  double _fixedAccumulator = 0;
  bool _inFixedStep = false;
  unsigned long long _frameCount = 0;
  int _targetFrameRate = 0;
  std::function<double()> _clock;
  double _clockStart = 0;
};

}  // namespace engine
