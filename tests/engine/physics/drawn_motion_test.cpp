// Moving bodies are drawn between their last two physics states: the display's frames and the physics
// steps run at different rates, and drawing each body where its last step left it made the motion stop on
// every frame that ran no step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/drawn_poses.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/box_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

/// Keeps the centre of every quad drawn in the last frame, in world units along x (camera at the origin).
class CentreRecorder final : public RenderBackend {
 public:
  static constexpr float kPixelsPerUnit = 10;
  int Width() const override { return 200; }
  int Height() const override { return 200; }
  void Clear(Color) override { centresX->clear(); }
  void Draw(const DrawQuad& q) override {
    const float px = (q.corners[0].x + q.corners[2].x) / 2;
    centresX->push_back((px - Width() / 2.0f) / kPixelsPerUnit);
  }
  Image ReadPixels(int, int, int, int) override { return Image(); }
  std::shared_ptr<std::vector<float>> centresX = std::make_shared<std::vector<float>>();
};

class DrawnMotion : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<CentreRecorder>();
    drawnX = backend->centresX;
    world.GetSystem<RenderSystem>().UseBackend(std::move(backend));
    world.GetSystem<Physics2D>().SetGravity({0, 0});
    WorldObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().orthographicSize = 10;  // 200 px for 20 units
  }
  /// A body gliding right at `speed`, drawn by a box on a child (as characters carry their sprites).
  WorldObject& Glider(float speed) {
    WorldObject& o = world.CreateObject("Glider");
    o.AddComponent<BoxCollider2D>();
    Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
    body.SetVelocity({speed, 0});
    WorldObject& sprite = world.CreateObject("Sprite", &o);
    sprite.transform().SetLocalPosition({0, 0.4f, 0});
    sprite.AddComponent<BoxRenderer>();
    return o;
  }

  World world;
  std::shared_ptr<std::vector<float>> drawnX;
};

TEST_F(DrawnMotion, ABodyMovesEvenlyOnEveryFrameWhateverTheDisplayRate) {
  constexpr float kSpeed = 3;
  for (const double rate : {60.0, 75.0, 144.0, 30.0}) {
    SCOPED_TRACE(testing::Message() << rate << " frames a second");
    WorldObject& glider = Glider(kSpeed);
    for (int i = 0; i < 10; ++i) world.RunFrame(1 / rate);  // under way
    std::vector<float> xs;
    for (int i = 0; i < 60; ++i) {
      world.RunFrame(1 / rate);
      ASSERT_EQ(drawnX->size(), 1u);
      xs.push_back(drawnX->front());
    }
    const float perFrame = kSpeed / static_cast<float>(rate);
    float least = perFrame, most = perFrame;
    for (size_t i = 1; i < xs.size(); ++i) {
      least = std::min(least, xs[i] - xs[i - 1]);
      most = std::max(most, xs[i] - xs[i - 1]);
    }
    EXPECT_NEAR(least, perFrame, 0.02f * perFrame) << "the slowest frame";
    EXPECT_NEAR(most, perFrame, 0.02f * perFrame) << "the fastest frame";
    // Drawing lags the simulation by less than one step and leaves it alone.
    const float simulated = glider.transform().Position().x;
    EXPECT_LE(xs.back(), simulated + 1e-4f);
    EXPECT_GT(xs.back(), simulated - kSpeed * 0.02f - 1e-4f);
    EXPECT_FLOAT_EQ(glider.GetComponent<Rigidbody2D>()->Position().x, simulated);
    world.DestroyImmediate(glider);
  }
}

TEST_F(DrawnMotion, AnObjectMovedOnlyInCodeOrAtRestIsDrawnWhereItIs) {
  WorldObject& glider = Glider(0);
  world.RunFrame(1.0 / 60);
  for (int i = 0; i < 12; ++i) {
    glider.transform().SetPosition({0.25f * static_cast<float>(i), 0, 0});
    world.RunFrame(1.0 / 60);
    ASSERT_EQ(drawnX->size(), 1u);
    EXPECT_NEAR(drawnX->front(), 0.25f * static_cast<float>(i), 1e-4f) << "frame " << i;
    EXPECT_NEAR(DrawnPosition(world, glider.transform()).x, 0.25f * static_cast<float>(i), 1e-4f);
  }
}

}  // namespace
}  // namespace engine
