#pragma once
// Several map objects chosen together in the simple method's editing state, to be moved, deleted or copied
// as one. A press on the bare grid drags a rubber band (every object whose centre it ends up holding is
// chosen; with Shift they join the choice); Shift and a click on an object adds it or takes it out; a press
// on a chosen object drags the whole choice by whole cells, kept only where every object may stand (else
// it goes back, with a notice); Delete or Backspace removes the choice. Each move and each deletion is one
// entry of the edit history. A press on an object not chosen, without Shift, clears the choice and picks
// that object up as before.
//
// Sits beside the editor screen; the simple controller hands it each press in editing (TakePress). Chosen
// objects are tinted while chosen (their sprites take kMarkColor's hue; one without a sprite carries a
// translucent box instead): a tint costs nothing to draw, where a box per object would cost a thousand
// more draws for a large choice.

#include <optional>
#include <unordered_map>
#include <vector>

#include "editor/edit_history.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/world_object.h"
#include "engine/render/sprite_renderer.h"

namespace Tesk {

class MapSelection : public engine::Behaviour {
 public:
  static constexpr const char* kMarkName = "SelectionMark";
  static constexpr engine::Color kMarkColor{1.0f, 0.85f, 0.2f, 0.35f};
  static constexpr engine::Color kBandColor{1.0f, 0.85f, 0.2f, 0.15f};

  MapSelection() = default;

  /// The selection of `world`, or nullptr when it has none.
  static MapSelection* Of(engine::World& world);

  /// A press of the select button in editing (not over the interface). True when the selection takes
  /// it (a band, a toggle, a move), so the controller must not pick anything up.
  bool TakePress();

  /// The chosen objects still on the map.
  std::vector<engine::WorldObject*> Objects() const;
  bool Empty() const { return Objects().empty(); }
  bool Contains(const engine::WorldObject& object) const;
  void Add(engine::WorldObject& object);
  void Remove(engine::WorldObject& object);
  /// Chooses exactly `objects`.
  void Set(const std::vector<engine::WorldObject*>& objects);
  void Clear();
  /// Removes every chosen object from the map (one history entry); the number removed.
  int DeleteAll();

 protected:
  void OnUpdate() override;
  void OnDisabled() override;

 private:
  enum class Gesture { none, band, move };
  struct Tint {
    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Color original;
  };
  struct Chosen {
    engine::Handle<engine::WorldObject> object;
    std::vector<Tint> tints;
    engine::Handle<engine::WorldObject> mark;
  };
  struct Held {
    engine::Handle<engine::WorldObject> object;
    EditHistory::ObjectState before;
  };

  bool InEditing() const;
  void UpdateBand(engine::Vec2 pointer);
  void FinishBand(engine::Vec2 pointer);
  void UpdateMove(engine::Vec2 pointer);
  void FinishMove();
  void CancelGesture();
  void RejoinPhysics();
  void Prune();

  void Mark(Chosen& chosen);
  void Unmark(Chosen& chosen);

  std::unordered_map<const engine::WorldObject*, Chosen> _chosen;
  /// The order objects were chosen in (entries may have gone since).
  std::vector<const engine::WorldObject*> _order;
  Gesture _gesture = Gesture::none;
  bool _additive = false;
  engine::Vec2 _pressPoint{0, 0};
  engine::Vec2 _lastDelta{0, 0};
  /// The held objects' bodies are out of the physics for the drag.
  bool _sittingOut = false;
  std::vector<Held> _held;
  engine::Handle<engine::WorldObject> _band;
};

}  // namespace Tesk
