#pragma once
// Internal to engine/ui: the Dear ImGui side of the UI system (context, SDL platform and renderer
// backends, fonts, textures) and the per-frame drawing of the elements, each widget by its type's drawer
// (ui_widget_drawer.h).

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/image.h"
#include "engine/render/texture_source.h"
#include "engine/ui/ui_widget_drawer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct ImGuiContext;
struct ImFont;
union SDL_Event;

namespace engine {

class WorldObject;
class UiSystem;
struct UiElement;

class UiImGuiBackend {
 public:
  static std::unique_ptr<UiImGuiBackend> Create(SDL_Window* window, SDL_Renderer* renderer);
  ~UiImGuiBackend();

  /// Keys, text and mouse buttons are queued and handed to ImGui a frame's worth at a time (see
  /// FeedQueuedInput); everything else goes straight through.
  void HandleEvent(const SDL_Event& event);
  /// Lays out, routes the pointer and keys, and draws one frame of every canvas.
  void DrawFrame(UiSystem& ui);
  bool WantsMouse() const { return _wantsMouse; }
  /// True while a control is being used (held down, dragged, typed into), as of the last drawn frame.
  bool HasActiveItem() const { return _activeItem; }
  bool WantsText() const { return _wantsText; }

  /// The atlas font best suited to draw at `pixels` height.
  ImFont* FontFor(float pixels) const;
  /// The texture of `image`, made on first use; nullptr for no image or one that cannot become a texture
  /// (logged once).
  SDL_Texture* TextureFor(const std::shared_ptr<const Image>& image);

 private:
  UiImGuiBackend(SDL_Window* window, SDL_Renderer* renderer);
  SDL_Texture* MakeTexture(const Image& image);
  /// Registers the drawer of one widget type. Drawers draw in the order they were added, back to front.
  void AddDrawer(std::unique_ptr<UiWidgetDrawer> drawer);
  /// The enabled widgets of `o` that have drawers, into _widgets in drawing order.
  void CollectWidgets(const WorldObject& o);
  void DrawFocusRing(const UiSystem& ui, const std::vector<UiElement>& elements, float screenHeight);
  void DrawElement(const UiElement& e, float screenHeight);
  void FeedQueuedInput();
  void ApplyPointerPosition();
  void ApplyQueuedMouse();

  SDL_Window* _window;
  SDL_Renderer* _renderer;
  ImGuiContext* _context = nullptr;
  std::vector<ImFont*> _fonts;  // rising sizes
  std::vector<std::unique_ptr<UiWidgetDrawer>> _drawers;
  std::unordered_map<std::type_index, size_t> _drawerIndex;
  struct Widget {
    size_t drawer;
    Component* component;
  };
  std::vector<Widget> _widgets;  // of the element being drawn; kept to reuse its storage
  struct CachedTexture {
    TextureSource source;
    SDL_Texture* texture;  // nullptr when it could not be made: not tried again until the image changes
  };
  std::map<const Image*, CachedTexture> _textures;
  std::vector<SDL_Event> _queued;  // keys, text and mouse buttons not yet handed to ImGui
  bool _buttonHeld[3] = {};        // the mouse buttons as the events handed over so far left them
  bool _clickFed = false;          // a button event went over this frame: the pointer is where it was
  float _clickX = 0, _clickY = 0;
  bool _pointerSeen = false;  // a motion event came: _pointerX/Y is where the pointer last went
  float _pointerX = 0, _pointerY = 0;
  bool _activeItem = false;
  bool _wantsMouse = false;
  bool _wantsText = false;
  bool _wheelUsed = false;
  bool _windowNeverFocused = false;
};

}  // namespace engine
