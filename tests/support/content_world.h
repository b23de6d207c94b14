#pragma once
// A headless world that loads the shipped templates (content/Resources), with the physics, render,
// editor and sprite-helper components registered.

#include <gtest/gtest.h>

#include <string>

#include "editor/editor_components.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "gameplay/sprite_helper_components.h"

class ContentWorld : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;  // one physics step per frame

  ContentWorld() : store(std::string(CONFLUENCE_SOURCE_CONTENT_DIR) + "/Resources") {
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    Tesk::RegisterEditorComponents();
    RegisterSpriteHelperComponents();
    world.SetResources(&store);
  }

  const engine::ObjectTemplate& Template(const std::string& path) {
    const engine::ObjectTemplate* t = store.LoadTemplate(path);
    if (!t) throw std::runtime_error("missing template " + path);
    return *t;
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }

  engine::ResourceStore store;
  engine::World world;
};
