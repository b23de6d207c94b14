/*
 * Moves the object one unit per key press while the map editor is in play mode. OnUpdate turns the
 * keys into a step and hands it to Move, which casts a line to the target and moves only if
 * nothing on blockingLayer is in the way. In edit mode, OnStart switches off a camera found on a
 * child object.
 */
#include "gameplay/player2d_example.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "map/quill_map_editor.h"

namespace {

struct GridStep {
  int x = 0;
  int y = 0;
};

GridStep StepPressedThisFrame(const engine::InputSystem& input) {
  using engine::KeyCode;
  auto down = [&](KeyCode a, KeyCode b) { return input.GetKeyDown(a) || input.GetKeyDown(b); };
  GridStep step;
  // Down wins over up and right over left, but the axes are read separately, so S and D in one
  // frame give the diagonal step (1, -1).
  if (down(KeyCode::DownArrow, KeyCode::S))
    step.y = -1;
  else if (down(KeyCode::UpArrow, KeyCode::W))
    step.y = 1;
  if (down(KeyCode::RightArrow, KeyCode::D))
    step.x = 1;
  else if (down(KeyCode::LeftArrow, KeyCode::A))
    step.x = -1;
  return step;
}

}  // namespace

void Player2DExample::OnStart() {
  boxCollider = Owner().GetComponent<engine::BoxCollider2D>();
  const auto* editor = Tesk::QuillMapEditor::Instance(GetWorld());
  if (!editor || !editor->IsInEditMode()) return;
  if (auto* camera = Owner().GetComponentInChildren<engine::Camera>(true);
      camera && &camera->Owner() != &Owner())
    camera->Owner().SetActive(false);
}

void Player2DExample::OnUpdate() {
  const auto* editor = Tesk::QuillMapEditor::Instance(GetWorld());
  const auto* input = GetWorld().FindSystem<engine::InputSystem>();
  if (!editor || !editor->IsInPlayMode() || !input) return;
  const GridStep step = StepPressedThisFrame(*input);
  if (step.x == 0 && step.y == 0) return;
  engine::RaycastHit2D hit;
  Move(step.x, step.y, hit);
}

bool Player2DExample::Move(int xDir, int yDir, engine::RaycastHit2D& hit) {
  const engine::Vec3 start = transform().Position();
  const engine::Vec2 from{start.x, start.y};
  const engine::Vec2 to = from + engine::Vec2(static_cast<float>(xDir), static_cast<float>(yDir));
  engine::BoxCollider2D* own = boxCollider.Get();
  // The line starts at the object's own position, so its box could be the first hit and stop the
  // move. It must be enabled again before either return.
  if (own) own->SetEnabled(false);
  hit = GetWorld().GetSystem<engine::Physics2D>().Linecast(from, to, blockingLayer.value);
  if (own) own->SetEnabled(true);
  if (hit) return false;
  transform().SetPosition({to.x, to.y, start.z});
  return true;
}
