#pragma once
// Internal to engine/physics. Keeps the overlapping collider pairs between steps and turns them into
// enter / stay / exit reports. Box2D tells it when a contact starts and ends (also from inside
// DestroyFixture or SetEnabled); the overlap pass for non-dynamic pairs marks pairs it found this step.
// Reports are snapshotted before any behaviour runs, so changes made inside a report only touch the
// live pair table, never the list being delivered.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/collision2d.h"

class b2Contact;

namespace engine {

class Collider2D;
class EngineObject;

class ContactTracker {
 public:
  /// Box2D's contact between the two colliders started / ended (any order of a and b).
  void Begin(Collider2D* a, Collider2D* b, b2Contact* contact);
  void End(Collider2D* a, Collider2D* b);
  /// The overlap pass: clear last step's marks, then mark each pair found now.
  void ClearOverlapMarks();
  void MarkOverlap(Collider2D* a, Collider2D* b);
  /// Keeps a collider (and its object) alive until its exit reports have been delivered.
  void KeepUntilDelivered(Collider2D& c);

  /// Builds this step's reports from the pair table and delivers them.
  void Deliver();

 private:
  enum class ReportType : uint8_t { Enter, Stay, Exit };
  struct Pair {
    Collider2D* a;
    Collider2D* b;
    b2Contact* contact = nullptr;  // Box2D's touching contact, if any
    bool overlapMark = false;      // found by this step's overlap pass
    bool reported = false;         // the enter report went out
    bool trigger = false;          // the kind the enter report had
  };
  struct Report {
    ReportType type;
    bool trigger;
    Collider2D* a;
    Collider2D* b;
    Collision2D collisionForA;  // filled for collision reports
  };
  static uint64_t KeyOf(const Collider2D* a, const Collider2D* b);
  Pair& FindOrAdd(Collider2D* a, Collider2D* b);
  void RemoveAt(size_t index);
  void Snapshot();
  void DeliverOne(const Report& r);

  std::vector<Pair> _pairs;
  std::unordered_map<uint64_t, size_t> _index;
  std::vector<Report> _reports;  // reused every step
  std::vector<std::shared_ptr<EngineObject>> _keepAlive;
};

}  // namespace engine
