// Every registered component, whatever module registers it, must come out of a template instance with
// each field as the template set it. The cases come from the registry itself, so a component or field
// registered later is covered without touching this file.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/editor_components.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"
#include "engine/core/world.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_components.h"
#include "gameplay/gameplay_components.h"
#include "map/map_components.h"

namespace engine {
namespace {

void RegisterEveryModulesComponents() {
  RegisterPhysicsComponents();
  RegisterRenderComponents();
  RegisterUiComponents();
  RegisterAudioComponents();
  Tesk::RegisterEditorComponents();
  Tesk::RegisterMapComponents();
  RegisterGameplayComponents();
}

// A value of the same shape as `value` with every leaf changed; nothing for null and for empty lists
// and objects, whose element type the JSON does not show.
std::optional<Json> ChangedLeaves(const Json& value) {
  switch (value.type()) {
    case Json::value_t::boolean:
      return Json(!value.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return Json(value.get<std::int64_t>() + 1);
    case Json::value_t::number_float:
      return Json(value.get<double>() + 0.5);
    case Json::value_t::string:
      return Json(value.get<std::string>() + "Sample");
    case Json::value_t::array:
    case Json::value_t::object: {
      if (value.empty()) return std::nullopt;
      Json changed = value;
      for (auto& element : changed) {
        std::optional<Json> leaf = ChangedLeaves(element);
        if (!leaf) return std::nullopt;
        element = std::move(*leaf);
      }
      return changed;
    }
    default:
      return std::nullopt;
  }
}

// Values for fields whose default says nothing of their type (no sprite, no material, an empty list):
// the first one the field's own codec accepts is used.
const char* const kShapelessSamples[] = {
    R"("Art/Sample/a")",
    R"([[0, 0], [1, 0], [0, 1]])",
    R"(["Art/Sample/a", "Art/Sample/b"])",
    R"([{"name": "Sample"}])",
    R"({"color": [0.5, 0.25, 0.125, 1], "name": "Sample"})",
    R"({"Sample": true})",
};

// A template value for `field` that differs from a fresh component's, or nothing.
std::optional<Json> NonDefaultValue(const ComponentType& type, const FieldInfo& field) {
  const Json fresh = field.write(*type.create());
  std::vector<Json> candidates;
  if (std::optional<Json> changed = ChangedLeaves(fresh)) candidates.push_back(*changed);
  for (const char* sample : kShapelessSamples) candidates.push_back(Json::parse(sample));
  for (const Json& candidate : candidates) {
    std::shared_ptr<Component> probe = type.create();
    if (field.read(*probe, candidate) && field.write(*probe) != fresh) return candidate;
  }
  return std::nullopt;
}

Component* ComponentOfType(const WorldObject& object, const ComponentType& type) {
  for (Component* c : object.GetComponents<Component>())
    if (std::type_index(typeid(*c)) == type.type) return c;
  return nullptr;
}

TEST(ComponentClone, EveryRegisteredFieldKeepsItsTemplateValueInTheInstance) {
  RegisterEveryModulesComponents();
  const std::vector<const ComponentType*> types = ComponentRegistry::Global().Types();
  ASSERT_FALSE(types.empty());

  World world;
  for (const ComponentType* type : types) {
    SCOPED_TRACE(type->name);
    // Disabled, on an inactive object: no hook runs, so what the instance holds is what cloning gave.
    Json component = {{"type", type->name}, {"enabled", false}};
    for (const FieldInfo& field : type->fields) {
      std::optional<Json> value = NonDefaultValue(*type, field);
      if (value) {
        component[field.name] = *value;
      } else {
        ADD_FAILURE() << "no value other than the default could be found for " << type->name << "."
                      << field.name << " (" << field.typeName << "): extend kShapelessSamples";
      }
    }
    const Json root = {{"active", false}, {"components", Json::array({component})}};
    std::string error;
    std::optional<ObjectTemplate> t = ObjectTemplate::FromJson("Test/" + type->name, type->name, root, error);
    ASSERT_TRUE(t) << error;
    const Component& prototype = *t->Root().components.at(0).component;

    const Component* clone = ComponentOfType(world.Instantiate(*t), *type);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, &prototype);
    EXPECT_FALSE(clone->Enabled());
    for (const FieldInfo& field : type->fields)
      EXPECT_EQ(field.write(*clone), field.write(prototype)) << type->name << "." << field.name;
  }
}

}  // namespace
}  // namespace engine
