#pragma once
// The world's input: keys, mouse buttons, pointer, wheel, fingers and named axes, as they stand in the
// current frame. Each frame (BeginFrame, first in the frame) it takes the events of one frame from
// its source and updates the state; everything here then reads the same all frame long.
//
// Edges: GetKeyDown is true in the frame the key went down, GetKeyUp in the frame it was released,
// GetKey while held (true in the down frame, false in the up frame). A press and release that both
// fall into one frame are spread over two: down (and held) in that frame, up in the next, so a quick
// tap is never lost. Mouse buttons and fingers follow the same rules.
//
// Gamepads: buttons have the same edges as keys (all connected pads read as one); the sticks hold their
// last value (-1..1, y up). SDL game controllers are opened as they connect.
//
// Named axes (GetAxis):
//   "Horizontal"        keyboard: right arrow or D is +1, left arrow or A is -1, both or neither 0;
//                       when the keys give 0, the gamepad's d-pad the same way, and when that gives 0
//                       too, the left stick's x beyond its dead zone (rescaled to run from 0 at the
//                       dead zone to 1 at the rim).
//                       Smoothed: moves towards the raw value at `horizontalSensitivity` units per
//                       second, back to 0 at `horizontalGravity` per second, and snaps to 0 first when
//                       the direction reverses. GetAxisRaw gives the unsmoothed value.
//   "Mouse X", "Mouse Y" pointer movement in this frame, in pixels × kPointerAxisScale (y up).
//   "Mouse ScrollWheel" wheel movement in this frame, in notches × kWheelAxisScale (away from the user
//                       is positive).
// Unknown axis names read 0 and are logged once as an error.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world_system.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_event.h"
#include "engine/input/input_frame_listener.h"
#include "engine/input/input_recording.h"
#include "engine/input/input_source.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"

union SDL_Event;

namespace engine {

class World;

class InputSystem : public WorldSystem {
 public:
  static constexpr float kPointerAxisScale = 0.1f;
  static constexpr float kWheelAxisScale = 0.1f;

  explicit InputSystem(World& world);
  ~InputSystem() override;

  // --- sources ---------------------------------------------------------------------------------------
  /// Takes events from `source` from the next frame on; nullptr goes back to the live queue. The state
  /// (held keys, fingers) carries over, so a script should release what it pressed.
  void SetSource(std::unique_ptr<InputSource> source);
  /// The live queue: the window program's events. Still filled while another source is set, but only
  /// read while none is (so a replay ignores the real keyboard).
  QueuedInputSource& LiveQueue() { return _live; }
  /// Translates one SDL event into the live queue (keys, mouse, wheel, fingers, text; key repeats are
  /// dropped). Positions are flipped to pixels from the bottom left of the event's window.
  void HandleSdlEvent(const SDL_Event& event);

  // --- recording -------------------------------------------------------------------------------------
  /// Records every frame's events, as taken from the source, from the next frame on.
  void StartRecording(double frameTime = 0) { _recorder.Start(frameTime); }
  InputRecording StopRecording() { return _recorder.Stop(); }
  bool IsRecording() const { return _recorder.IsRecording(); }

  // --- state of this frame ---------------------------------------------------------------------------
  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  bool GetMouseButton(MouseButton button) const { return _mouseHeld[Index(button)]; }
  bool GetMouseButtonDown(MouseButton button) const { return _mouseDown[Index(button)]; }
  bool GetMouseButtonUp(MouseButton button) const { return _mouseUp[Index(button)]; }
  bool GetGamepadButton(GamepadButton button) const { return _padHeld[Index(button)]; }
  bool GetGamepadButtonDown(GamepadButton button) const { return _padDown[Index(button)]; }
  bool GetGamepadButtonUp(GamepadButton button) const { return _padUp[Index(button)]; }
  /// The stick axis as it stands, -1..1 (y up), without a dead zone.
  float GetGamepadAxis(GamepadAxis axis) const { return _padAxes[Index(axis)]; }
  /// True when any key or mouse button went down in this frame.
  bool AnyKeyDown() const { return _anyDown; }
  /// A keyboard key or a gamepad button went down this frame, or a gamepad stick is off its centre:
  /// the player is using keys or a gamepad rather than touch.
  bool KeysOrGamepadUsed() const;
  /// The pointer in pixels from the bottom left of the window.
  Vec2 MousePosition() const { return _pointer; }
  /// Pointer movement in this frame, in pixels.
  Vec2 MouseDelta() const { return _pointerDelta; }
  /// Wheel movement in this frame, in notches.
  float MouseWheel() const { return _wheel; }
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;
  /// Fingers down in this frame, plus those lifted in it (phase Ended), in the order they went down.
  const std::vector<Touch>& Touches() const { return _touches; }
  int TouchCount() const { return static_cast<int>(_touches.size()); }
  /// Text typed in this frame (UTF-8).
  const std::string& InputString() const { return _text; }

  /// Horizontal axis smoothing, in units per second.
  float horizontalSensitivity = 3;
  float horizontalGravity = 3;

  /// Applies one frame of events now (BeginFrame does this with the source's frame).
  void ApplyFrame(const InputFrame& events);
  void BeginFrame() override;

  /// Listeners are told of every frame applied from now on, in the order they were added; the
  /// listener must remove itself before it goes away. Adding one twice has no effect.
  void AddFrameListener(InputFrameListener& listener);
  void RemoveFrameListener(InputFrameListener& listener);

 private:
  static int Index(MouseButton b) { return static_cast<int>(b); }
  static int Index(GamepadButton b) { return static_cast<int>(b); }
  static int Index(GamepadAxis a) { return static_cast<int>(a); }
  /// Opens the SDL game controller subsystem once, so that connected pads send their events.
  void OpenSdlGamepads();
  void ApplyGamepadButton(const InputEvent& e, InputFrame& deferred);
  float GamepadHorizontal() const;
  void ClearEdges();
  void Apply(const InputEvent& e, InputFrame& deferred);
  void UpdateHorizontal();
  Touch* FindTouch(std::int64_t id);

  World& _world;
  QueuedInputSource _live;
  std::unique_ptr<InputSource> _source;
  InputRecorder _recorder;
  InputFrame _deferred;  // releases carried into the next frame

  std::set<KeyCode> _held, _down, _up;
  bool _mouseHeld[kMouseButtonCount] = {}, _mouseDown[kMouseButtonCount] = {},
       _mouseUp[kMouseButtonCount] = {};
  bool _padHeld[kGamepadButtonCount] = {}, _padDown[kGamepadButtonCount] = {},
       _padUp[kGamepadButtonCount] = {};
  float _padAxes[kGamepadAxisCount] = {};
  struct SdlGamepads;
  struct SdlGamepadsCloser {
    void operator()(SdlGamepads* pads) const;
  };
  std::unique_ptr<SdlGamepads, SdlGamepadsCloser> _sdlGamepads;
  bool _anyDown = false;
  Vec2 _pointer{0, 0}, _pointerDelta{0, 0};
  bool _hasPointer = false;
  float _wheel = 0;
  std::vector<Touch> _touches;
  std::string _text;
  float _horizontal = 0;
  std::vector<InputFrameListener*> _frameListeners;
  mutable std::set<std::string, std::less<>> _unknownAxesLogged;
};

}  // namespace engine
