/*
 * Turns edits into entries of before and after states and replays them on the world. Records go
 * through Push, which files them in the open group or on the undo stack; Undo and Redo move an
 * entry from one stack to the other and hand it to Apply, which walks its changes. Two maps tie
 * numbers to live objects, and Bind points a number at a remade object so that older entries still
 * reach it. States are read from the live object, so an edit that destroys or moves one has to be
 * announced beforehand.
 */
#include "editor/edit_history.h"

#include <algorithm>
#include <utility>

#include "editor/advanced_object_placement_controller.h"
#include "editor/grid2d.h"
#include "editor/map_editor_camera2d.h"
#include "editor/obstruction2d.h"
#include "editor/placed_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_instance.h"
#include "map/map_manager.h"
#include "map/placed_map_name.h"
#include "map/quill_map_editor.h"

namespace Tesk {
namespace {

// Positions and rotations that differ by less than this are the same (a drag released where it began).
constexpr float kSame = 1e-5f;

bool SamePosition(engine::Vec3 a, engine::Vec3 b) {
  return glm::distance(a, b) < kSame;
}

bool SameRotation(engine::Quat a, engine::Quat b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. For unit
  // quaternions the dot is the cosine of half the angle between them, so 0.99999 lets turns below
  // about half a degree count as none.
  return std::abs(glm::dot(a, b)) > 1 - kSame;
}

}  // namespace

EditHistory::ObjectState EditHistory::ObjectState::Of(const engine::WorldObject& object) {
  const engine::Transform& t = object.transform();
  return {PlacedName(object), t.Position(), t.Rotation(), object.GetComponent<Obstruction2D>() != nullptr};
}

EditHistory* EditHistory::Of(engine::World& world) {
  return engine::WorldInstance<EditHistory>::FindOrRemember(world);
}

void EditHistory::OnEnabled() {
  SubscribeToLoads();
}

void EditHistory::SubscribeToLoads() {
  // Runs again with each Push, so it returns at once when already subscribed. While there is no
  // map manager the handle stays empty, and a later call tries again.
  if (_subscribedManager || !IsActiveAndEnabled()) return;
  QuillMapEditor* editor = QuillMapEditor::Instance(GetWorld());
  MapManager* manager = editor ? editor->mapManager.Get() : nullptr;
  if (!manager) return;
  manager->OnMapLoaded.Subscribe(this, &EditHistory::ForgetOnMapLoad);
  _subscribedManager = manager;
}

void EditHistory::OnDisabled() {
  if (auto* manager = static_cast<MapManager*>(_subscribedManager.Get()))
    manager->OnMapLoaded.Unsubscribe(this, &EditHistory::ForgetOnMapLoad);
  // Emptied so that enabling the history again subscribes anew.
  _subscribedManager.Reset();
}

void EditHistory::ForgetOnMapLoad(engine::WorldObject& mapRoot) {
  Clear();
  // The exchange makes the kept history good for one load only; the load after that ends the
  // history as usual. Clear has to come first, since it would wipe the bindings Resume makes.
  if (std::shared_ptr<Kept> kept = std::exchange(_resume, nullptr)) Resume(std::move(*kept), mapRoot);
}

EditHistory::Kept EditHistory::Keep() {
  EndChange();
  // The stacks are copied, so this history can go on being used after Keep.
  Kept kept{_undo, _redo, _nextId, {}, {}};
  if (engine::WorldObject* root = FindMapRoot(GetWorld())) {
    for (engine::WorldObject* object : root->transform().Children()) {
      if (object->IsDestroyPending()) continue;
      const auto it = _ids.find(object);
      kept.names.push_back(PlacedName(*object));
      // Numbers start at 1, which leaves 0 free for an object without one. The LiveObject check
      // refuses a number left behind at a reused address.
      kept.ids.push_back(it != _ids.end() && LiveObject(it->second) == object ? it->second : 0);
    }
  }
  return kept;
}

void EditHistory::ResumeOnNextLoad(Kept kept) {
  _resume = std::make_shared<Kept>(std::move(kept));
  // The history may have been made before the scene's map manager.
  SubscribeToLoads();
}

void EditHistory::Resume(Kept kept, engine::WorldObject& mapRoot) {
  std::vector<engine::WorldObject*> loaded;
  for (engine::WorldObject* object : mapRoot.transform().Children())
    if (!object->IsDestroyPending()) loaded.push_back(object);
  // Objects are matched by position in the list, so "Block, Coin" does not fit "Coin, Block"
  // although the count agrees. On a mismatch nothing has been bound yet, and the history stays as
  // empty as Clear left it.
  bool same = loaded.size() == kept.names.size();
  for (std::size_t i = 0; same && i < loaded.size(); ++i) same = PlacedName(*loaded[i]) == kept.names[i];
  if (!same) {
    engine::log::Warning(
        "The undo history does not fit the map loaded back ({} objects, {} kept); it starts anew",
        loaded.size(), kept.names.size());
    return;
  }
  for (std::size_t i = 0; i < loaded.size(); ++i)
    if (kept.ids[i] != 0) Bind(kept.ids[i], *loaded[i]);
  _undo = std::move(kept.undo);
  _redo = std::move(kept.redo);
  // Counting goes on where the kept history stopped, so a new object cannot get a number that a
  // kept entry already uses.
  _nextId = kept.nextId;
}

// --- identities -------------------------------------------------------------------------------------------

int EditHistory::IdOf(engine::WorldObject& object) {
  // The address of a destroyed object may come back for a new one: trust it only while its handle holds.
  if (auto it = _ids.find(&object); it != _ids.end() && LiveObject(it->second) == &object) return it->second;
  const int id = _nextId++;
  Bind(id, object);
  return id;
}

void EditHistory::Bind(int id, engine::WorldObject& object) {
  // Rebinding a number can leave the earlier object's address in _ids, which is why readers of
  // _ids check the number against LiveObject.
  _objects[id] = object;
  _ids[&object] = id;
}

engine::WorldObject* EditHistory::LiveObject(int id) const {
  const auto it = _objects.find(id);
  engine::WorldObject* object = it == _objects.end() ? nullptr : it->second.Get();
  // An object waiting for its destruction counts as gone, so a state applied to it remakes it
  // instead of moving one about to vanish.
  return object && !object->IsDestroyPending() ? object : nullptr;
}

// --- recording --------------------------------------------------------------------------------------------

void EditHistory::Push(Entry entry) {
  // The map manager may have joined the scene after this history was enabled.
  SubscribeToLoads();
  if (_group) {
    _redo.clear();
    // A group of one record reads as that record (a click that painted one block is a placement).
    _group->kind = _groupRecords++ == 0 ? entry.kind : _groupKind;
    for (Change& change : entry.changes) _group->changes.push_back(std::move(change));
    return;
  }
  _redo.clear();
  _undo.push_back(std::move(entry));
  // The 501st record drops the first, which can then no longer be undone. Redo needs no such
  // check: a record empties _redo, and undoing only moves entries across, so both stacks together
  // stay within the limit.
  if (_undo.size() > kMaxEntries) _undo.erase(_undo.begin());
}

void EditHistory::RecordPlacement(engine::WorldObject& placed) {
  Push({EditKind::Placement, {{IdOf(placed), std::nullopt, ObjectState::Of(placed)}}, std::nullopt});
}

void EditHistory::RecordDeletion(engine::WorldObject& removed) {
  Push({EditKind::Deletion, {{IdOf(removed), ObjectState::Of(removed), std::nullopt}}, std::nullopt});
}

void EditHistory::BeginPickUp(engine::WorldObject& original) {
  _pickUp = Pending{IdOf(original), ObjectState::Of(original)};
}

void EditHistory::EndPickUp(engine::WorldObject& placed) {
  if (!_pickUp) {
    RecordPlacement(placed);
    return;
  }
  // The put-down object takes the picked-up one's place in every older entry.
  Bind(_pickUp->id, placed);
  // Unlike EndChange this does not compare the states: an object put down exactly where it stood
  // still leaves an entry.
  Push({EditKind::PickUp, {{_pickUp->id, _pickUp->before, ObjectState::Of(placed)}}, std::nullopt});
  _pickUp.reset();
}

void EditHistory::CancelPickUp() {
  if (!_pickUp) return;
  // The state comes from BeginPickUp, as the original may be destroyed by now. DropWhatIsInHand
  // counts on this entry being a deletion, and undoes it to put the object back.
  Push({EditKind::Deletion, {{_pickUp->id, _pickUp->before, std::nullopt}}, std::nullopt});
  _pickUp.reset();
}

void EditHistory::BeginChange(engine::WorldObject& object) {
  // A change still open is recorded first, or its move would be lost when _change is overwritten.
  EndChange();
  _change = Pending{IdOf(object), ObjectState::Of(object)};
}

void EditHistory::EndChange() {
  if (!_change) return;
  const Pending change = *_change;
  // Reset ahead of the early returns, so that a vanished or unmoved object leaves no change
  // pending.
  _change.reset();
  const engine::WorldObject* object = LiveObject(change.id);
  if (!object) return;
  ObjectState after = ObjectState::Of(*object);
  // Turning wins over moving for the kind alone; the states hold both, so undoing a rotation entry
  // also restores the position.
  const bool turned = !SameRotation(change.before.rotation, after.rotation);
  if (!turned && SamePosition(change.before.position, after.position)) return;
  Push({turned ? EditKind::Rotation : EditKind::Move,
        {{change.id, change.before, std::move(after)}},
        std::nullopt});
}

// Needs no BeginChange and leaves a pending change alone, so a caller holding its own states can
// record several objects in a row.
void EditHistory::RecordChange(engine::WorldObject& object, const ObjectState& before) {
  ObjectState after = ObjectState::Of(object);
  const bool turned = !SameRotation(before.rotation, after.rotation);
  if (!turned && SamePosition(before.position, after.position)) return;
  Push({turned ? EditKind::Rotation : EditKind::Move,
        {{IdOf(object), before, std::move(after)}},
        std::nullopt});
}

void EditHistory::BeginGroup(EditKind kind) {
  EndGroup();
  _group = Entry{kind, {}, std::nullopt};
  _groupKind = kind;
  _groupRecords = 0;
}

void EditHistory::EndGroup() {
  if (!_group) return;
  Entry entry = std::move(*_group);
  // The group must be closed before Push, which would otherwise add the entry to the group itself
  // instead of the undo stack.
  _group.reset();
  if (!entry.changes.empty()) Push(std::move(entry));
}

void EditHistory::RecordNewMap(int newWidth, int newHeight) {
  Entry entry{EditKind::NewMap, {}, std::nullopt};
  if (const Grid2D* grid = Grid2D::Instance(GetWorld()))
    entry.grid =
        GridChange{grid->GetGridSize(), {static_cast<float>(newWidth), static_cast<float>(newHeight)}};
  if (engine::WorldObject* root = FindMapRoot(GetWorld()))
    for (engine::WorldObject* object : root->transform().Children())
      if (!object->IsDestroyPending())
        entry.changes.push_back({IdOf(*object), ObjectState::Of(*object), std::nullopt});
  Push(std::move(entry));
}

// --- undo and redo ----------------------------------------------------------------------------------------

bool EditHistory::Undo() {
  // A drag still held is an edit of its own, and the first to undo.
  EndChange();
  // An open group becomes an entry too and is undone first. It closes after EndChange, so that the
  // held drag's record still falls into it.
  EndGroup();
  if (_undo.empty()) return false;
  Entry entry = std::move(_undo.back());
  _undo.pop_back();
  Apply(entry, false);
  _redo.push_back(std::move(entry));
  return true;
}

bool EditHistory::Redo() {
  // A held drag that moved something is recorded here, which empties _redo; the call then returns
  // false.
  EndChange();
  EndGroup();
  if (_redo.empty()) return false;
  Entry entry = std::move(_redo.back());
  _redo.pop_back();
  Apply(entry, true);
  _undo.push_back(std::move(entry));
  return true;
}

std::optional<EditHistory::EditKind> EditHistory::NextUndo() const {
  if (_undo.empty()) return std::nullopt;
  return _undo.back().kind;
}

std::optional<EditHistory::EditKind> EditHistory::NextRedo() const {
  if (_redo.empty()) return std::nullopt;
  return _redo.back().kind;
}

// Leaves _nextId, so earlier numbers are not handed out again, and _resume, which ForgetOnMapLoad
// reads right after this.
void EditHistory::Clear() {
  _undo.clear();
  _redo.clear();
  _pickUp.reset();
  _change.reset();
  _group.reset();
  _objects.clear();
  _ids.clear();
}

void EditHistory::Apply(const Entry& entry, bool forward) {
  // The grid first on the way back, so that remade objects are judged against the grid they stood on.
  if (entry.grid && !forward) ApplyGrid(entry.grid->before);
  // Remove fills this list with plain pointers, so it is emptied before and after the entry and
  // never outlives it.
  _controllers.reset();
  // Backwards in reverse, so that an object changed twice in one entry ends where it first stood.
  if (forward)
    for (const Change& change : entry.changes) ApplyChange(change.id, change.after);
  else
    for (auto it = entry.changes.rbegin(); it != entry.changes.rend(); ++it) ApplyChange(it->id, it->before);
  _controllers.reset();
  if (entry.grid && forward) ApplyGrid(entry.grid->after);
}

void EditHistory::ApplyChange(int id, const std::optional<ObjectState>& target) {
  engine::WorldObject* live = LiveObject(id);
  if (!target) {
    if (live) Remove(id, *live);
    return;
  }
  // The name decides the template, so a live object is moved only if it still bears the recorded
  // name; otherwise it is replaced.
  if (live && PlacedName(*live) == target->name) {
    live->transform().SetPositionAndRotation(target->position, target->rotation);
    return;
  }
  if (live) Remove(id, *live);
  // When no template is found the number stays unbound, and the next undo or redo that needs the
  // object tries again.
  if (engine::WorldObject* made = Remake(*target)) Bind(id, *made);
}

void EditHistory::Remove(int id, engine::WorldObject& object) {
  // A selected object carries the controller's gizmo, which must not go with it. The controllers are
  // looked up once per entry: a search of the world for each of a thousand pasted objects would stall an
  // undo for seconds.
  if (!_controllers) _controllers = GetWorld().FindObjectsOfType<AdvancedObjectPlacementController>();
  for (AdvancedObjectPlacementController* controller : *_controllers) controller->Release(object);
  GetWorld().Destroy(object);
  // Both directions of the link go, so the number is free for a remake.
  _ids.erase(&object);
  _objects.erase(id);
}

engine::WorldObject* EditHistory::Remake(const ObjectState& state) {
  const PlaceableTemplate found = FindPlaceableTemplate(GetWorld(), state.name);
  if (!found.objectTemplate) {
    ReportMissingObject(state.name);
    return nullptr;
  }
  engine::WorldObject& object = CreatePlaceable(GetWorld(), found, state.position, state.rotation);
  object.SetName(state.name);
  // An object recorded without a footprint has to come back without one, so it is only put under
  // the map root and not settled like an edited one.
  if (state.hasFootprint) {
    SettleOnMap(object);
  } else {
    if (engine::WorldObject* root = FindMapRoot(GetWorld())) object.transform().SetParent(root, true);
    DropEditorFootprint(object);
  }
  return &object;
}

void EditHistory::ApplyGrid(engine::Vec2 size) {
  Grid2D* grid = Grid2D::Instance(GetWorld());
  if (!grid) return;
  grid->SetGridSize(engine::CheckedTruncate(size.x).value_or(0), engine::CheckedTruncate(size.y).value_or(0));
  // After SetGridSize, because the camera takes its bounds from the grid's size.
  if (MapEditorCamera2D* camera = MapEditorCamera2D::Instance(GetWorld())) camera->UseGridSizeForBounds();
}

}  // namespace Tesk
