#pragma once
// Runs the routines of one world. Each started routine is an entry; the entry remembers the innermost
// coroutine that is suspended (a routine awaiting another routine is resumed by the inner one's end).

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class Behaviour;
class Time;

struct RoutineEntry {
  RoutineId id;
  Handle<Behaviour> owner;
  const Behaviour* ownerKey = nullptr;  // for stopping by owner even after the handle went empty
  Routine::Handle root;
  std::coroutine_handle<Routine::promise_type> leaf;
  WaitKind wait = WaitKind::None;
  double resumeAt = 0;               // scaled or real seconds, by wait kind
  unsigned long long waitFrame = 0;  // frame in which the wait began
  unsigned long long waitPass = 0;   // scheduler pass in which the wait began
  std::function<bool()> condition;
  bool cancelled = false;
  bool running = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : _time(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Takes the routine and runs its first slice now.
  RoutineId Start(Behaviour& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Behaviour& owner);
  bool IsRunning(RoutineId id) const;
  int Count() const;

  /// Resumes the routines waiting for the next frame, for time or for a condition.
  void ResumeFrameWaiters();
  /// Resumes the routines waiting for the end of the frame.
  void ResumeEndOfFrameWaiters();

  /// Frees the routines that ended or were stopped (the world calls it once per frame).
  void Collect();

  /// The entry whose coroutine is running now (set while the scheduler resumes one).
  static RoutineEntry* Current();

 private:
  void Resume(RoutineEntry& entry);
  /// Marks the entry for sweeping and takes it off its behaviour's count, once.
  void Cancel(RoutineEntry& entry);
  bool Due(const RoutineEntry& entry, bool endOfFrame) const;
  void RunPass(bool endOfFrame);
  void Sweep();

  const Time& _time;
  std::vector<std::unique_ptr<RoutineEntry>> _entries;
  unsigned long long _nextId = 1;
  unsigned long long _pass = 0;
};

}  // namespace engine
