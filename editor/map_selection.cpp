/*
 * Keeps a set of chosen map objects and turns presses, drags and keys into changes of that set or
 * of the map. TakePress decides what a press starts; OnUpdate then feeds the open gesture the
 * pointer and finishes it once the left button is up. _chosen holds each object's handle and tints
 * by address while _order keeps the sequence, so the two must change together. A drag works from
 * _held, the states taken at the press, which FinishMove hands to the history and CancelGesture
 * restores. Leaving the editing state or being disabled cancels the gesture and empties the
 * choice.
 */
#include "editor/map_selection.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "editor/editor_notice.h"
#include "editor/footprint_occupancy.h"
#include "editor/highlight_object.h"
#include "editor/obstruction2d.h"
#include "editor/placed_object.h"
#include "editor/placement_obstruction2d.h"
#include "editor/pointer_probe.h"
#include "editor/simple_object_placement_controller.h"
#include "engine/core/world.h"
#include "engine/core/world_instance.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/box_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/ui_system.h"
#include "map/quill_map_editor.h"

namespace Tesk {
namespace {

// Over the objects, under the pointer's highlight box.
constexpr int kMarkOrder = 450;

bool ShiftHeld(const engine::InputSystem& input) {
  return input.GetKey(engine::KeyCode::LeftShift) || input.GetKey(engine::KeyCode::RightShift);
}

// Made at first use and kept in the world's slot, so the marks of one world share a single
// material.
std::shared_ptr<engine::Material>& MarkMaterial(engine::World& world) {
  struct Shared {
    std::shared_ptr<engine::Material> material;
  };
  Shared& shared = world.Slot<Shared>();
  if (!shared.material) shared.material = engine::Material::Translucent(MapSelection::kMarkColor);
  return shared.material;
}

// Moves each channel 55% of the way to kMarkColor and keeps the alpha, so a see-through sprite
// stays as see-through. White becomes 1.0, 0.9175, 0.56.
engine::Color Tinted(engine::Color c) {
  constexpr float kShare = 0.55f;
  const engine::Color& m = MapSelection::kMarkColor;
  return {c.r + (m.r - c.r) * kShare, c.g + (m.g - c.g) * kShare, c.b + (m.b - c.b) * kShare, c.a};
}

// Centre and full size, whichever way the drag went: corners 5, 1 and 2, 3 give centre 3.5, 2 and
// size 3, 2.
engine::Bounds2D BoxBetween(engine::Vec2 a, engine::Vec2 b) {
  return {(a + b) / 2.0f, glm::abs(a - b)};
}

// Puts an object of the selection where it now stands for its checker too, which would otherwise send it
// back to where it saw it last.
void Settle(engine::WorldObject& object) {
  if (auto* checker = object.GetComponent<PlacementObstruction2D>())
    checker->lastPosition = object.transform().Position();
}

// While a choice is dragged its bodies sit out of the physics: a thousand footprints teleported every frame,
// each met again by the overlap pass, would cost more than the rest of the frame. Whether they may stand is
// asked once, where they are let go.
void SitOut(engine::WorldObject& object, bool out) {
  if (auto* body = object.GetComponent<engine::Rigidbody2D>()) body->SetSimulated(!out);
}

}  // namespace

MapSelection* MapSelection::Of(engine::World& world) {
  return engine::WorldInstance<MapSelection>::FindOrRemember(world);
}

bool MapSelection::InEditing() const {
  engine::World& world = const_cast<MapSelection*>(this)->GetWorld();
  const QuillMapEditor* editor = QuillMapEditor::Instance(world);
  if (!editor || editor->placementMethod != QuillMapEditor::PlacementMethod::Simple) return false;
  // The cast is unchecked and relies on what the editor keeps in this field; an empty handle stays
  // null and is caught below.
  const auto* controller =
      static_cast<const SimpleObjectPlacementController*>(editor->simpleObjectPlacementController.Get());
  return controller && controller->IsActiveAndEnabled() &&
         controller->GetState() == SimpleObjectPlacementController::State::editing;
}

// --- the choice -------------------------------------------------------------------------------------------

void MapSelection::Mark(Chosen& chosen) {
  engine::WorldObject& object = *chosen.object;
  for (engine::SpriteRenderer* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    // The colour has to be stored before it is tinted, since Unmark has no other source for it.
    chosen.tints.push_back({sprite, sprite->color});
    sprite->color = Tinted(sprite->color);
  }
  // At least one sprite carries the tint, so no box is needed.
  if (!chosen.tints.empty()) return;
  const auto* footprint = object.GetComponent<Obstruction2D>();
  // Without a footprint the box is sized for one cell.
  const engine::Vec2 size = footprint ? footprint->GetDimensions() : engine::Vec2(1, 1);
  engine::WorldObject& mark = GetWorld().CreateObject(kMarkName, &object);
  mark.transform().SetLocalScale(
      {size.x + HighlightObject::kMargin, size.y + HighlightObject::kMargin, HighlightObject::kDepth});
  auto& renderer = mark.AddComponent<engine::BoxRenderer>();
  renderer.SetSharedMaterial(MarkMaterial(GetWorld()));
  renderer.sortingOrder = kMarkOrder;
  chosen.mark = mark;
}

void MapSelection::Unmark(Chosen& chosen) {
  // A sprite may have gone since it was tinted; its handle then gives null and it is skipped.
  for (const Tint& tint : chosen.tints)
    if (engine::SpriteRenderer* sprite = tint.sprite.Get()) sprite->color = tint.original;
  chosen.tints.clear();
  if (engine::WorldObject* mark = chosen.mark.Get()) GetWorld().Destroy(*mark);
  chosen.mark.Reset();
}

// Walks _order rather than the map, so callers get the objects in the order they were chosen.
std::vector<engine::WorldObject*> MapSelection::Objects() const {
  std::vector<engine::WorldObject*> live;
  live.reserve(_order.size());
  for (const engine::WorldObject* key : _order) {
    const auto it = _chosen.find(key);
    if (it == _chosen.end()) continue;
    engine::WorldObject* object = it->second.object.Get();
    // Keys come from references and are not null, so the comparison also rules out an empty handle
    // before the object is used.
    if (object == key && !object->IsDestroyPending()) live.push_back(object);
  }
  return live;
}

// The address alone proves nothing, as a new object may reuse that of a destroyed one; the handle
// must lead to it too. An object waiting to be destroyed still counts here, unlike in Objects.
bool MapSelection::Contains(const engine::WorldObject& object) const {
  const auto it = _chosen.find(&object);
  return it != _chosen.end() && it->second.object.Get() == &object;
}

void MapSelection::Add(engine::WorldObject& object) {
  if (Contains(object)) return;
  // An entry left by a destroyed object whose address came back is replaced.
  _chosen.erase(&object);
  Chosen& chosen = _chosen[&object];
  // The handle must be set before Mark, which reaches the object through it.
  chosen.object = object;
  Mark(chosen);
  _order.push_back(&object);
}

void MapSelection::Remove(engine::WorldObject& object) {
  if (!Contains(object)) return;
  // Unmark comes first because the original colours live in the entry erased next.
  Unmark(_chosen[&object]);
  _chosen.erase(&object);
  std::erase(_order, &object);
}

// Pointers must not be null; an object listed twice is chosen once, because Add skips what is
// already in.
void MapSelection::Set(const std::vector<engine::WorldObject*>& objects) {
  Clear();
  _chosen.reserve(objects.size());
  for (engine::WorldObject* object : objects) Add(*object);
}

void MapSelection::Clear() {
  for (auto& [key, chosen] : _chosen) Unmark(chosen);
  _chosen.clear();
  _order.clear();
}

int MapSelection::DeleteAll() {
  const std::vector<engine::WorldObject*> chosen = Objects();
  EditHistory* history = EditHistory::Of(GetWorld());
  if (history) history->BeginGroup(EditHistory::EditKind::Deletion);
  for (engine::WorldObject* object : chosen) {
    // Recorded before Destroy, while the object still stands as it was.
    if (history) history->RecordDeletion(*object);
    GetWorld().Destroy(*object);
  }
  if (history) history->EndGroup();
  Clear();
  return static_cast<int>(chosen.size());
}

void MapSelection::Prune() {
  // Cheap while nothing went: the common case of every frame.
  if (std::all_of(_chosen.begin(), _chosen.end(), [](const auto& entry) {
        const engine::WorldObject* object = entry.second.object.Get();
        return object == entry.first && !object->IsDestroyPending();
      }))
    return;
  std::erase_if(_chosen, [](const auto& entry) {
    const engine::WorldObject* object = entry.second.object.Get();
    return object != entry.first || object->IsDestroyPending();
  });
  // Runs after the map is pruned, as it keeps just the keys the map still has.
  std::erase_if(_order, [this](const engine::WorldObject* key) { return !_chosen.contains(key); });
}

// --- gestures ---------------------------------------------------------------------------------------------

bool MapSelection::TakePress() {
  engine::World& world = GetWorld();
  const engine::InputSystem* input = world.FindSystem<engine::InputSystem>();
  const std::optional<engine::Vec2> pointer = PointerWorldPoint(world);
  // False leaves the press to the controller.
  if (!input || !pointer || !IsActiveAndEnabled()) return false;
  // A gesture still open is undone first, so its objects are back in place before the probe and
  // before _held is filled again.
  CancelGesture();
  const ProbeHit hit = ProbeUp(world, *pointer, 1000);
  engine::WorldObject* object = hit.PlacedObject();
  const bool shift = ShiftHeld(*input);
  _pressPoint = *pointer;
  if (object && shift) {
    Contains(*object) ? Remove(*object) : Add(*object);
    return true;
  }
  if (object && Contains(*object)) {
    _gesture = Gesture::move;
    _lastDelta = {0, 0};
    _held.clear();
    for (engine::WorldObject* chosen : Objects())
      _held.push_back({chosen, EditHistory::ObjectState::Of(*chosen)});
    return true;
  }
  // What gets here is bare grid, or an unchosen object pressed without Shift. Clearing any earlier
  // would lose the choice that the move above drags.
  if (!shift) Clear();
  if (object) return false;
  _gesture = Gesture::band;
  // Shift is read at the press; letting it go during the drag changes nothing.
  _additive = shift;
  UpdateBand(*pointer);
  return true;
}

void MapSelection::OnUpdate() {
  engine::World& world = GetWorld();
  // Goes first so that the emptiness tests below count live objects.
  Prune();
  if (!InEditing()) {
    CancelGesture();
    if (!_chosen.empty()) Clear();
    return;
  }
  const engine::InputSystem* input = world.FindSystem<engine::InputSystem>();
  if (!input) return;
  const auto* ui = world.FindSystem<engine::UiSystem>();
  const bool typing = ui && ui->WantsTextInput();
  // The keys are left alone while a text field wants them, and during a gesture, whose _held still
  // refers to the chosen objects.
  if (!typing && _gesture == Gesture::none && !_chosen.empty() &&
      (input->GetKeyDown(engine::KeyCode::Delete) || input->GetKeyDown(engine::KeyCode::Backspace)))
    DeleteAll();
  if (_gesture == Gesture::none) return;
  const std::optional<engine::Vec2> pointer = PointerWorldPoint(world);
  const bool released = !input->GetMouseButton(engine::MouseButton::Left);
  // Runs in the release frame too, so the gesture finishes at the latest pointer position.
  if (pointer) _gesture == Gesture::band ? UpdateBand(*pointer) : UpdateMove(*pointer);
  if (!released) return;
  // With no pointer at release the box shrinks to the press point.
  if (_gesture == Gesture::band) FinishBand(pointer.value_or(_pressPoint));
  if (_gesture == Gesture::move) FinishMove();
  _gesture = Gesture::none;
}

void MapSelection::OnDisabled() {
  CancelGesture();
  Clear();
}

void MapSelection::UpdateBand(engine::Vec2 pointer) {
  if (!_band) _band = HighlightObject::Create(GetWorld(), {pointer.x, pointer.y, -2});
  const engine::Bounds2D box = BoxBetween(_pressPoint, pointer);
  engine::Transform& t = _band->transform();
  t.SetPosition({box.center.x, box.center.y, -2});
  t.SetLocalScale({box.size.x, box.size.y, HighlightObject::kDepth});
  if (auto* renderer = _band->GetComponent<engine::BoxRenderer>()) renderer->GetMaterial().color = kBandColor;
}

void MapSelection::FinishBand(engine::Vec2 pointer) {
  if (engine::WorldObject* band = _band.Get()) GetWorld().Destroy(*band);
  _band.Reset();
  const engine::Bounds2D box = BoxBetween(_pressPoint, pointer);
  // Set starts by clearing, so with Shift the earlier choice has to be in the list to survive.
  std::vector<engine::WorldObject*> inside = _additive ? Objects() : std::vector<engine::WorldObject*>{};
  if (engine::WorldObject* root = FindMapRoot(GetWorld()))
    for (engine::WorldObject* object : root->transform().Children())
      if (!object->IsDestroyPending() && box.Contains(engine::Vec2(object->transform().Position())) &&
          !(_additive && Contains(*object)))
        inside.push_back(object);
  Set(inside);
}

void MapSelection::UpdateMove(engine::Vec2 pointer) {
  // Whole cells, so every object stays on the grid as it was snapped.
  const engine::Vec2 delta = glm::round(pointer - _pressPoint);
  // A press at 2.3, 5.0 and a pointer at 4.9, 4.6 differ by 2.6, -0.4, which rounds to 3, 0.
  // Nothing is moved again until that step changes.
  if (delta == _lastDelta) return;
  // True for the first step of a drag alone: when the drag passes back through zero, _sittingOut
  // is already set and the bodies are not taken out twice.
  const bool first = _lastDelta == engine::Vec2(0, 0) && !_sittingOut;
  _lastDelta = delta;
  _sittingOut = true;
  for (const Held& held : _held)
    if (engine::WorldObject* object = held.object.Get()) {
      if (first) SitOut(*object, true);
      // Counted from the state at the press, not the last position, so steps do not add up errors.
      object->transform().SetPosition(held.before.position + engine::Vec3(delta, 0));
    }
}

// Needs _held as it was during the drag, so call it before _held is cleared. The flag makes
// further calls do nothing.
void MapSelection::RejoinPhysics() {
  if (!_sittingOut) return;
  for (const Held& held : _held)
    if (engine::WorldObject* object = held.object.Get()) SitOut(*object, false);
  _sittingOut = false;
}

void MapSelection::FinishMove() {
  RejoinPhysics();
  // Dropped where it was picked up: no check and no history entry.
  if (_lastDelta == engine::Vec2(0, 0)) {
    _held.clear();
    return;
  }
  // Objects of the choice are ignored in each other's check, so a row shifted by one cell is not
  // refused because of its own members.
  IgnoredObjects moving;
  for (const Held& held : _held)
    if (const engine::WorldObject* object = held.object.Get()) moving.insert(object);
  const bool free = std::all_of(_held.begin(), _held.end(), [&moving](const Held& held) {
    const engine::WorldObject* object = held.object.Get();
    // An object that has gone meanwhile does not hold back the rest.
    return !object || StandsFree(*object, moving);
  });
  if (!free) {
    EditorNotice::Show(GetWorld(), "Not moved: the objects would overlap others or leave the map");
    // _gesture is still move here, as OnUpdate resets it afterwards; that is what makes
    // CancelGesture put the objects back.
    CancelGesture();
    return;
  }
  EditHistory* history = EditHistory::Of(GetWorld());
  if (history) history->BeginGroup(EditHistory::EditKind::Move);
  for (const Held& held : _held)
    if (engine::WorldObject* object = held.object.Get()) {
      Settle(*object);
      if (history) history->RecordChange(*object, held.before);
    }
  if (history) history->EndGroup();
  _held.clear();
}

// Works in any state: with no gesture open it finds nothing to put back, so callers need not ask
// first.
void MapSelection::CancelGesture() {
  RejoinPhysics();
  if (_gesture == Gesture::move)
    for (const Held& held : _held)
      if (engine::WorldObject* object = held.object.Get()) {
        object->transform().SetPosition(held.before.position);
        Settle(*object);
      }
  _held.clear();
  if (engine::WorldObject* band = _band.Get()) GetWorld().Destroy(*band);
  _band.Reset();
  _gesture = Gesture::none;
}

}  // namespace Tesk
