#include "engine/ui/ui_imgui_backend.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_widget_drawers.h"

namespace engine {

namespace {

// Atlas sizes in pixels: text is drawn from the nearest size at or above the wanted one, so it stays
// sharp from small labels at 480 p up to titles at 1440 p.
constexpr float kFontSizes[] = {14, 20, 28, 40, 56, 80};
// Seconds of the fastest typing; beyond that the oldest input is dropped.
constexpr size_t kMaxQueuedInput = 1024;

// Screen rectangle (bottom-left origin) to ImGui's top-left and bottom-right corners.
struct ImRect2 {
  ImVec2 min, max;
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
};
ImRect2 ToIm(const Rect& r, float screenHeight) {
  return {ImVec2(r.x, screenHeight - (r.y + r.height)), ImVec2(r.x + r.width, screenHeight - r.y)};
}

// One window per element, at its visible part, kept in the order of our tree (not the order ImGui first
// saw them in). Without inputs the pointer passes through it to what lies below.
void BeginElementWindow(const WorldObject& o, const ImRect2& visible, bool takesPointer) {
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                           ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                           ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                           ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;
  if (!takesPointer) flags |= ImGuiWindowFlags_NoInputs;
  ImGui::SetNextWindowPos(visible.min);
  ImGui::SetNextWindowSize(ImVec2(visible.Width(), visible.Height()));
  char id[40];
  std::snprintf(id, sizeof id, "##ui%p", static_cast<const void*>(&o));
  ImGui::Begin(id, nullptr, flags);
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
}

}  // namespace

std::unique_ptr<UiImGuiBackend> UiImGuiBackend::Create(SDL_Window* window, SDL_Renderer* renderer) {
  if (!window || !renderer) {
    log::Error("The interface needs a window and a renderer to draw into");
    return nullptr;
  }
  return std::unique_ptr<UiImGuiBackend>(new UiImGuiBackend(window, renderer));
}

UiImGuiBackend::UiImGuiBackend(SDL_Window* window, SDL_Renderer* renderer)
    : _window(window), _renderer(renderer) {
  IMGUI_CHECKVERSION();
  ImGuiContext* previous = ImGui::GetCurrentContext();
  _context = ImGui::CreateContext();
  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowPadding = ImVec2(0, 0);
  style.WindowBorderSize = 0;
  style.WindowRounding = 0;
  style.WindowMinSize = ImVec2(1, 1);
  style.FrameBorderSize = 0;

  std::error_code ec;
  if (std::filesystem::exists(UiSystem::kFontPath, ec)) {
    for (float size : kFontSizes) _fonts.push_back(io.Fonts->AddFontFromFileTTF(UiSystem::kFontPath, size));
    std::erase(_fonts, nullptr);
  }
  if (_fonts.empty()) {
    log::Warning("Font {} not found; the interface uses ImGui's built-in font", UiSystem::kFontPath);
    _fonts.push_back(io.Fonts->AddFontDefault());
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  _windowNeverFocused = driver && std::string_view(driver) == "offscreen";
  ImGui_ImplSDL2_InitForSDLRenderer(window);
  ImGui_ImplSDLRenderer_Init(renderer);
  if (previous) ImGui::SetCurrentContext(previous);

  // Back to front: an element's image lies under its check box, slider track and field, its text on top.
  // The controls come before the scroll view, which drags only when none of them has the pointer.
  AddDrawer(MakeImageDrawer());
  AddDrawer(MakeButtonDrawer());
  AddDrawer(MakeToggleDrawer());
  AddDrawer(MakeSliderDrawer());
  AddDrawer(MakeTextInputDrawer());
  AddDrawer(MakeScrollContentDrawer());
  AddDrawer(MakeTextDrawer());
}

UiImGuiBackend::~UiImGuiBackend() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(_context);
  for (auto& [key, cached] : _textures)
    if (cached.texture) SDL_DestroyTexture(cached.texture);
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(_context);
  if (previous && previous != _context) ImGui::SetCurrentContext(previous);
}

namespace {

bool IsQueuedInput(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return true;
    default:
      return false;
  }
}

// Keys that edit or move in a text field rather than type into it. ImGui works a frame's typed text in
// before its keys, so text that came after such a key waits for the next frame to keep the order.
bool IsModifierKey(const SDL_Event& e) {
  return e.key.keysym.scancode >= SDL_SCANCODE_LCTRL && e.key.keysym.scancode <= SDL_SCANCODE_RGUI;
}

bool IsEditingKey(const SDL_Event& e) {
  if (IsModifierKey(e)) return false;  // Shift for a capital letter
  SDL_Keycode k = e.key.keysym.sym;
  return k < 0x20 || k >= 0x7f || (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
}

// The platform backend takes the modifiers from SDL's live state, which is ahead of a queued key.
void ApplyModifiersOf(const SDL_Keysym& key) {
  ImGuiIO& io = ImGui::GetIO();
  io.KeyShift = (key.mod & KMOD_SHIFT) != 0;
  io.KeyCtrl = (key.mod & KMOD_CTRL) != 0;
  io.KeyAlt = (key.mod & KMOD_ALT) != 0;
  io.KeySuper = (key.mod & KMOD_GUI) != 0;
}

int ImGuiButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

void UiImGuiBackend::HandleEvent(const SDL_Event& event) {
  if (IsQueuedInput(event)) {
    // Frames not drawn (a hidden window) must not let the queue grow without end.
    if (_queued.size() >= kMaxQueuedInput) _queued.erase(_queued.begin());
    _queued.push_back(event);
    return;
  }
  if (event.type == SDL_MOUSEMOTION) {
    _pointerSeen = true;
    _pointerX = static_cast<float>(event.motion.x);
    _pointerY = static_cast<float>(event.motion.y);
  }
  ImGui::SetCurrentContext(_context);
  ImGui_ImplSDL2_ProcessEvent(&event);
}

// ImGui reads keys and buttons as held or not once per frame, so a key pressed and let go between two
// frames (a tapped Backspace, fast typing) would never be seen down, and a click that came with typing
// could end the editing before the text was in. Events are handed over in order until one would change
// a key or button a second time, or mix pointer and keyboard in one frame; the rest wait a frame.
void UiImGuiBackend::FeedQueuedInput() {
  std::vector<SDL_Scancode> changedKeys;
  bool keyboardFed = false, editingKeyFed = false, buttonFed = false;
  _clickFed = false;
  size_t fed = 0;
  for (; fed < _queued.size(); ++fed) {
    const SDL_Event& e = _queued[fed];
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
      int b = ImGuiButtonOf(e.button.button);
      if (b < 0) continue;
      if (keyboardFed || buttonFed) break;
      buttonFed = true;
      _buttonHeld[b] = e.type == SDL_MOUSEBUTTONDOWN;
      _clickFed = true;
      _clickX = static_cast<float>(e.button.x);
      _clickY = static_cast<float>(e.button.y);
      continue;
    }
    if (buttonFed) break;
    if (e.type == SDL_TEXTINPUT) {
      if (editingKeyFed) break;
    } else if (IsModifierKey(e) && e.type == SDL_KEYUP && editingKeyFed) {
      break;  // Ctrl let go must not undo the Ctrl of a shortcut in this frame
    } else if (!e.key.repeat && !IsModifierKey(e)) {
      // Modifiers go by the state each key event carries (below), so they may change often in a frame.
      SDL_Scancode key = e.key.keysym.scancode;
      if (std::find(changedKeys.begin(), changedKeys.end(), key) != changedKeys.end()) break;
      changedKeys.push_back(key);
      editingKeyFed = editingKeyFed || IsEditingKey(e);
    }
    keyboardFed = true;
    ImGui_ImplSDL2_ProcessEvent(&e);
    if (e.type != SDL_TEXTINPUT) ApplyModifiersOf(e.key.keysym);
  }
  _queued.erase(_queued.begin(), _queued.begin() + static_cast<std::ptrdiff_t>(fed));
}

// The platform backend would read the buttons from SDL's live state; they come from the queue instead,
// and a click is placed where it happened even when the pointer has moved on since.
void UiImGuiBackend::ApplyQueuedMouse() {
  ImGuiIO& io = ImGui::GetIO();
  for (int b = 0; b < 3; ++b) io.MouseDown[b] = _buttonHeld[b];
  if (_clickFed) io.MousePos = ImVec2(_clickX, _clickY);
}

// The platform backend reads the pointer from the system's global state each frame. Under X11 that
// state stops moving while a held button has the pointer captured, so a dragged slider stayed where it
// was pressed; the motion events are always current. Outside the window with no button held the
// backend's "no pointer" stands, so nothing stays hovered. SDL gives windows of its offscreen driver no
// focus, so there the backend never sees a pointer at all.
void UiImGuiBackend::ApplyPointerPosition() {
  ImGuiIO& io = ImGui::GetIO();
  const bool held = _buttonHeld[0] || _buttonHeld[1] || _buttonHeld[2];
  if (_pointerSeen && (held || _windowNeverFocused || ImGui::IsMousePosValid(&io.MousePos))) {
    io.MousePos = ImVec2(_pointerX, _pointerY);
  } else if (_windowNeverFocused) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    io.MousePos = ImVec2(static_cast<float>(x), static_cast<float>(y));
  }
}

ImFont* UiImGuiBackend::FontFor(float pixels) const {
  for (ImFont* f : _fonts)
    if (f->FontSize >= pixels) return f;
  return _fonts.back();
}

SDL_Texture* UiImGuiBackend::TextureFor(const std::shared_ptr<const Image>& image) {
  if (!image || image->Empty()) return nullptr;
  auto it = _textures.find(image.get());
  if (it != _textures.end()) {
    if (it->second.source.Matches(*image)) return it->second.texture;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    _textures.erase(it);
  }
  SDL_Texture* texture = MakeTexture(*image);
  _textures.emplace(image.get(), CachedTexture{TextureSource(image), texture});
  return texture;
}

SDL_Texture* UiImGuiBackend::MakeTexture(const Image& image) {
  if (std::string problem = TextureSourceProblem(image); !problem.empty()) {
    log::Error("Cannot make a texture for image {}: {}", image.name, problem);
    return nullptr;
  }
  SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                     image.width, image.height);
  if (!t) {
    log::Error("Cannot make a texture for image {}: {}", image.name, SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

void UiImGuiBackend::DrawFrame(UiSystem& ui) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(_context);
  ImGui_ImplSDLRenderer_NewFrame();
  FeedQueuedInput();
  ImGui_ImplSDL2_NewFrame();
  ApplyPointerPosition();
  ApplyQueuedMouse();
  ImGui::NewFrame();
  if (ImTextureID font = ImGui::GetIO().Fonts->TexID)
    SDL_SetTextureScaleMode(static_cast<SDL_Texture*>(font), SDL_ScaleModeLinear);

  _wheelUsed = false;
  float screenHeight = ui.ScreenSize().y;
  // Elements are drawn from this snapshot: handlers raised while drawing may add or remove objects,
  // which the world applies later (destruction waits for the end of the frame).
  const std::vector<UiElement> elements = ui.CollectElements();
  for (const UiElement& e : elements) DrawElement(e, screenHeight);
  DrawFocusRing(ui, elements, screenHeight);

  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  ImGuiIO& io = ImGui::GetIO();
  _wantsMouse = io.WantCaptureMouse;
  _activeItem = ImGui::IsAnyItemActive();
  _wantsText = io.WantTextInput;
  if (previous && previous != _context) ImGui::SetCurrentContext(previous);
}

// Around the focused control, over everything, so it is seen whatever lies near it; a little outside
// the control and following its corners.
void UiImGuiBackend::DrawFocusRing(const UiSystem& ui, const std::vector<UiElement>& elements,
                                   float screenHeight) {
  const Selectable* focused = ui.FocusShown() ? ui.Selected() : nullptr;
  if (!focused || !focused->IsInteractable()) return;
  for (const UiElement& e : elements) {
    if (e.object != &focused->Owner()) continue;
    const UiImage* image = e.object->GetComponent<UiImage>();
    const float gap = 5 * e.scale, thickness = std::max(2.0f, 4 * e.scale);
    const float radius = (image ? image->cornerRadius * e.scale : 0) + gap;
    const ImRect2 r = ToIm(e.screen, screenHeight);
    ImDrawList& drawList = *ImGui::GetForegroundDrawList();
    drawList.AddRect(ImVec2(r.min.x - gap, r.min.y - gap), ImVec2(r.max.x + gap, r.max.y + gap),
                     IM_COL32(255, 214, 110, 255), radius, 0, thickness);
    return;
  }
}

void UiImGuiBackend::AddDrawer(std::unique_ptr<UiWidgetDrawer> drawer) {
  _drawerIndex[drawer->WidgetType()] = _drawers.size();
  _drawers.push_back(std::move(drawer));
}

void UiImGuiBackend::CollectWidgets(const WorldObject& o) {
  _widgets.clear();
  for (const std::shared_ptr<Component>& c : o.Components()) {
    Component& component = *c;
    if (!component.Enabled()) continue;
    auto it = _drawerIndex.find(std::type_index(typeid(component)));
    if (it != _drawerIndex.end()) _widgets.push_back({it->second, &component});
  }
  std::stable_sort(_widgets.begin(), _widgets.end(),
                   [](const Widget& a, const Widget& b) { return a.drawer < b.drawer; });
}

void UiImGuiBackend::DrawElement(const UiElement& e, float screenHeight) {
  CollectWidgets(*e.object);
  if (_widgets.empty()) return;
  Rect visible = e.screen.Intersect(e.clip);
  if (visible.Empty()) {
    for (const Widget& w : _widgets) _drawers[w.drawer]->Hide(*w.component);
    return;
  }
  bool takesPointer = e.blocksInput && std::any_of(_widgets.begin(), _widgets.end(), [&](const Widget& w) {
                        return _drawers[w.drawer]->TakesPointer(*w.component);
                      });
  // Clipping goes by whole pixels, and a clip at a fractional place lost the last column and row of the
  // element (a round button at 800 × 600 came out flat on its right and bottom): the visible part takes
  // in every pixel the element touches; the element itself is drawn at its exact place.
  ImRect2 vis = ToIm(visible, screenHeight);
  vis.min = ImVec2(std::floor(vis.min.x), std::floor(vis.min.y));
  vis.max = ImVec2(std::ceil(vis.max.x), std::ceil(vis.max.y));
  ImRect2 full = ToIm(e.screen, screenHeight);
  BeginElementWindow(*e.object, vis, takesPointer);
  ImDrawList& drawList = *ImGui::GetWindowDrawList();
  drawList.PushClipRect(vis.min, vis.max, false);
  UiDrawContext context{
      .element = e,
      .backend = *this,
      .drawList = drawList,
      .min = full.min,
      .max = full.max,
      .visibleMin = vis.min,
      .visibleMax = vis.max,
      .size = ImVec2(std::max(1.0f, full.Width()), std::max(1.0f, full.Height())),
      .takesPointer = takesPointer,
      .wheelUsed = _wheelUsed,
  };
  for (const Widget& w : _widgets) _drawers[w.drawer]->HandlePointer(*w.component, context);
  for (const Widget& w : _widgets) _drawers[w.drawer]->Draw(*w.component, context);
  drawList.PopClipRect();
  ImGui::End();
}

}  // namespace engine
