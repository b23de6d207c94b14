/*
 * Sets up the splash as a camera, two behaviours on objects of their own and a canvas with the
 * title art. Nothing here waits or switches scenes; the builder returns at once and leaves that to
 * the behaviours.
 */
#include "apps/scenes/splash_scene.h"

#include "apps/scenes/panel_transition.h"
#include "apps/scenes/ui_style.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "shell/load_main_scene.h"
#include "shell/startup_script.h"

namespace confluence {

using namespace engine;

namespace {

// Long enough to read as the screen waking up, short against the three seconds it shows.
constexpr float kRiseSeconds = 0.9f;

}  // namespace

void BuildSplashScene(World& world) {
  WorldObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<Camera>().backgroundColor = ui::kNight;

  world.CreateObject("StartupScript").AddComponent<StartupScript>();
  world.CreateObject("SplashLoader").AddComponent<loadMainScene>();

  WorldObject& canvas = ui::MakeCanvas(world, "SplashCanvas", 0);
  // The panel's own colour is fully transparent, so it adds no tint; the backdrop inside it
  // supplies the picture.
  WorldObject& splash = ui::Panel(world, canvas, "Splash", {0, 0, 0, 0});
  // Relies on ui::Panel having attached a PanelTransition, as the result is used without a null
  // check.
  splash.GetComponent<PanelTransition>()->seconds = kRiseSeconds;
  ui::Backdrop(world, splash);
  ui::TitleArt(world, splash);
  ui::Tagline(world, splash);
}

void RegisterSplashScene(SceneRegistry& registry) {
  registry.Register(kSplashScene, &BuildSplashScene);
}

}  // namespace confluence
