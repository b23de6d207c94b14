#pragma once
// Internal to engine/ui: the Dear ImGui side of the UI system (context, SDL platform and renderer
// backends, fonts, textures) and the per-frame drawing of the elements.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct ImGuiContext;
struct ImFont;
union SDL_Event;

namespace engine {

class World;
class UiSystem;
struct UiElement;

class UiImGuiBackend {
 public:
  static std::unique_ptr<UiImGuiBackend> Create(World& world, SDL_Window* window, SDL_Renderer* renderer);
  ~UiImGuiBackend();

  void HandleEvent(const SDL_Event& event);
  /// Lays out, routes the pointer and keys, and draws one frame of every canvas.
  void DrawFrame(UiSystem& ui);
  bool WantsMouse() const { return _wantsMouse; }
  bool WantsText() const { return _wantsText; }

  /// The atlas font best suited to draw at `pixels` height.
  ImFont* FontFor(float pixels) const;
  SDL_Texture* TextureFor(const std::shared_ptr<const Image>& image);

 private:
  UiImGuiBackend(World& world, SDL_Window* window, SDL_Renderer* renderer);
  void DrawElement(const UiElement& e, float screenHeight);

  World& _world;
  SDL_Window* _window;
  SDL_Renderer* _renderer;
  ImGuiContext* _context = nullptr;
  std::vector<ImFont*> _fonts;  // rising sizes
  struct CachedTexture {
    std::weak_ptr<const Image> image;
    SDL_Texture* texture;
  };
  std::map<const Image*, CachedTexture> _textures;
  bool _wantsMouse = false;
  bool _wantsText = false;
  bool _wheelUsed = false;
  bool _windowNeverFocused = false;
};

}  // namespace engine
