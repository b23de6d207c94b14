#pragma once
// The editor's undo and redo: every edit of the map (a placement, a pick-up and put-down, a move, a
// rotation, a deletion, a new map) is one entry, undone and redone as a whole. It sits beside the placement
// controllers and the editor screen, which record into it when the world has one; without it they behave
// exactly the same.
//
// Objects are destroyed and made again as edits are undone and redone, so an entry keeps no object: it keeps
// how each object stood before and after (its name, position and rotation, which are all a map file keeps
// too), and a number that stays with the object across its remakes. Undoing applies the "before" of each
// change, redoing the "after": a missing state removes the object, a present one moves the live object there
// or makes it again from its template.
//
// A gesture that edits many objects at once (a paint stroke, a rectangle fill, moving, deleting or pasting a
// selection) opens a group: whatever is recorded until the group closes is one entry, undone as a whole.
//
// A new record drops what could be redone. Loading a map ends the history (the entries would speak of the
// previous map's objects), except the reload of the same map that a play-test comes back with: the kept
// history goes on over the objects it reloads. Main thread only.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/world_object.h"

namespace Tesk {

class AdvancedObjectPlacementController;

class EditHistory : public engine::Behaviour {
 public:
  enum class EditKind { Placement, PickUp, Move, Rotation, Deletion, NewMap, Paint, Fill, Erase, Paste };

  /// How a map object stands: enough to make it again from its template.
  struct ObjectState {
    std::string name;
    engine::Vec3 position{0, 0, 0};
    engine::Quat rotation{1, 0, 0, 0};
    /// It carries an editor footprint (placed or opened in the editor); objects loaded to be played do not.
    bool hasFootprint = true;

    static ObjectState Of(const engine::WorldObject& object);
  };

  /// The oldest entries are forgotten beyond this many.
  static constexpr std::size_t kMaxEntries = 500;

  EditHistory() = default;

  /// The history of `world`, or nullptr when it has none.
  static EditHistory* Of(engine::World& world);

  // --- recording (the placement controllers and the editor screen) ---------------------------------------
  /// An object now stands on the map that was not there.
  void RecordPlacement(engine::WorldObject& placed);
  /// The object is about to be removed (call before destroying it).
  void RecordDeletion(engine::WorldObject& removed);
  /// The object is picked up to be put down elsewhere (call before destroying it); nothing is recorded yet.
  void BeginPickUp(engine::WorldObject& original);
  /// The picked-up object was put down as `placed`: one entry from where it stood to where it stands.
  void EndPickUp(engine::WorldObject& placed);
  /// The picked-up object was dropped without being put down: its removal is the entry.
  void CancelPickUp();
  /// The object is about to be dragged or turned.
  void BeginChange(engine::WorldObject& object);
  /// The drag or turn of the object begun last ended: a rotation entry when it turned, a move entry when
  /// it only moved, nothing when it stands as before.
  void EndChange();
  /// The object stood as `before` and has been moved or turned since: a move or rotation entry (nothing
  /// when it stands as before).
  void RecordChange(engine::WorldObject& object, const ObjectState& before);
  /// Everything recorded from here until EndGroup is one entry of `kind` (an empty group leaves none).
  /// Groups do not nest: a second BeginGroup closes the first.
  void BeginGroup(EditKind kind);
  void EndGroup();
  bool InGroup() const { return _group.has_value(); }

  /// A new map of `newWidth` x `newHeight` cells is about to replace the grid size and every object under
  /// the map root (call before resizing the grid and clearing the map).
  void RecordNewMap(int newWidth, int newHeight);

  // --- the commands (Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, or the screen's buttons) -----------------------------
  /// Undoes the last entry; false when there is none.
  bool Undo();
  /// Redoes the last undone entry; false when there is none.
  bool Redo();
  bool CanUndo() const { return !_undo.empty(); }
  bool CanRedo() const { return !_redo.empty(); }
  /// What Undo or Redo would act on.
  std::optional<EditKind> NextUndo() const;
  std::optional<EditKind> NextRedo() const;
  /// Forgets every entry (and a pending pick-up or change).
  void Clear();

  struct Kept;
  /// The entries and the objects they stand for, by the objects' order under the map root, to go on with
  /// in another scene over the same objects reloaded in that order (see ResumeOnNextLoad). A drag still
  /// held ends first.
  Kept Keep();
  /// The next map load gives back `kept`: its entries then act on the objects loaded, in order, when they
  /// are as many as were kept and bear the same names; otherwise the history starts empty (logged).
  void ResumeOnNextLoad(Kept kept);

 protected:
  /// Subscribes to the map manager's loads, which end the history.
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Change {
    int id = 0;
    std::optional<ObjectState> before;
    std::optional<ObjectState> after;
  };
  struct GridChange {
    engine::Vec2 before{0, 0};
    engine::Vec2 after{0, 0};
  };
  struct Entry {
    EditKind kind = EditKind::Placement;
    std::vector<Change> changes;
    std::optional<GridChange> grid;
  };
  struct Pending {
    int id = 0;
    ObjectState before;
  };

  int IdOf(engine::WorldObject& object);
  void Bind(int id, engine::WorldObject& object);
  engine::WorldObject* LiveObject(int id) const;
  void Push(Entry entry);
  void Apply(const Entry& entry, bool forward);
  void ApplyChange(int id, const std::optional<ObjectState>& target);
  void ApplyGrid(engine::Vec2 size);
  void Remove(int id, engine::WorldObject& object);
  engine::WorldObject* Remake(const ObjectState& state);
  void SubscribeToLoads();
  void ForgetOnMapLoad(engine::WorldObject& mapRoot);

  void Resume(Kept kept, engine::WorldObject& mapRoot);

  std::vector<Entry> _undo;
  std::vector<Entry> _redo;
  std::optional<Pending> _pickUp;
  std::optional<Pending> _change;
  /// The entry a gesture is filling, pushed when it closes.
  std::optional<Entry> _group;
  EditKind _groupKind = EditKind::Placement;
  int _groupRecords = 0;
  int _nextId = 1;
  std::unordered_map<int, engine::Handle<engine::WorldObject>> _objects;
  std::unordered_map<const engine::WorldObject*, int> _ids;
  engine::Handle<engine::Behaviour> _subscribedManager;
  /// The advanced controllers, found once while an entry is applied.
  std::optional<std::vector<AdvancedObjectPlacementController*>> _controllers;
  std::shared_ptr<Kept> _resume;

 public:
  struct Kept {
    std::vector<Entry> undo;
    std::vector<Entry> redo;
    int nextId = 1;
    /// Per object under the map root, in order: its name and its number (0 for one no entry speaks of).
    std::vector<std::string> names;
    std::vector<int> ids;
  };
};

}  // namespace Tesk
