/*
 * Answers opacity and input questions by walking from an object up through its parents, combining
 * the enabled groups met on the way. Without any group the answers are 1 and true.
 */
#include "engine/ui/panel_group.h"

#include "engine/core/world_object.h"

namespace engine {

namespace {

// Visits the enabled groups from `object` up; stops when `visit` returns false or at ignoreParentGroups.
template <class F>
void ForEachGroup(const WorldObject& object, F visit) {
  for (const WorldObject* o = &object; o; o = o->transform().Parent()) {
    bool stop = false;
    for (PanelGroup* g : o->GetComponents<PanelGroup>()) {
      if (!g->Enabled()) continue;
      if (!visit(*g)) return;
      // The flag ends the walk only after this object's remaining groups have been visited, so
      // they count in whatever order they were added.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

float EffectiveAlpha(const WorldObject& object) {
  float a = 1;
  ForEachGroup(object, [&](const PanelGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool GroupsAllowInteraction(const WorldObject& object) {
  bool ok = true;
  // The assignment's value is also the visitor's result, so the first false ends the walk.
  ForEachGroup(object, [&](const PanelGroup& g) { return ok = g.interactable; });
  return ok;
}

bool GroupsBlockInput(const WorldObject& object) {
  bool ok = true;
  ForEachGroup(object, [&](const PanelGroup& g) { return ok = g.blocksInput; });
  return ok;
}

}  // namespace engine
