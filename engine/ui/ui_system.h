#pragma once
// The world's interface system. The components (Canvas, RectTransform, PanelGroup, Text, UiImage,
// Button, Toggle, ToggleGroup, Slider, TextInput, ScrollContent) hold all the state; this system draws
// them and turns the pointer and keys into their events.
//
// With a window attached it draws every canvas through Dear ImGui as the render system's overlay (after
// the world's sprites, before the frame is shown) and routes ImGui's pointer and keyboard handling to
// the components there: clicks, toggles, slider drags, typing, wheel scrolling. Their events are
// therefore raised during the frame's draw step. Without a window (tests, --headless) nothing is drawn
// and the components are driven by calling them (Button::Click, Toggle::SetIsOn, TextInput::Type...).

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/world_system.h"
#include "engine/ui/rect.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class World;
class WorldObject;
class RectTransform;
class Selectable;
class UiGraphic;
class UiImGuiBackend;

/// One element of the interface as laid out for this frame (in drawing order: canvases by sorting order,
/// then each canvas's tree depth first).
struct UiElement {
  WorldObject* object = nullptr;
  RectTransform* rect = nullptr;
  Rect screen;      ///< pixels from the bottom left
  Rect clip;        ///< the part of the screen it may draw in (scroll views clip their content)
  float scale = 1;  ///< pixels per canvas unit
  float alpha = 1;  ///< product of the panel groups above it
  bool interactable = true;
  bool blocksInput = true;
};

class UiSystem : public WorldSystem {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit UiSystem(World& world);
  ~UiSystem() override;

  /// Starts drawing into `renderer` (the one the render system's SDL backend draws with) and taking
  /// events for `window`. Both must outlive DetachWindow or this system. False (logged) when ImGui
  /// cannot start; the interface then stays undrawn.
  bool AttachWindow(SDL_Window* window, SDL_Renderer* renderer);
  void DetachWindow();
  bool HasWindow() const { return _backend != nullptr; }
  /// Hands an SDL event to ImGui. No-op without a window.
  void HandleSdlEvent(const SDL_Event& event);
  /// True while a text field has the keyboard (the window program keeps key presses from the game then).
  bool WantsTextInput() const;

  /// True while the pointer is over an element that takes the pointer (a raycast-target image or text,
  /// or a control, inside a panel that blocks input), or a control holds the mouse.
  bool IsPointerOverUi() const;
  /// The top-most element graphic that takes the pointer at `screenPoint` (pixels from the bottom left).
  UiGraphic* RaycastAt(Vec2 screenPoint) const;

  /// The window size in pixels: the render system's output.
  Vec2 ScreenSize() const;
  /// The elements as laid out now, in drawing order.
  std::vector<UiElement> CollectElements() const;

  /// The top-most element of `elements` (drawing order) that takes the pointer at `screenPoint`.
  static const UiElement* TopElementAt(Vec2 screenPoint, const std::vector<UiElement>& elements);

  Selectable* Selected() const;
  void SetSelected(Selectable* selectable);
  /// Whether the selected element shows as focused (a ring around it): while the player moves through
  /// the interface with keys or a gamepad.
  bool FocusShown() const { return _focusShown; }
  void SetFocusShown(bool shown) { _focusShown = shown; }

 private:
  World& _world;
  std::unique_ptr<UiImGuiBackend> _backend;
  int _overlay = 0;
  Handle<Selectable> _selected;
  bool _focusShown = false;
};

}  // namespace engine
