/*
 * Builds a small scene for trying sprites, lines, boxes, interface controls and input by hand. The
 * world part stands alone, while the panel and the touch buttons need the canvas first, since they
 * are its children. The panel's controls all report through one shared function that writes the
 * status line. The crate's mover reads the keyboard and three touch buttons, which it holds by
 * handle.
 */
#include "apps/scenes/placeholder_scene.h"

#include <fmt/format.h>

#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/box_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/touch_button.h"
#include "engine/ui/ui_image.h"

namespace confluence {

using namespace engine;

namespace {

// Moves its object with the keyboard's horizontal axis or the on-screen left and right buttons, and
// hops on jump, so the input path can be tried by hand.
class PlaceholderMover : public Behaviour {
 public:
  Handle<TouchButton> left, right, jump;

 protected:
  // Horizontal movement starts from the current position, but y is rebuilt each frame from the
  // ground and the hop height, so a y set by other code is overwritten.
  void OnUpdate() override {
    World& world = GetWorld();
    InputSystem& input = world.GetSystem<InputSystem>();
    float dir = input.GetAxis("Horizontal");
    // A held button replaces the keyboard axis instead of adding to it. With both held the right
    // one wins, because it is tested last. Empty handles are skipped, so the keyboard alone is
    // enough.
    if (left && left->IsHeld()) dir = -1;
    if (right && right->IsHeld()) dir = 1;
    bool hop = input.GetKeyDown(KeyCode::Space) || (jump && jump->WentDown());
    // A hop starts only from the ground, so pressing jump in mid-air does nothing.
    if (hop && _height <= 0) _speedUp = 6;
    float dt = static_cast<float>(world.time().DeltaTime());
    // Gravity of 20 against a take-off speed of 6 gives a hop of about 0.9 units that lasts about
    // 0.6 seconds. At rest the speed keeps falling while the height is held at zero; that does no
    // harm, since the next hop sets the speed afresh.
    _speedUp -= 20 * dt;
    _height = std::max(0.0f, _height + _speedUp * dt);
    Vec3 p = transform().Position();
    // Four units a second, kept between x = -8 and x = 3.
    p.x = std::clamp(p.x + dir * 4 * dt, -8.0f, 3.0f);
    p.y = _ground + _height;
    transform().SetPosition(p);
  }
  // The height at which the object was placed counts as its ground, so it must be positioned
  // before it starts.
  void OnStart() override { _ground = transform().Position().y; }

 private:
  float _ground = 0, _height = 0, _speedUp = 0;
};

WorldObject& MakeSprite(World& world, const char* name, const char* art, Vec2 at, Vec2 scale = {1, 1}) {
  WorldObject& o = world.CreateObject(name);
  o.transform().SetPosition({at.x, at.y, 0});
  o.transform().SetLocalScale({scale.x, scale.y, 1});
  o.AddComponent<SpriteRenderer>().sprite = Sprite(art);
  return o;
}

// A row of the panel: anchored to the panel's top, full width less the margins, `y` below the top.
RectTransform& Row(World& world, const std::string& name, WorldObject& panel, float y, float height) {
  // With stretched anchors the width is relative to the panel: -48 leaves 24 on each side. The
  // pivot is on the top edge, so a row at 90 with height 64 covers 90 to 154, and the next row
  // must start below that.
  return CreateElement(world, name, panel, {0, 1}, {1, 1}, {0.5f, 1}, {-48, height}, {0, -y});
}

// The element stretches over its whole parent, so the text is placed by its alignment alone and
// follows the parent's size.
Text& Label(World& world, WorldObject& parent, const std::string& text, float size, TextAlignment align,
            Color color) {
  RectTransform& r = CreateElement(world, "Label", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Text& t = r.Owner().AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.alignment = align;
  t.color = color;
  return t;
}

void BuildWorldPart(World& world) {
  WorldObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 0, -10});
  // Half the visible height: the view covers y from -5 to 5.
  camera.AddComponent<Camera>().orthographicSize = 5;

  const char* stones[] = {"Art/Stone/r", "Art/Stone/lr", "Art/Stone/lr", "Art/Stone/l"};
  // The stones stand one unit apart, from x = -7.5 to -4.5. The crate starts one unit above the
  // row, at y = -2.5.
  for (int i = 0; i < 4; ++i) MakeSprite(world, "Stone", stones[i], {-7.5f + static_cast<float>(i), -3.5f});
  MakeSprite(world, "StoneBlock", "Art/Stone/n", PlaceholderLayout::kStoneSprite);

  WorldObject& line = world.CreateObject("Line");
  auto& lr = line.AddComponent<LineRenderer>();
  lr.startPoint = {-8, -4.5f, 0};
  lr.endPoint = {3.5f, 4, 0};
  lr.startWidth = lr.endWidth = 0.08f;
  lr.startColor = {1, 0.85f, 0.2f, 1};
  lr.endColor = {1, 0.3f, 0.2f, 1};

  WorldObject& box = world.CreateObject("TranslucentBox");
  box.transform().SetPosition({PlaceholderLayout::kBoxCentre.x, PlaceholderLayout::kBoxCentre.y, 0});
  box.transform().SetLocalScale({PlaceholderLayout::kBoxSize.x, PlaceholderLayout::kBoxSize.y, 1});
  auto& br = box.AddComponent<BoxRenderer>();
  br.SetSharedMaterial(Material::Translucent(PlaceholderLayout::kBoxColor));
  // Drawn after renderers of a lower order, so that they show through the translucent box.
  br.sortingOrder = 1;
}

void BuildPanel(World& world, WorldObject& canvas) {
  using L = PlaceholderLayout;
  // Anchors and pivot all sit in the top right corner, so the negative offsets move the panel
  // inwards from that corner by its margin.
  RectTransform& panelRect =
      CreateElement(world, "Panel", canvas, {1, 1}, {1, 1}, {1, 1}, {L::kPanelWidth, L::kPanelHeight},
                    {-L::kPanelMargin, -L::kPanelMargin});
  WorldObject& panel = panelRect.Owner();
  panel.AddComponent<PanelGroup>();
  auto& bg = panel.AddComponent<UiImage>();
  bg.color = L::kPanelColor;
  bg.cornerRadius = 14;

  Color white{0.95f, 0.96f, 1, 1};
  Label(world, Row(world, "Title", panel, 24, 44).Owner(), "Confluence", 34, TextAlignment::MiddleCenter,
        white);
  // Made before the controls because their handlers capture a handle to it, although it is the
  // lowest row: the name field ends at 368 + 52 = 420 and this one starts at 470.
  Text& status = Label(world, Row(world, "Status", panel, 470, 30).Owner(), "Ready", 20,
                       TextAlignment::MiddleCenter, {0.7f, 0.8f, 1, 1});
  // The controls report what they did in the status line (as long as it exists).
  auto say = [line = Handle<Text>(&status)](std::string text) {
    if (Text* t = line.Get()) t->text = std::move(text);
  };

  RectTransform& buttonRect = Row(world, "PlayButton", panel, 90, 64);
  auto& buttonImage = buttonRect.Owner().AddComponent<UiImage>();
  buttonImage.color = {0.3f, 0.55f, 0.95f, 1};
  buttonImage.cornerRadius = 10;
  Button& button = buttonRect.Owner().AddComponent<Button>();
  Label(world, buttonRect.Owner(), "Play", 28, TextAlignment::MiddleCenter, white);
  // The count has to outlive this function, so the handler shares ownership of it. The first click
  // reads "1 time", the second "2 times".
  auto clicks = std::make_shared<int>(0);
  button.onClick.Subscribe(Event<>::Handler::Of(&button, [clicks, say] {
    ++*clicks;
    say(fmt::format("Play pressed {} time{}", *clicks, *clicks == 1 ? "" : "s"));
  }));

  RectTransform& toggleRect = Row(world, "SoundToggle", panel, 176, 48);
  Toggle& toggle = toggleRect.Owner().AddComponent<Toggle>();
  // Set silently and before the handler is subscribed, so the status line still reads "Ready" at
  // the start.
  toggle.SetIsOnWithoutNotify(true);
  // 60 narrower than the row and shifted 30 to the right, so the label keeps clear of the left 60
  // units and ends flush with the row's right edge.
  RectTransform& toggleLabel =
      CreateElement(world, "LabelArea", toggleRect.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-60, 0}, {30, 0});
  Label(world, toggleLabel.Owner(), "Sound", 24, TextAlignment::MiddleLeft, white);
  toggle.onValueChanged.Subscribe(
      Event<bool>::Handler::Of(&toggle, [say](bool on) { say(on ? "Sound on" : "Sound off"); }));

  RectTransform& sliderCaption = Row(world, "VolumeCaption", panel, 240, 30);
  Label(world, sliderCaption.Owner(), "Volume", 20, TextAlignment::MiddleLeft, white);
  RectTransform& sliderRect = Row(world, "VolumeSlider", panel, 272, 40);
  Slider& slider = sliderRect.Owner().AddComponent<Slider>();
  // The range is widened before the value is set, so that 70 lies within it. Setting it silently
  // leaves the status line alone.
  slider.SetMaxValue(100);
  slider.SetWholeNumbers(true);
  slider.SetValueWithoutNotify(70);
  // The slider moves in whole numbers, so the cast to int loses nothing.
  slider.onValueChanged.Subscribe(Event<float>::Handler::Of(
      &slider, [say](float v) { say(fmt::format("Volume {}", static_cast<int>(v))); }));

  RectTransform& inputCaption = Row(world, "NameCaption", panel, 336, 30);
  Label(world, inputCaption.Owner(), "Player name", 20, TextAlignment::MiddleLeft, white);
  RectTransform& inputRect = Row(world, "NameInput", panel, 368, 52);
  auto& inputBg = inputRect.Owner().AddComponent<UiImage>();
  inputBg.color = {0.95f, 0.95f, 0.97f, 1};
  inputBg.cornerRadius = 8;
  TextInput& input = inputRect.Owner().AddComponent<TextInput>();
  input.placeholder = "Type a name";
  input.characterLimit = 16;
  input.onEndEdit.Subscribe(Event<std::string>::Handler::Of(
      &input, [say](std::string name) { say(name.empty() ? "No name" : "Hello, " + name); }));
}

Handle<TouchButton> MakeTouchButton(World& world, WorldObject& canvas, const char* name, const char* caption,
                                    Vec2 anchor, Vec2 position) {
  // The anchor also serves as the pivot, so the position is the distance from that corner of the
  // canvas to the same corner of the button. The left button covers x from 30 to 150 and the right
  // one starts at 170; the jump button, anchored at the right, needs a negative x.
  RectTransform& r = CreateElement(world, name, canvas, anchor, anchor, anchor, {120, 120}, position);
  auto& image = r.Owner().AddComponent<UiImage>();
  image.color = {1, 1, 1, 0.35f};
  // Half of the 120 side, which makes the button a circle.
  image.cornerRadius = 60;
  Label(world, r.Owner(), caption, 30, TextAlignment::MiddleCenter, {1, 1, 1, 0.95f});
  return &r.Owner().AddComponent<TouchButton>();
}

}  // namespace

void BuildPlaceholderScene(World& world) {
  BuildWorldPart(world);

  WorldObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();
  BuildPanel(world, canvas);

  WorldObject& crate = MakeSprite(world, "Crate", "Art/Blocks/Crate", {-6, -2.5f});
  // The handles are filled in straight after the mover is added, and it tests each one before use.
  auto& mover = crate.AddComponent<PlaceholderMover>();
  mover.left = MakeTouchButton(world, canvas, "LeftButton", "<", {0, 0}, {30, 24});
  mover.right = MakeTouchButton(world, canvas, "RightButton", ">", {0, 0}, {170, 24});
  mover.jump = MakeTouchButton(world, canvas, "JumpButton", "Jump", {1, 0}, {-30, 24});
}

void RegisterPlaceholderScene(SceneRegistry& registry) {
  registry.Register(kPlaceholderScene, BuildPlaceholderScene);
}

}  // namespace confluence
