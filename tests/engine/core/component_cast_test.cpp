// The remembered casts answer as dynamic_cast does, for every registered component, asked as its own
// class, as a base, as a class it is not and as an interface beside Component, whether the component
// was made through its registered type or constructed elsewhere and attached as it is.

#include "engine/core/component_cast.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editor/editor_components.h"
#include "editor/obstruction2d.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_components.h"
#include "gameplay/gameplay_components.h"
#include "map/dark_level_receiver.h"
#include "map/map_components.h"

namespace engine {
namespace {

// Constructed without its registered type, so its class is first numbered when it is cast.
class Unregistered : public Behaviour, public Tesk::DarkLevelReceiver {
 public:
  void DarkLevelActivate(bool) override {}
};

// Every question twice: the second answer comes from what the first one remembered.
void ExpectCastsAsDynamicCast(Component& c, const char* name) {
  SCOPED_TRACE(name);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(ComponentCast<Component>(c), &c);
    EXPECT_EQ(ComponentCast<Behaviour>(c), dynamic_cast<Behaviour*>(&c));
    EXPECT_EQ(ComponentCast<Collider2D>(c), dynamic_cast<Collider2D*>(&c));
    EXPECT_EQ(ComponentCast<BoxCollider2D>(c), dynamic_cast<BoxCollider2D*>(&c));
    EXPECT_EQ(ComponentCast<Rigidbody2D>(c), dynamic_cast<Rigidbody2D*>(&c));
    EXPECT_EQ(ComponentCast<Renderer>(c), dynamic_cast<Renderer*>(&c));
    EXPECT_EQ(ComponentCast<SpriteRenderer>(c), dynamic_cast<SpriteRenderer*>(&c));
    EXPECT_EQ(ComponentCast<Tesk::Obstruction2D>(c), dynamic_cast<Tesk::Obstruction2D*>(&c));
    EXPECT_EQ(ComponentCast<Tesk::DarkLevelReceiver>(c), dynamic_cast<Tesk::DarkLevelReceiver*>(&c));
    EXPECT_EQ(ComponentCast<Unregistered>(c), dynamic_cast<Unregistered*>(&c));
  }
}

TEST(ComponentCast, AnswersAsDynamicCastForEveryComponent) {
  RegisterPhysicsComponents();
  RegisterRenderComponents();
  RegisterUiComponents();
  RegisterAudioComponents();
  Tesk::RegisterEditorComponents();
  Tesk::RegisterMapComponents();
  RegisterGameplayComponents();
  const std::vector<const ComponentType*> types = ComponentRegistry::Global().Types();
  ASSERT_FALSE(types.empty());
  for (const ComponentType* type : types) ExpectCastsAsDynamicCast(*type->create(), type->name.c_str());

  World world;
  WorldObject& object = world.CreateObject("Object");
  object.Attach(std::make_shared<Unregistered>());
  object.Attach(std::make_shared<BoxCollider2D>());
  for (const auto& c : object.Components()) ExpectCastsAsDynamicCast(*c, typeid(*c).name());
  EXPECT_NE(object.GetComponent<Tesk::DarkLevelReceiver>(), nullptr);
  EXPECT_NE(object.GetComponent<Collider2D>(), nullptr);
  EXPECT_EQ(object.GetComponent<Rigidbody2D>(), nullptr);
}

}  // namespace
}  // namespace engine
