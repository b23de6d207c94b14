#pragma once
// Resumable routines: C++20 coroutines owned by a behaviour and resumed by the world's scheduler.
//
//   Routine Fade(float seconds) {
//     co_await WaitSeconds(seconds);   // scaled time: stops while the time scale is 0
//     co_await NextFrame();
//     co_await Load();                 // runs another routine to its end first
//   }
//   StartRoutine(Fade(0.5f));          // runs its first slice at once
//
// A routine stops when its behaviour's object is destroyed or deactivated, or on StopRoutine.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RoutineEntry;

enum class WaitKind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Condition, Nested };

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // the routine that awaits this one, if any
    RoutineEntry* entry = nullptr;         // the scheduler entry this coroutine runs under

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _h(h) {}
  Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(_h); }
  bool Done() const { return !_h || _h.done(); }
  Handle Release() { return std::exchange(_h, {}); }

  // Awaiting a routine runs it (first slice at once) and resumes the awaiter when it has finished.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiter) noexcept;
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (_h) _h.destroy();
    _h = {};
  }
  Handle _h;
};

/// Base of the wait awaitables: records what the running routine waits for in its scheduler entry.
struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

/// Waits this many seconds of scaled time (frozen while the time scale is 0).
inline RoutineWait WaitSeconds(double seconds) {
  return {WaitKind::ScaledSeconds, seconds, {}};
}
/// Waits this many seconds of real time, whatever the time scale.
inline RoutineWait WaitRealSeconds(double seconds) {
  return {WaitKind::RealSeconds, seconds, {}};
}
/// Resumes in the next frame, after the frame updates.
inline RoutineWait NextFrame() {
  return {WaitKind::NextFrame, 0, {}};
}
/// Resumes at the end of this frame, after drawing.
inline RoutineWait EndOfFrame() {
  return {WaitKind::EndOfFrame, 0, {}};
}
/// Resumes in the first frame (after the frame updates) in which the condition holds.
inline RoutineWait WaitUntil(std::function<bool()> condition) {
  return {WaitKind::Condition, 0, std::move(condition)};
}

/// Identifies a started routine so that it can be stopped.
struct RoutineId {
  unsigned long long value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
