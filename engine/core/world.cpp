/*
 * Creates, activates, updates and destroys the objects of one world, together with its systems and
 * routines. RefreshComponent brings a component's created, enabled and disabled hooks in line with
 * its current state, and FinishComponent ends it. Destruction has two phases: hooks run and things
 * are only marked as destroyed, then ProcessDestruction drops the marked entries from the lists.
 * The hook lists hold raw pointers, so they must not shrink while RunFrame walks them. RunFrame
 * fixes the order of each frame, with scene loading at its very end.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/scene_registry.h"

namespace engine {

World::World() : _routines(_time) {}

namespace {

// A hook may make a new system (a click handler's first sound makes the audio system), which appends to
// the list being walked: walk it by index, so that cannot invalidate the loop. New systems join from
// the next hook on.
template <class F>
void ForEachSystem(const std::vector<std::unique_ptr<WorldSystem>>& systems, F f) {
  const size_t count = systems.size();
  for (size_t i = 0; i < count; ++i) f(*systems[i]);
}

}  // namespace

World::~World() {
  // Tear down in reverse creation order with the hooks, so components can unregister from systems that
  // still exist; systems go last.
  while (!_roots.empty()) DestroyImmediate(*_roots.back());
  // Frees the routines stopped by the teardown above while the systems still exist, as their
  // locals may use them.
  _routines.Collect();
  _systemsBySlot.clear();
  while (!_systems.empty()) _systems.pop_back();
}

// --- objects ---------------------------------------------------------------------------------------------

WorldObject& World::CreateObject(std::string name, WorldObject* parent) {
  auto object = std::make_shared<WorldObject>(*this, std::move(name));
  WorldObject& ref = *object;
  _objects.push_back(std::move(object));
  if (parent) {
    // Links both sides directly: a new object has no old parent to leave and no components to
    // refresh, so SetParent is not needed.
    ref._transform._parent = parent;
    parent->_transform._children.push_back(&ref);
    ref._activeInHierarchy = parent->ActiveInHierarchy();
  } else {
    _roots.push_back(&ref);
  }
  return ref;
}

// Copies a node and then its subtree, depth first. Fields are written directly, without reporting
// moves; Instantiate reports the whole tree once it is complete.
WorldObject& World::BuildNode(const TemplateNode& node, WorldObject* parent) {
  WorldObject& o = CreateObject(node.name, parent);
  o._tag = node.tag;
  o._layer = node.layer;
  o._activeSelf = node.active;
  o._activeInHierarchy = node.active && (!parent || parent->ActiveInHierarchy());
  o._transform._localPosition = node.position;
  o._transform._localRotation = QuatFromEuler(node.rotation);
  o._transform._localScale = node.scale;
  // Room for a component that a creation hook adds as well, so the list is allocated once.
  o._components.reserve(node.components.size() + 1);
  for (const ComponentPrototype& p : node.components) o.Attach(p.type->Clone(*p.component));
  for (const TemplateNode& child : node.children) BuildNode(child, &o);
  return o;
}

WorldObject& World::Instantiate(const ObjectTemplate& t, Vec3 position, Quat rotation, WorldObject* parent) {
  // While the count is above zero, AttachComponent delivers no hooks, so a creation hook finds the
  // whole tree built. A counter rather than a flag lets calls nest.
  ++_suspendActivation;
  // Built at the top of the scene first, so that position and rotation can be stored as world
  // values. SetParent then converts them: a template scale of 1 under a parent of scale 2 becomes
  // a local scale of 0.5.
  WorldObject& root = BuildNode(t.Root(), nullptr);
  root._transform._localPosition = position;
  root._transform._localRotation = glm::normalize(rotation);
  --_suspendActivation;
  if (parent) {
    root._transform.SetParent(parent, true);  // also runs the activation pass
  } else {
    RefreshActivation(root, true);
  }
  // The fields were written without Changed, so the move is reported here, after the hooks, and
  // objects that gained watchers in those hooks are included.
  NoteMoved(root);
  return root;
}

void World::AttachComponent(WorldObject& object, Component& component) {
  // The _registered flag keeps a behaviour from entering the hook lists twice. It joins only the
  // lists of hooks it overrides, so the frame loops skip empty calls.
  if (Behaviour* b = component._asBehaviour; b && !b->_registered) {
    b->_registered = true;
    if (Overrides(*b, &Behaviour::OnUpdate)) _updaters.push_back(b);
    if (Overrides(*b, &Behaviour::OnLateUpdate)) _lateUpdaters.push_back(b);
    if (Overrides(*b, &Behaviour::OnFixedStep)) _fixedSteppers.push_back(b);
    _pendingStart.push_back(b);
  }
  // Components attached while activation is suspended, or on an inactive object, get their hooks
  // from a later RefreshActivation.
  if (_suspendActivation == 0 && object.ActiveInHierarchy()) RefreshComponent(component);
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
// GCC names the function a virtual call through a bound member pointer reaches: compared with what a
// behaviour that overrides nothing reaches, it tells an override from the empty default.
bool World::Overrides(Behaviour& b, void (Behaviour::*hook)()) {
  struct Plain final : Behaviour {};
  static Plain plain;
  using Function = void (*)(Behaviour*);
  return (Function)(b.*hook) != (Function)(plain.*hook);
}
#pragma GCC diagnostic pop
#else
// Without that extension every behaviour joins all three lists, which costs calls to empty hooks
// but changes no result.
bool World::Overrides(Behaviour&, void (Behaviour::*)()) {
  return true;
}
#endif

// May be called at any time and repeatedly: _created and _enabledDelivered record what was
// delivered, so only a real change runs a hook. An object that has never been active has had no
// creation hook yet.
void World::RefreshComponent(Component& c) {
  if (c._removed || c.IsDestroyed()) return;
  WorldObject& o = *c._owner;
  if (!c._created && o.ActiveInHierarchy()) {
    c._created = true;
    c.OnCreated();
  }
  // Worked out after OnCreated, because that hook may have disabled or deactivated the component.
  const bool shouldBeEnabled = c._enabled && o.ActiveInHierarchy() && !c._removed;
  if (shouldBeEnabled == c._enabledDelivered) return;
  // Stored before the hook runs, so a nested refresh from inside the hook does not deliver it
  // again.
  c._enabledDelivered = shouldBeEnabled;
  if (shouldBeEnabled) {
    c.OnEnabled();
  } else {
    c.OnDisabled();
  }
}

void World::RefreshActivation(WorldObject& object, bool parentActive) {
  // An object is active only if its own flag and its whole parent chain are: a switched-on child
  // of an inactive parent is inactive.
  const bool active = parentActive && object._activeSelf;
  const bool changed = active != object._activeInHierarchy;
  object._activeInHierarchy = active;
  // Index loops: hooks may add components or children; those new ones are refreshed when attached.
  for (size_t i = 0; i < object._components.size(); ++i) {
    Component& c = *object._components[i];
    RefreshComponent(c);
    // Routines stop only when the object goes from active to inactive; disabling a single
    // component does not reach this.
    if (changed && !active)
      if (Behaviour* b = c._asBehaviour) _routines.StopAll(*b);
  }
  auto& children = object._transform._children;
  // Children are visited even when nothing changed here. BuildNode has already set the activity
  // flags, so after Instantiate their components still wait for their first hooks.
  for (size_t i = 0; i < children.size(); ++i) RefreshActivation(*children[i], active);
}

void World::Destroy(WorldObject& object, double delaySeconds) {
  if (delaySeconds > 0) {
    // The delay runs on scaled time, so it stands still at time scale 0. The handle lets
    // ProcessDestruction drop the entry if the object is gone before then.
    _delayedDestroys.push_back({Handle<WorldObject>(&object), _time.Now() + delaySeconds});
    return;
  }
  // An object queued twice in one frame is destroyed once.
  if (object._destroyPending) return;
  object._destroyPending = true;
  _destroyQueue.emplace_back(&object);
}

void World::Destroy(Component& component) {
  // Duplicates may enter this queue; ProcessDestruction skips a component already marked as
  // removed.
  _componentDestroyQueue.emplace_back(&component);
}

void World::DestroyImmediate(WorldObject& object) {
  if (object.IsDestroyed()) return;
  // The hooks run before the object is unlinked, so they can still reach its parent.
  DestroyTree(object);
  if (WorldObject* parent = object._transform._parent) {
    auto& siblings = parent->_transform._children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
  } else {
    RemoveRoot(object);
  }
  _behavioursDirty = true;  // memory is released by the next ProcessDestruction, never mid-iteration
}

void World::RemoveRoot(WorldObject& object) {
  _roots.erase(std::remove(_roots.begin(), _roots.end(), &object), _roots.end());
}

void World::FinishComponent(Component& c) {
  if (c._enabledDelivered) {
    // Cleared before the hook, so OnDisabled is not delivered twice.
    c._enabledDelivered = false;
    c.OnDisabled();
  }
  if (Behaviour* b = c._asBehaviour) _routines.StopAll(*b);
  // A component that was never created gets no destroyed hook either, which keeps the two paired.
  if (c._created) c.OnDestroyed();
  c._destroyed = true;
}

void World::DestroyTree(WorldObject& object) {
  // Children first in reverse order, as a parent's destroyed hook may still look at its children.
  auto& children = object._transform._children;
  for (size_t i = children.size(); i-- > 0;) DestroyTree(*children[i]);
  // Systems are told while the object's own components have not yet had their final hooks.
  ForEachSystem(_systems, [&](WorldSystem& s) { s.ObjectDestroyed(object); });
  for (auto& c : object._components)
    if (!c->IsDestroyed()) FinishComponent(*c);
  if (object._inMovedList) {
    // Otherwise TakeMovedObjects could hand out a pointer to an object whose memory is gone.
    std::erase(_moved, &object);
    object._inMovedList = false;
  }
  object._destroyed = true;
}

// Works in three stages: due delays join the queue, hooks run for everything queued, then
// destroyed entries are purged from the lists.
void World::ProcessDestruction() {
  // Delayed destroys whose time has come join this frame's queue.
  for (size_t i = 0; i < _delayedDestroys.size();) {
    if (!_delayedDestroys[i].object) {
      _delayedDestroys.erase(_delayedDestroys.begin() + static_cast<long>(i));
    } else if (_time.Now() >= _delayedDestroys[i].at) {
      Destroy(*_delayedDestroys[i].object);
      _delayedDestroys.erase(_delayedDestroys.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }

  // Walked by index because a hook may queue another component, which can reallocate the vector;
  // the new entry is handled in this same loop.
  for (size_t i = 0; i < _componentDestroyQueue.size(); ++i) {
    Component* c = _componentDestroyQueue[i].Get();
    if (!c || c->_removed) continue;
    c->_removed = true;
    FinishComponent(*c);
    _behavioursDirty = true;
  }
  _componentDestroyQueue.clear();

  if (!_destroyQueue.empty()) {
    // Hooks may queue more destruction; handle it in the same frame.
    for (size_t i = 0; i < _destroyQueue.size(); ++i)
      if (WorldObject* o = _destroyQueue[i].Get()) DestroyTree(*o);
    _destroyQueue.clear();
    // Unlinks destroyed objects from the roots and from surviving parents before _objects lets go
    // of them below; those lists hold raw pointers.
    std::erase_if(_roots, [](WorldObject* o) { return o->IsDestroyed(); });
    for (auto& o : _objects)
      if (!o->IsDestroyed())
        std::erase_if(o->_transform._children, [](WorldObject* c) { return c->IsDestroyed(); });
    _behavioursDirty = true;
  }

  if (_behavioursDirty) {
    // The hook lists are purged before the components are released, since the test reads each
    // behaviour through its raw pointer.
    for (auto* hooked : {&_updaters, &_lateUpdaters, &_fixedSteppers})
      std::erase_if(*hooked, [](Behaviour* b) { return b->IsDestroyed(); });
    std::erase_if(_pendingStart, [](Behaviour* b) { return b->IsDestroyed(); });
    for (auto& o : _objects)
      std::erase_if(o->_components, [](const std::shared_ptr<Component>& c) { return c->IsDestroyed(); });
    std::erase_if(_objects, [](const std::shared_ptr<WorldObject>& o) { return o->IsDestroyed(); });
    _behavioursDirty = false;
  }
}

WorldObject* World::FindObjectByName(std::string_view name) const {
  // Objects stay in creation order, so among equal names the oldest findable one is returned.
  for (const auto& o : _objects)
    if (IsFindable(*o, false) && o->Name() == name) return o.get();
  return nullptr;
}

std::vector<WorldObject*> World::FindObjectsWithTag(std::string_view tag) const {
  std::vector<WorldObject*> out;
  for (const auto& o : _objects)
    if (IsFindable(*o, false) && o->Tag() == tag) out.push_back(o.get());
  return out;
}

void World::KeepAcrossSceneLoads(WorldObject& object) {
  WorldObject* top = &object;
  while (top->transform().Parent()) top = top->transform().Parent();
  // The mark goes on the topmost object because PerformSceneLoad looks only at roots; the whole
  // tree is kept with it.
  top->_keepAcrossSceneLoads = true;
}

void World::NoteMoved(WorldObject& object) {
  // The flag lists an object once however often it moves before the list is taken. Children are
  // visited even if this object has no watchers, as they may have their own.
  if (object._transformWatchers > 0 && !object._inMovedList) {
    object._inMovedList = true;
    _moved.push_back(&object);
  }
  for (WorldObject* child : object._transform._children) NoteMoved(*child);
}

std::vector<WorldObject*> World::TakeMovedObjects() {
  // Clearing the flags lets the next move list these objects again.
  for (WorldObject* o : _moved) o->_inMovedList = false;
  return std::exchange(_moved, {});
}

// --- scenes ----------------------------------------------------------------------------------------------

void World::LoadScene(std::string name) {
  // Only records the request; RunFrame carries it out at the end of the frame, and a later request
  // in that frame replaces this one.
  _pendingScene = std::move(name);
  _hasPendingScene = true;
}

void World::PerformSceneLoad() {
  // Cleared first, so a builder that itself asks for a scene has that request kept for the next
  // frame.
  _hasPendingScene = false;
  const SceneRegistry::Builder* builder = _scenes ? _scenes->Find(_pendingScene) : nullptr;
  // An unknown name leaves the current scene as it is.
  if (!builder) {
    log::Error("Scene {} is not registered", _pendingScene);
    return;
  }
  std::vector<WorldObject*> doomed;
  for (WorldObject* root : _roots)
    if (!root->_keepAcrossSceneLoads) doomed.push_back(root);
  for (WorldObject* o : doomed) Destroy(*o);
  // Runs the old scene's destroyed hooks before the builder creates the first new object.
  ProcessDestruction();
  _sceneName = _pendingScene;
  (*builder)(*this);
}

// --- frames ----------------------------------------------------------------------------------------------

void World::RunPendingStarts() {
  // Batches, not erasing one by one: a level load queues thousands. A start hook may create behaviours;
  // they start in the same pass. Those not active yet wait for a later pass.
  std::vector<Behaviour*> waiting;
  while (!_pendingStart.empty()) {
    std::vector<Behaviour*> batch = std::exchange(_pendingStart, {});
    for (Behaviour* b : batch) {
      if (b->IsDestroyed() || b->_removed) continue;
      // Kept in a separate list: put back into _pendingStart, an inactive behaviour would keep
      // this loop running forever.
      if (!b->IsActiveAndEnabled() || !b->_created) {
        waiting.push_back(b);
        continue;
      }
      // The frame loops test _started, so no update or fixed step reaches a behaviour before its
      // start hook.
      b->_started = true;
      b->OnStart();
    }
  }
  _pendingStart = std::move(waiting);
}

void World::RunFixedSteps() {
  int steps = 0;
  // An accumulator of 0.05 gives two steps and carries 0.01 into the next frame. The small
  // tolerance keeps rounding errors from delaying a step that is due.
  while (_time._fixedAccumulator >= Time::kFixedStep - 1e-9 && steps < 10) {
    _time._fixedAccumulator -= Time::kFixedStep;
    _time._fixedTime += Time::kFixedStep;
    // While this is set, Now and DeltaTime report the fixed clock, also to the start hooks run
    // below.
    _time._inFixedStep = true;
    RunPendingStarts();
    const size_t count = _fixedSteppers.size();
    for (size_t i = 0; i < count; ++i) {
      Behaviour* b = _fixedSteppers[i];
      if (b->_started && !b->IsDestroyed() && b->IsActiveAndEnabled()) b->OnFixedStep();
    }
    ForEachSystem(_systems, [](WorldSystem& s) { s.FixedStep(Time::kFixedStep); });
    _time._inFixedStep = false;
    ++steps;
  }
  // A 0.333 s frame at time scale 1 runs ten steps, 0.2 s, and drops the remaining 0.133.
  if (steps == 10) _time._fixedAccumulator = 0;  // too far behind: drop the backlog rather than spiral
}

void World::RunFrame(double unscaledDeltaSeconds) {
  _time.BeginFrame(unscaledDeltaSeconds);
  ForEachSystem(_systems, [](WorldSystem& s) { s.BeginFrame(); });
  RunFixedSteps();

  // Needed again after the fixed steps, as a short frame may run none of them.
  RunPendingStarts();
  // The count is taken up front, so behaviours added by an update hook get their first update in
  // the next frame.
  size_t count = _updaters.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = _updaters[i];
    if (b->_started && !b->IsDestroyed() && b->IsActiveAndEnabled()) b->OnUpdate();
  }
  _routines.ResumeFrameWaiters();
  count = _lateUpdaters.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = _lateUpdaters[i];
    if (b->_started && !b->IsDestroyed() && b->IsActiveAndEnabled()) b->OnLateUpdate();
  }
  ForEachSystem(_systems, [](WorldSystem& s) { s.Draw(); });
  _routines.ResumeEndOfFrameWaiters();
  ForEachSystem(_systems, [](WorldSystem& s) { s.EndFrame(); });
  // Runs once the hook loops are over, so a behaviour destroyed in mid-frame stays readable for
  // their IsDestroyed tests.
  ProcessDestruction();
  // After destruction, so routines stopped by it are freed in the same frame.
  _routines.Collect();
  // Last, when no list is being walked; the new scene's behaviours start in the next frame.
  if (_hasPendingScene) PerformSceneLoad();
}

}  // namespace engine
