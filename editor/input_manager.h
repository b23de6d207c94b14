#pragma once
// The map editor's one source of button and key input. Once per frame it polls fourteen bindings (three
// mouse buttons, eleven keys) and raises, for every binding that went down, is held or was released, an
// event carrying that status. The placement controllers, the editor camera and the editor screen
// subscribe while they are enabled and unsubscribe when disabled, so enabling a component is how the
// editor routes a click to it.
//
// The events are shared by every InputManager of a world and reachable without an instance
// (InputManager::Events(world)). They are kept per world rather than per process, so two worlds in one
// process never hear each other; within a world, a second InputManager raises everything twice.
//
// In the frame of a press a subscriber receives Down, then Hold; in every later frame while held, Hold;
// in the frame of release, Up alone. The pointer position, the axes "Mouse X", "Mouse Y" and
// "Mouse ScrollWheel", and the Space key of the preview capture are read directly by their users.

#include <cstdint>
#include <string_view>

#include "engine/core/event.h"
#include "engine/input/key_code.h"
#include "map/singleton.h"

namespace engine {
class World;
class InputSystem;
}  // namespace engine

namespace Tesk {

class InputManager : public Singleton<InputManager> {
 public:
  enum class ButtonStatus : int32_t { Down = 0, Up = 1, Hold = 2 };
  enum class MouseButtons : int32_t { LeftMouse = 0, RightMouse = 1, MiddleMouse = 2 };

  /// A subscriber takes the status; subscribing appends (the same handler may be listed twice),
  /// unsubscribing removes the most recent occurrence, and a raise calls the list it began with.
  using ButtonEvent = engine::Event<ButtonStatus>;

  /// The fourteen events of one world.
  struct EventSet {
    ButtonEvent selectObjectEvent;
    ButtonEvent rotateCameraEvent;
    ButtonEvent panCameraEvent;
    ButtonEvent viewModeEvent;
    ButtonEvent editModeEvent;
    ButtonEvent deleteModeEvent;
    ButtonEvent moveModeEvent;
    ButtonEvent rotateModeEvent;
    ButtonEvent rotateLeftEvent;
    ButtonEvent rotateRightEvent;
    ButtonEvent rotateUpEvent;
    ButtonEvent rotateDownEvent;
    ButtonEvent settingsMenuToggleEvent;
    ButtonEvent focusOnObjectEvent;
  };

  /// The events of `world`, made on first use and kept as long as the world.
  static EventSet& Events(engine::World& world);

  // The bindings, settable per scene. A key left at None never raises its event.
  MouseButtons selectObject = MouseButtons::LeftMouse;
  MouseButtons rotateCamera = MouseButtons::RightMouse;
  MouseButtons panCamera = MouseButtons::MiddleMouse;
  engine::KeyCode viewMode = engine::KeyCode::None;
  engine::KeyCode editMode = engine::KeyCode::None;
  engine::KeyCode deleteMode = engine::KeyCode::None;
  engine::KeyCode moveMode = engine::KeyCode::None;
  engine::KeyCode rotateMode = engine::KeyCode::None;
  engine::KeyCode rotateLeft = engine::KeyCode::LeftArrow;
  engine::KeyCode rotateRight = engine::KeyCode::RightArrow;
  engine::KeyCode rotateUp = engine::KeyCode::UpArrow;
  engine::KeyCode rotateDown = engine::KeyCode::DownArrow;
  engine::KeyCode settingsMenuToggle = engine::KeyCode::Escape;
  engine::KeyCode focusOnObject = engine::KeyCode::F;

  InputManager() = default;

 protected:
  /// The poll: mouse bindings (Down, Hold, Up), then key bindings (Down, Up, Hold), in field order. The
  /// five mode keys are left out while Ctrl is held.
  void OnUpdate() override;

 private:
  void PollMouse(const engine::InputSystem& input, MouseButtons binding, const ButtonEvent& event) const;
  void PollKey(const engine::InputSystem& input, engine::KeyCode binding, const ButtonEvent& event) const;
};

/// "Down", "Up" or "Hold".
std::string_view ButtonStatusName(InputManager::ButtonStatus status);

}  // namespace Tesk
