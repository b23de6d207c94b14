/*
 * Runs coroutines in slices on behalf of behaviours. Start runs the first slice at once;
 * afterwards each pass resumes the entries whose wait is over. An entry keeps the outermost
 * coroutine as `root` and the one to resume next as `leaf`, and the awaiters here move `leaf` as
 * routines await each other or finish. Cancelling only marks an entry; Sweep destroys its frame
 * later, when no routine is being resumed.
 */
#include "engine/core/routine.h"

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"
#include "engine/core/world_object.h"

namespace engine {
namespace {
RoutineEntry* g_current = nullptr;  // the entry being resumed; one thread, so a plain static
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  // A nested routine has ended: the awaiting one becomes the leaf again and continues within the
  // same slice.
  if (p.continuation) {
    if (p.entry) {
      p.entry->leaf = std::coroutine_handle<promise_type>::from_address(p.continuation.address());
      p.entry->wait = WaitKind::None;
    }
    return p.continuation;
  }
  // The outermost routine has nobody to return to, so control goes back to Resume, which then sees
  // root.done().
  return std::noop_coroutine();
}

// The exception ends here, so the routine counts as finished, and one that was awaiting it carries
// on.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::Error("Routine failed: {}", e.what());
  } catch (...) {
    log::Error("Routine failed with an unknown exception");
  }
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> awaiter) noexcept {
  promise_type& inner = _h.promise();
  // The inner routine joins the awaiter's entry and starts immediately, without waiting for a
  // pass.
  inner.continuation = awaiter;
  inner.entry = awaiter.promise().entry;
  if (inner.entry) {
    inner.entry->leaf = _h;
    inner.entry->wait = WaitKind::Nested;
  }
  return _h;
}

void RoutineWait::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineEntry* e = h.promise().entry;
  if (!e) return;
  e->leaf = h;
  e->wait = kind;
  e->condition = std::move(condition);
  e->resumeAt = seconds;  // made absolute by the scheduler after the slice
}

RoutineEntry* RoutineScheduler::Current() {
  return g_current;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : _entries)
    if (e->root) e->root.destroy();
}

RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = RoutineId{_nextId++};
  entry->owner = Handle<Behaviour>(&owner);
  // Serves only for comparison: StopAll can still match the owner by address when the handle
  // already reads as empty.
  entry->ownerKey = &owner;
  entry->root = routine.Release();
  entry->leaf = entry->root;
  entry->root.promise().entry = entry.get();
  RoutineEntry& ref = *entry;
  // Counted before the first slice, since a routine that ends within it is subtracted again by
  // Cancel.
  ++owner._routineCount;
  // Stored before it runs, so the routine can be found by id during its first slice. `ref` stays
  // valid if nested starts grow the vector, as the entry itself is on the heap.
  _entries.push_back(std::move(entry));
  const RoutineId id = ref.id;
  Resume(ref);
  return id;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
  // Slices can nest, for instance when a routine starts another, so the outer entry is restored
  // afterwards.
  RoutineEntry* previous = g_current;
  g_current = &entry;
  entry.running = true;
  entry.wait = WaitKind::None;
  entry.leaf.resume();
  entry.running = false;
  g_current = previous;

  if (entry.root.done()) {
    Cancel(entry);
    return;
  }
  // Waits are recorded relative; anchor them to the clock they run on and to the current frame.
  entry.waitFrame = _time.FrameCount();
  entry.waitPass = _pass;
  // A wait of 2 seconds recorded when Now() is 10 becomes due at 12.
  if (entry.wait == WaitKind::ScaledSeconds) entry.resumeAt += _time.Now();
  if (entry.wait == WaitKind::RealSeconds) entry.resumeAt += _time.RealtimeSinceStartup();
}

void RoutineScheduler::Cancel(RoutineEntry& e) {
  // Lets the owner's count drop once per entry, however often it is stopped. The frame is kept, so
  // a routine may stop itself while running.
  if (e.cancelled) return;
  e.cancelled = true;
  if (Behaviour* owner = e.owner.Get()) --owner->_routineCount;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : _entries)
    if (e->id == id) Cancel(*e);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  // Spares the search for behaviours without live routines.
  if (owner._routineCount == 0) return;
  for (auto& e : _entries)
    if (e->ownerKey == &owner) Cancel(*e);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (auto& e : _entries)
    if (e->id == id) return !e->cancelled;
  return false;
}

int RoutineScheduler::Count() const {
  int n = 0;
  for (auto& e : _entries) n += e->cancelled ? 0 : 1;
  return n;
}

bool RoutineScheduler::Due(const RoutineEntry& e, bool endOfFrame) const {
  if (e.cancelled || e.running) return false;
  // A wait recorded in pass 7 is due from pass 8 on, which may still belong to the same frame.
  if (endOfFrame) return e.wait == WaitKind::EndOfFrame && e.waitPass < _pass;
  // Frame waits set during this frame resume in a later one.
  if (e.waitFrame >= _time.FrameCount()) return false;
  switch (e.wait) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::ScaledSeconds:
      return _time.Now() >= e.resumeAt;
    case WaitKind::RealSeconds:
      return _time.RealtimeSinceStartup() >= e.resumeAt;
    case WaitKind::Condition:
      // A wait without a condition is due as soon as the frame has changed.
      return !e.condition || e.condition();
    default:
      return false;
  }
}

void RoutineScheduler::RunPass(bool endOfFrame) {
  ++_pass;
  const size_t count = _entries.size();  // routines started during the pass wait for the next one
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *_entries[i];
    // Must precede Due, which would otherwise let a routine run on without its behaviour.
    if (!e.cancelled && !e.owner) Cancel(e);  // its behaviour is gone
    if (Due(e, endOfFrame)) Resume(e);
  }
  // Entries are removed only after the loop, because removal shifts the indexes it walks.
  Sweep();
}

void RoutineScheduler::ResumeFrameWaiters() {
  RunPass(false);
}
void RoutineScheduler::ResumeEndOfFrameWaiters() {
  RunPass(true);
}

void RoutineScheduler::Sweep() {
  if (g_current) return;  // never destroy frames while a routine is running
  // Survivors move forward in order: of A, B and C with B cancelled, C lands in slot 1 and the
  // size becomes 2. Start order, and so resume order, is preserved.
  size_t out = 0;
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i]->cancelled && !_entries[i]->running) {
      if (_entries[i]->root) _entries[i]->root.destroy();
      continue;
    }
    _entries[out++] = std::move(_entries[i]);
  }
  _entries.resize(out);
}

void RoutineScheduler::Collect() {
  Sweep();
}

}  // namespace engine
