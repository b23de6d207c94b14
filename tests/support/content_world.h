#pragma once
// A headless world that loads the shipped templates (content/Resources), with the physics, render,
// editor and sprite-helper components registered.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "editor/editor_components.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "gameplay/gameplay_components.h"

class ContentWorld : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;  // one physics step per frame

  ContentWorld() : store(std::string(CONFLUENCE_SOURCE_CONTENT_DIR) + "/Resources") {
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    Tesk::RegisterEditorComponents();
    RegisterGameplayComponents();
    world.SetResources(&store);
  }

  const engine::ObjectTemplate& Template(const std::string& path) {
    const engine::ObjectTemplate* t = store.LoadTemplate(path);
    if (!t) throw std::runtime_error("missing template " + path);
    return *t;
  }

  /// The T of an object made from a template; throws (failing the test) when the template gave it none.
  template <class T>
  static T& ComponentOf(engine::WorldObject& o) {
    T* component = o.GetComponent<T>();
    if (!component) throw std::runtime_error(o.Name() + " has no " + typeid(T).name());
    return *component;
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }

  engine::ResourceStore store;
  engine::World world;
};
