#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_content.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_imgui_backend.h"

namespace engine {

namespace {

struct WalkState {
  Rect clip;
  Rect parent;  // the nearest element's rectangle above, in canvas units
  float scale = 1;
  float alpha = 1;
  bool interactable = true;
  bool blocks = true;
};

void ApplyGroups(const WorldObject& o, WalkState& s) {
  for (const PanelGroup* g : o.GetComponents<PanelGroup>()) {
    if (!g->Enabled()) continue;
    if (g->ignoreParentGroups) {
      s.alpha = 1;
      s.interactable = s.blocks = true;
    }
    s.alpha *= g->alpha;
    s.interactable = s.interactable && g->interactable;
    s.blocks = s.blocks && g->blocksInput;
  }
}

void Walk(WorldObject& o, WalkState s, std::vector<UiElement>& out) {
  if (!o.ActiveInHierarchy()) return;
  ApplyGroups(o, s);
  // Laid out top-down, each element inside its parent's rectangle, so a frame costs one pass.
  if (RectTransform* r = o.GetComponent<RectTransform>(); r && r->Enabled()) {
    const Canvas* canvas = o.GetComponent<Canvas>();
    Rect own = canvas ? s.parent : r->LayoutIn(s.parent);
    Rect screen{own.x * s.scale, own.y * s.scale, own.width * s.scale, own.height * s.scale};
    s.parent = own;
    out.push_back(UiElement{&o, r, screen, s.clip, s.scale, s.alpha, s.interactable, s.blocks});
    if (const ScrollContent* sc = o.GetComponent<ScrollContent>(); sc && sc->Enabled())
      s.clip = s.clip.Intersect(screen);
  }
  for (WorldObject* child : o.transform().Children()) Walk(*child, s, out);
}

bool TakesPointer(const UiElement& e) {
  if (!e.blocksInput) return false;
  for (const UiGraphic* g : e.object->GetComponents<UiGraphic>())
    if (g->Enabled() && g->raycastTarget) return true;
  return e.object->GetComponent<Selectable>() != nullptr;
}

}  // namespace

UiSystem::UiSystem(World& world) : _world(world) {
  // Made first, so the interface is drawn as its overlay after the world's renderers.
  world.GetSystem<RenderSystem>();
}

// The world may be half torn down here (its other systems gone), so only ImGui is shut down.
UiSystem::~UiSystem() {
  _backend.reset();
}

Vec2 UiSystem::ScreenSize() const {
  const RenderSystem& r = _world.GetSystem<RenderSystem>();
  return {static_cast<float>(r.ScreenWidth()), static_cast<float>(r.ScreenHeight())};
}

std::vector<UiElement> UiSystem::CollectElements() const {
  std::vector<Canvas*> canvases = _world.FindObjectsOfType<Canvas>();
  // A canvas inside another one is laid out as part of its parent's tree.
  std::erase_if(canvases, [](Canvas* c) {
    WorldObject* p = c->transform().Parent();
    return !c->Enabled() || (p && p->GetComponentInParent<Canvas>());
  });
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<UiElement> out;
  Vec2 screen = ScreenSize();
  for (Canvas* c : canvases) {
    WalkState s{Rect{0, 0, screen.x, screen.y}, c->CanvasRect(), c->ScaleFactor()};
    Walk(c->Owner(), s, out);
  }
  return out;
}

UiGraphic* UiSystem::RaycastAt(Vec2 p) const {
  UiGraphic* hit = nullptr;
  for (const UiElement& e : CollectElements()) {
    if (!e.screen.Contains(p) || !e.clip.Contains(p) || !TakesPointer(e)) continue;
    for (UiGraphic* g : e.object->GetComponents<UiGraphic>())
      if (g->Enabled() && g->raycastTarget) hit = g;
  }
  return hit;
}

const UiElement* UiSystem::TopElementAt(Vec2 p, const std::vector<UiElement>& elements) {
  const UiElement* top = nullptr;
  for (const UiElement& e : elements)
    if (e.screen.Contains(p) && e.clip.Contains(p) && TakesPointer(e)) top = &e;
  return top;
}

bool UiSystem::IsPointerOverUi() const {
  // Only while a control holds the mouse (a slider being dragged) does ImGui's own opinion count: its
  // hover state is last frame's and goes by every window it drew, panels that take no pointer included,
  // so after a click on the interface the next click beside it was taken for the interface as well.
  if (_backend && _backend->WantsMouse() && _backend->HasActiveItem()) return true;
  const InputSystem* input = _world.FindSystem<InputSystem>();
  Vec2 p = input ? input->MousePosition() : Vec2{-1, -1};
  for (const UiElement& e : CollectElements())
    if (e.screen.Contains(p) && e.clip.Contains(p) && TakesPointer(e)) return true;
  return false;
}

Selectable* UiSystem::Selected() const {
  return _selected.Get();
}
void UiSystem::SetSelected(Selectable* s) {
  _selected = s;
}

bool UiSystem::AttachWindow(SDL_Window* window, SDL_Renderer* renderer) {
  DetachWindow();
  auto backend = UiImGuiBackend::Create(window, renderer);
  if (!backend) return false;
  _backend = std::move(backend);
  _overlay = _world.GetSystem<RenderSystem>().AddOverlay([this](RenderBackend&) {
    if (_backend) _backend->DrawFrame(*this);
  });
  return true;
}

void UiSystem::DetachWindow() {
  if (!_backend) return;
  if (RenderSystem* r = _world.FindSystem<RenderSystem>()) r->RemoveOverlay(_overlay);
  _backend.reset();
}

void UiSystem::HandleSdlEvent(const SDL_Event& event) {
  if (_backend) _backend->HandleEvent(event);
}

bool UiSystem::WantsTextInput() const {
  return _backend && _backend->WantsText();
}

}  // namespace engine
