#include "engine/ui/ui_imgui_backend.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/touch_button.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_content.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Atlas sizes in pixels: text is drawn from the nearest size at or above the wanted one, so it stays
// sharp from small labels at 480 p up to titles at 1440 p.
constexpr float kFontSizes[] = {14, 20, 28, 40, 56, 80};

ImU32 ToImColor(Color c, float alpha) {
  auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a * alpha));
}

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Screen rectangle (bottom-left origin) to ImGui's top-left corner and bottom-right corner.
struct ImRect2 {
  ImVec2 min, max;
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
};
ImRect2 ToIm(const Rect& r, float screenHeight) {
  return {ImVec2(r.x, screenHeight - (r.y + r.height)), ImVec2(r.x + r.width, screenHeight - r.y)};
}

// Keeps a text field within its character limit and content type while ImGui edits it.
int TextInputCallback(ImGuiInputTextCallbackData* data) {
  auto* input = static_cast<TextInput*>(data->UserData);
  if (data->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) {
    char utf8[5] = {};
    ImTextCharToUtf8(utf8, data->EventChar);
    return input->Filter(input->GetText(), utf8).empty() ? 1 : 0;
  }
  if (data->EventFlag == ImGuiInputTextFlags_CallbackEdit && input->characterLimit > 0) {
    std::string_view text(data->Buf, static_cast<size_t>(data->BufTextLen));
    if (Utf8Length(text) > input->characterLimit) {
      int keep = static_cast<int>(Utf8Prefix(text, input->characterLimit).size());
      data->DeleteChars(keep, data->BufTextLen - keep);
    }
  }
  return 0;
}

}  // namespace

std::unique_ptr<UiImGuiBackend> UiImGuiBackend::Create(World& world, SDL_Window* window,
                                                       SDL_Renderer* renderer) {
  if (!window || !renderer) {
    log::Error("The interface needs a window and a renderer to draw into");
    return nullptr;
  }
  return std::unique_ptr<UiImGuiBackend>(new UiImGuiBackend(world, window, renderer));
}

UiImGuiBackend::UiImGuiBackend(World& world, SDL_Window* window, SDL_Renderer* renderer)
    : _world(world), _window(window), _renderer(renderer) {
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
}

UiImGuiBackend::~UiImGuiBackend() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(_context);
  for (auto& [key, cached] : _textures) SDL_DestroyTexture(cached.texture);
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(_context);
  if (previous && previous != _context) ImGui::SetCurrentContext(previous);
}

void UiImGuiBackend::HandleEvent(const SDL_Event& event) {
  ImGui::SetCurrentContext(_context);
  ImGui_ImplSDL2_ProcessEvent(&event);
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
    if (!it->second.image.expired()) return it->second.texture;
    SDL_DestroyTexture(it->second.texture);
    _textures.erase(it);
  }
  SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                     image->width, image->height);
  if (!t) {
    log::Error("Cannot make a texture for image {}: {}", image->name, SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, image->rgba.data(), image->width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  _textures[image.get()] = {image, t};
  return t;
}

void UiImGuiBackend::DrawFrame(UiSystem& ui) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(_context);
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  if (_windowNeverFocused) {
    // SDL gives windows of its offscreen driver neither mouse nor keyboard focus, so ImGui's platform
    // backend would see no pointer at all: take SDL's last known position instead.
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    ImGui::GetIO().MousePos = ImVec2(static_cast<float>(x), static_cast<float>(y));
  }
  ImGui::NewFrame();
  if (ImTextureID font = ImGui::GetIO().Fonts->TexID)
    SDL_SetTextureScaleMode(static_cast<SDL_Texture*>(font), SDL_ScaleModeLinear);

  _wheelUsed = false;
  float screenHeight = ui.ScreenSize().y;
  // Elements are drawn from this snapshot: handlers raised while drawing may add or remove objects,
  // which the world applies later (destruction waits for the end of the frame).
  for (const UiElement& e : ui.CollectElements()) DrawElement(e, screenHeight);

  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  ImGuiIO& io = ImGui::GetIO();
  _wantsMouse = io.WantCaptureMouse;
  _wantsText = io.WantTextInput;
  if (previous && previous != _context) ImGui::SetCurrentContext(previous);
}

void UiImGuiBackend::DrawElement(const UiElement& e, float screenHeight) {
  WorldObject& o = *e.object;
  auto* image = o.GetComponent<UiImage>();
  auto* text = o.GetComponent<Text>();
  auto* selectable = o.GetComponent<Selectable>();
  auto* button = dynamic_cast<Button*>(selectable);
  auto* toggle = dynamic_cast<Toggle*>(selectable);
  auto* slider = dynamic_cast<Slider*>(selectable);
  auto* input = dynamic_cast<TextInput*>(selectable);
  auto* scroll = o.GetComponent<ScrollContent>();
  auto* touch = o.GetComponent<TouchButton>();
  if (image && !image->Enabled()) image = nullptr;
  if (text && !text->Enabled()) text = nullptr;
  if (selectable && !selectable->Enabled()) {
    selectable = nullptr;
    button = nullptr;
    toggle = nullptr;
    slider = nullptr;
    input = nullptr;
  }
  if (scroll && !scroll->Enabled()) scroll = nullptr;
  if (!image && !text && !selectable && !scroll) return;

  Rect visible = e.screen.Intersect(e.clip);
  if (visible.Empty()) {
    if (selectable) selectable->SetPointerState(false, false);
    return;
  }
  bool takesPointer =
      e.blocksInput && (selectable || (image && image->raycastTarget) || (text && text->raycastTarget));
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                           ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                           ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                           ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;
  if (!takesPointer) flags |= ImGuiWindowFlags_NoInputs;
  ImRect2 vis = ToIm(visible, screenHeight);
  ImRect2 full = ToIm(e.screen, screenHeight);
  ImGui::SetNextWindowPos(vis.min);
  ImGui::SetNextWindowSize(ImVec2(vis.Width(), vis.Height()));
  char id[40];
  std::snprintf(id, sizeof id, "##ui%p", static_cast<void*>(&o));
  ImGui::Begin(id, nullptr, flags);
  // Windows keep the order of our tree, not the order they were first seen in.
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->PushClipRect(vis.min, vis.max, false);
  ImVec2 size(std::max(1.0f, full.Width()), std::max(1.0f, full.Height()));
  ImGuiIO& io = ImGui::GetIO();

  // --- pointer ---------------------------------------------------------------------------------------
  bool interactable = selectable && selectable->IsInteractable() && e.interactable;
  if (selectable && !input) {
    ImGui::SetCursorScreenPos(full.min);
    bool clicked = ImGui::InvisibleButton("hit", size);
    bool hovered = ImGui::IsItemHovered(), held = ImGui::IsItemActive();
    selectable->SetPointerState(hovered, held);
    if (interactable && held && slider) slider->SetNormalizedValue((io.MousePos.x - full.min.x) / size.x);
    if (interactable && clicked) {
      if (button) button->Click();
      if (toggle) toggle->Click();
      selectable->Select();
    }
  } else if (scroll && takesPointer) {
    ImGui::SetCursorScreenPos(full.min);
    ImGui::InvisibleButton("drag", size);
    if (ImGui::IsItemActive() && (io.MouseDelta.x != 0 || io.MouseDelta.y != 0))
      scroll->ScrollBy({io.MouseDelta.x / e.scale, -io.MouseDelta.y / e.scale});
  }
  if (scroll && !_wheelUsed && io.MouseWheel != 0 && ImGui::IsMouseHoveringRect(vis.min, vis.max, false)) {
    float d = io.MouseWheel * scroll->scrollSensitivity;
    scroll->ScrollBy(scroll->vertical ? Vec2{0, -d} : Vec2{d, 0});
    _wheelUsed = true;
  }

  // --- image -----------------------------------------------------------------------------------------
  if (image) {
    Color tint = selectable ? selectable->TintColor() : Color{};
    if (touch && touch->IsHeld()) tint = Multiply(tint, touch->pressedTint);
    ImU32 col = ToImColor(Multiply(image->color, tint), e.alpha);
    std::shared_ptr<const Image> pixels =
        image->sprite.Empty() ? nullptr : image->sprite.Resolve(_world.Resources());
    if (SDL_Texture* tex = TextureFor(pixels)) {
      ImVec2 a = full.min, b = full.max;
      if (image->preserveAspect && pixels->height > 0 && size.y > 0) {
        float aspect = static_cast<float>(pixels->width) / static_cast<float>(pixels->height);
        float w = std::min(size.x, size.y * aspect), h = w / aspect;
        a = ImVec2(full.min.x + (size.x - w) / 2, full.min.y + (size.y - h) / 2);
        b = ImVec2(a.x + w, a.y + h);
      }
      dl->AddImage(tex, a, b, ImVec2(0, 0), ImVec2(1, 1), col);
    } else {
      dl->AddRectFilled(full.min, full.max, col, image->cornerRadius * e.scale);
    }
  }

  // --- toggle without a check mark graphic: a check box at the left ----------------------------------
  if (toggle && !toggle->graphic) {
    float box = std::min(size.y * 0.6f, size.x);
    ImVec2 a(full.min.x + size.y * 0.2f, full.min.y + (size.y - box) / 2), b(a.x + box, a.y + box);
    dl->AddRectFilled(a, b, ToImColor(Multiply({1, 1, 1, 1}, toggle->TintColor()), e.alpha), box * 0.15f);
    dl->AddRect(a, b, ToImColor({0.2f, 0.2f, 0.25f, 1}, e.alpha), box * 0.15f, 0,
                std::max(1.0f, box * 0.08f));
    if (toggle->IsOn()) {
      ImVec2 p1(a.x + box * 0.2f, a.y + box * 0.5f), p2(a.x + box * 0.42f, a.y + box * 0.75f),
          p3(a.x + box * 0.8f, a.y + box * 0.25f);
      ImU32 tick = ToImColor({0.15f, 0.55f, 0.25f, 1}, e.alpha);
      dl->AddLine(p1, p2, tick, box * 0.14f);
      dl->AddLine(p2, p3, tick, box * 0.14f);
    }
  }

  // --- slider ----------------------------------------------------------------------------------------
  if (slider) {
    float t = slider->NormalizedValue();
    float radius = size.y * 0.4f;
    float x0 = full.min.x + radius, x1 = full.max.x - radius, cy = (full.min.y + full.max.y) / 2;
    float hx = x0 + (x1 - x0) * t, track = std::max(2.0f, size.y * 0.25f);
    dl->AddRectFilled(ImVec2(x0, cy - track / 2), ImVec2(x1, cy + track / 2),
                      ToImColor(slider->trackColor, e.alpha), track / 2);
    dl->AddRectFilled(ImVec2(x0, cy - track / 2), ImVec2(hx, cy + track / 2),
                      ToImColor(Multiply(slider->fillColor, slider->TintColor()), e.alpha), track / 2);
    dl->AddCircleFilled(ImVec2(hx, cy), radius,
                        ToImColor(Multiply({1, 1, 1, 1}, slider->TintColor()), e.alpha));
    dl->AddCircle(ImVec2(hx, cy), radius, ToImColor({0.2f, 0.2f, 0.25f, 1}, e.alpha), 0,
                  std::max(1.0f, radius * 0.12f));
  }

  // --- text field ------------------------------------------------------------------------------------
  if (input) {
    float px = input->fontSize * e.scale;
    ImFont* font = FontFor(px);
    ImGui::PushFont(font);
    ImGui::SetWindowFontScale(px / font->FontSize);
    float padX = px * 0.4f, padY = std::max(0.0f, (size.y - px) / 2);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(padX, padY));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_FrameBgActive, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text, ToImColor(input->textColor, e.alpha));
    ImGui::PushStyleColor(ImGuiCol_TextSelectedBg, IM_COL32(80, 140, 240, 110));
    ImGui::SetCursorScreenPos(full.min);
    ImGui::PushItemWidth(size.x);
    if (input->_focusRequested && interactable) ImGui::SetKeyboardFocusHere();
    input->_focusRequested = false;
    ImGuiInputTextFlags tf = ImGuiInputTextFlags_CallbackCharFilter | ImGuiInputTextFlags_CallbackEdit;
    if (input->contentType == TextContentType::Password) tf |= ImGuiInputTextFlags_Password;
    if (!interactable) tf |= ImGuiInputTextFlags_ReadOnly;
    std::string buffer = input->GetText();
    if (ImGui::InputText("##field", &buffer, tf, TextInputCallback, input)) input->SetText(buffer);
    bool active = ImGui::IsItemActive();
    bool hovered = ImGui::IsItemHovered();
    input->SetPointerState(hovered, hovered && active && ImGui::IsMouseDown(ImGuiMouseButton_Left));
    if (active) {
      input->_focused = true;
      input->Select();
    }
    if (ImGui::IsItemDeactivated()) input->Submit();
    if (buffer.empty() && !active && !input->placeholder.empty()) {
      Color grey = input->textColor;
      grey.a *= 0.45f;
      dl->AddText(font, px, ImVec2(full.min.x + padX, full.min.y + padY), ToImColor(grey, e.alpha),
                  input->placeholder.c_str());
    }
    ImGui::PopItemWidth();
    ImGui::PopStyleColor(5);
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(1);
    ImGui::PopFont();
  }

  // --- text ------------------------------------------------------------------------------------------
  if (text && !text->text.empty()) {
    float px = text->fontSize * e.scale;
    ImFont* font = FontFor(px);
    float wrap = text->wordWrap ? size.x : 0.0f;
    const char* begin = text->text.c_str();
    const char* end = begin + text->text.size();
    ImVec2 extent = font->CalcTextSizeA(px, FLT_MAX, wrap, begin, end);
    int a = static_cast<int>(text->alignment);
    float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;  // 0 left/top, 0.5 centre, 1 right/bottom
    ImVec2 pos(full.min.x + (size.x - extent.x) * fx, full.min.y + (size.y - extent.y) * fy);
    pos = ImVec2(std::floor(pos.x), std::floor(pos.y));
    dl->AddText(font, px, pos, ToImColor(text->color, e.alpha), begin, end, wrap);
  }

  dl->PopClipRect();
  ImGui::End();
}

}  // namespace engine
