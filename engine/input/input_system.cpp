/*
 * Turns each frame's batch of input events into state that holds still until the next batch.
 * BeginFrame takes the batch from the set source or the live queue, hands it to the recorder and
 * passes it to ApplyFrame. ApplyFrame clears the last frame's edges, applies the releases carried
 * over in _deferred, then the new events, and only then derives the pointer movement and the
 * smoothed axis, so listeners called at the end see finished state.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

InputSystem::InputSystem(World& world) : _world(world) {}
InputSystem::~InputSystem() = default;

void InputSystem::SetSource(std::unique_ptr<InputSource> source) {
  _source = std::move(source);
}

bool InputSystem::GetKey(KeyCode key) const {
  return _held.count(key) > 0;
}
bool InputSystem::GetKeyDown(KeyCode key) const {
  return _down.count(key) > 0;
}
bool InputSystem::GetKeyUp(KeyCode key) const {
  return _up.count(key) > 0;
}

float InputSystem::GetAxisRaw(std::string_view name) const {
  if (name == "Horizontal") {
    float right = (GetKey(KeyCode::RightArrow) || GetKey(KeyCode::D)) ? 1.0f : 0.0f;
    float left = (GetKey(KeyCode::LeftArrow) || GetKey(KeyCode::A)) ? 1.0f : 0.0f;
    // Left and right held together cancel out, which hands the axis to the gamepad just as no key
    // at all does.
    return right != left ? right - left : GamepadHorizontal();
  }
  if (name == "Mouse X") return _pointerDelta.x * kPointerAxisScale;
  if (name == "Mouse Y") return _pointerDelta.y * kPointerAxisScale;
  if (name == "Mouse ScrollWheel") return _wheel * kWheelAxisScale;
  // The insert succeeds only the first time a name is seen, which limits the error to one per
  // name; the set is mutable because this method is const.
  if (_unknownAxesLogged.insert(std::string(name)).second) log::Error("Input axis {} is not set up", name);
  return 0;
}

float InputSystem::GamepadHorizontal() const {
  const float right = GetGamepadButton(GamepadButton::DPadRight) ? 1.0f : 0.0f;
  const float left = GetGamepadButton(GamepadButton::DPadLeft) ? 1.0f : 0.0f;
  if (right != left) return right - left;
  const float x = GetGamepadAxis(GamepadAxis::LeftX);
  if (std::fabs(x) <= kStickDeadZone) return 0;
  // The rescaling avoids a jump at the edge of the dead zone. With a dead zone of 0.2, for
  // example, x = -0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and copysign makes it -0.5.
  return std::copysign((std::fabs(x) - kStickDeadZone) / (1 - kStickDeadZone), x);
}

float InputSystem::GetAxis(std::string_view name) const {
  // This value advances once per applied frame in UpdateHorizontal, so reading it repeatedly does
  // not move it.
  if (name == "Horizontal") return _horizontal;
  return GetAxisRaw(name);
}

void InputSystem::BeginFrame() {
  InputFrame events = _source ? _source->TakeFrame() : _live.TakeFrame();
  // Without this drain the live queue would keep growing and arrive as one burst once the source
  // is removed.
  if (_source) _live.TakeFrame();  // real input is dropped while a script drives the world
  // Recorded before ApplyFrame, so a tap's release is stored in the frame it arrived in and a
  // replay defers it again by itself.
  _recorder.Record(events);
  ApplyFrame(events);
}

bool InputSystem::KeysOrGamepadUsed() const {
  if (!_down.empty()) return true;
  for (bool down : _padDown)
    if (down) return true;
  for (float axis : _padAxes)
    if (std::abs(axis) >= kStickDeadZone) return true;
  return false;
}

void InputSystem::ClearEdges() {
  _down.clear();
  _up.clear();
  std::fill(std::begin(_mouseDown), std::end(_mouseDown), false);
  std::fill(std::begin(_mouseUp), std::end(_mouseUp), false);
  std::fill(std::begin(_padDown), std::end(_padDown), false);
  std::fill(std::begin(_padUp), std::end(_padUp), false);
  _anyDown = false;
  _wheel = 0;
  _text.clear();
  // Ended touches must go before the loop below, which would otherwise turn them back into
  // Stationary fingers that never lift.
  std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : _touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
}

Touch* InputSystem::FindTouch(std::int64_t id) {
  // Skipping Ended touches lets a finger id that is lifted and reused within one frame start a new
  // touch.
  for (Touch& t : _touches)
    if (t.fingerId == id && t.phase != TouchPhase::Ended) return &t;
  return nullptr;
}

void InputSystem::Apply(const InputEvent& e, InputFrame& deferred) {
  switch (e.type) {
    case InputEventType::KeyDown:
      // A repeated down for a held key fails the insert and makes no second edge.
      if (e.key != KeyCode::None && _held.insert(e.key).second) {
        _down.insert(e.key);
        _anyDown = true;
      }
      break;
    case InputEventType::KeyUp:
      if (!_held.count(e.key)) break;
      // For a press and release both in frame 10, the release waits in `deferred` and is applied
      // in frame 11, when ClearEdges has emptied _down.
      if (_down.count(e.key)) {
        deferred.push_back(e);
        break;
      }
      _held.erase(e.key);
      _up.insert(e.key);
      break;
    case InputEventType::MouseDown: {
      int b = Index(e.button);
      if (!_mouseHeld[b]) {
        _mouseHeld[b] = _mouseDown[b] = true;
        _anyDown = true;
      }
      break;
    }
    case InputEventType::MouseUp: {
      int b = Index(e.button);
      if (!_mouseHeld[b]) break;
      if (_mouseDown[b]) {
        deferred.push_back(e);
        break;
      }
      _mouseHeld[b] = false;
      _mouseUp[b] = true;
      break;
    }
    case InputEventType::Pointer:
      _pointer = e.position;
      _hasPointer = true;
      break;
    case InputEventType::Wheel:
      _wheel += e.wheel;
      break;
    case InputEventType::TouchDown:
      if (Touch* t = FindTouch(e.fingerId)) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
      } else {
        _touches.push_back(Touch{e.fingerId, e.position, {0, 0}, TouchPhase::Began});
      }
      break;
    case InputEventType::TouchMove:
      if (Touch* t = FindTouch(e.fingerId)) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // Began must survive moves in the same frame, since TouchUp tests it to decide whether to
        // defer the lift.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      break;
    case InputEventType::TouchUp:
      if (Touch* t = FindTouch(e.fingerId)) {
        if (t->phase == TouchPhase::Began) {
          deferred.push_back(e);
          break;
        }
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Ended;
      }
      break;
    case InputEventType::Text:
      _text += e.text;
      break;
    case InputEventType::GamepadDown:
    case InputEventType::GamepadUp:
      ApplyGamepadButton(e, deferred);
      break;
    case InputEventType::GamepadAxisMove:
      if (const int a = Index(e.gamepadAxis); a >= 0 && a < kGamepadAxisCount) _padAxes[a] = e.axisValue;
      break;
  }
}

// Follows the key rules for edges and deferral but leaves _anyDown alone, so AnyKeyDown does not
// react to gamepad buttons.
void InputSystem::ApplyGamepadButton(const InputEvent& e, InputFrame& deferred) {
  const int b = Index(e.gamepadButton);
  if (b < 0 || b >= kGamepadButtonCount) return;
  if (e.type == InputEventType::GamepadDown) {
    if (!_padHeld[b]) _padHeld[b] = _padDown[b] = true;
    return;
  }
  if (!_padHeld[b]) return;
  if (_padDown[b]) {
    deferred.push_back(e);  // pressed and released in one frame: released in the next
    return;
  }
  _padHeld[b] = false;
  _padUp[b] = true;
}

void InputSystem::ApplyFrame(const InputFrame& events) {
  ClearEdges();
  Vec2 before = _pointer;
  bool hadPointer = _hasPointer;
  InputFrame carried;
  // The swap leaves _deferred empty to collect this frame's releases while the old ones are
  // applied. Those go first so that a key tapped last frame and pressed again now is released
  // before it goes down; with the edges already cleared, none is deferred twice.
  carried.swap(_deferred);
  for (const InputEvent& e : carried) Apply(e, _deferred);
  for (const InputEvent& e : events) Apply(e, _deferred);
  // The first pointer position is where the pointer is, not a movement from the origin.
  _pointerDelta = hadPointer ? _pointer - before : Vec2{0, 0};
  UpdateHorizontal();
  // A listener's handlers may add or remove listeners: those added wait for the next frame, those
  // removed are not called any more.
  std::vector<InputFrameListener*> listeners = _frameListeners;
  for (InputFrameListener* l : listeners)
    if (std::find(_frameListeners.begin(), _frameListeners.end(), l) != _frameListeners.end())
      l->OnInputFrame(*this);
}

void InputSystem::UpdateHorizontal() {
  float raw = GetAxisRaw("Horizontal");
  float dt = static_cast<float>(_world.time().UnscaledDeltaTime());
  if (raw != 0) {
    // With a sensitivity of 3 and dt of 0.1, reversing from 0.8 to the left drops to 0 and steps
    // to -0.3 in the same frame.
    if (_horizontal != 0 && (raw > 0) != (_horizontal > 0)) _horizontal = 0;
    float step = horizontalSensitivity * dt;
    // The clamp also applies downwards: if a stick eases from 1 to 0.5, the value drops to 0.5 at
    // once rather than by gravity.
    _horizontal = raw > 0 ? std::min(raw, _horizontal + step) : std::max(raw, _horizontal - step);
  } else {
    float step = horizontalGravity * dt;
    _horizontal = _horizontal > 0 ? std::max(0.0f, _horizontal - step) : std::min(0.0f, _horizontal + step);
  }
}

void InputSystem::AddFrameListener(InputFrameListener& listener) {
  if (std::find(_frameListeners.begin(), _frameListeners.end(), &listener) == _frameListeners.end())
    _frameListeners.push_back(&listener);
}

void InputSystem::RemoveFrameListener(InputFrameListener& listener) {
  // Removing a listener that was not added does nothing.
  std::erase(_frameListeners, &listener);
}

}  // namespace engine
