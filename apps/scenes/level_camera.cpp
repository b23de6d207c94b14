/*
 * Sets up a level's camera and tells its follow how far the level reaches. BuildLevelCamera makes
 * the camera object and passes it to FrameLevels, which adds the follow. LevelFraming::Update then
 * measures each new map root through LevelExtent and stores the result in that follow.
 */
#include "apps/scenes/level_camera.h"

#include "apps/scenes/ui_style.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "gameplay/camera_smooth_follow2d.h"
#include "map/map_manager.h"
#include "map/quill_map_editor.h"

namespace confluence {

CameraSmoothFollow2D& FrameLevels(engine::Camera& camera) {
  camera.orthographicSize = kLevelViewHalfHeight;
  camera.backgroundColor = ui::kNight;
  return camera.Owner().AddComponent<CameraSmoothFollow2D>();
}

std::optional<engine::Bounds2D> LevelExtent(const engine::WorldObject& mapRoot) {
  std::optional<engine::Vec2> lo, hi;
  for (const engine::Collider2D* collider : mapRoot.GetComponentsInChildren<engine::Collider2D>()) {
    if (!collider->Enabled()) continue;
    const engine::Bounds2D b = collider->Bounds();
    // lo and hi are set together, so testing lo alone is enough below. Boxes (0,0)-(2,1) and
    // (-1,0)-(1,3) merge per axis into (-1,0)-(2,3).
    lo = lo ? glm::min(*lo, b.Min()) : b.Min();
    hi = hi ? glm::max(*hi, b.Max()) : b.Max();
  }
  if (!lo) return std::nullopt;
  return engine::Bounds2D::FromMinMax(*lo, *hi);
}

void LevelFraming::Update(CameraSmoothFollow2D& follow, engine::World& world, bool loading, float topInset) {
  const Tesk::QuillMapEditor* editor = Tesk::QuillMapEditor::Instance(world);
  const Tesk::MapManager* maps = editor ? editor->mapManager.Get() : nullptr;
  engine::WorldObject* root = maps ? maps->mapRoot.Get() : nullptr;
  // Returning before _framedRoot is stored leaves a root seen while loading unmarked, so the first
  // call after loading still measures it.
  if (loading || root == _framedRoot.Get()) return;
  _framedRoot = root;
  follow.levelBounds = root ? LevelExtent(*root) : std::nullopt;
  follow.topInset = topInset;
}

CameraSmoothFollow2D& BuildLevelCamera(engine::World& world) {
  engine::WorldObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 0, -10});
  return FrameLevels(camera.AddComponent<engine::Camera>());
}

}  // namespace confluence
