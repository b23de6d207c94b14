#include "apps/scenes/main_menu.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "apps/scenes/ui_style.h"
#include "editor/editor_scene_names.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "session/multiplayer_handler.h"
#include "shell/sound_slider_manager.h"

namespace confluence {

using namespace engine;

// Every sound that names no group plays among the effects, so the effects slider reaches all of them.
static_assert(std::string_view(kEffectsGroup) == engine::AudioSystem::kDefaultGroup);

namespace {

// The two characters stand on the hills either side of the menu, facing each other; on a wider window
// they stand further apart.
void Character(World& world, WorldObject& menu, const std::string& name, float across) {
  ui::Icon(world, menu, name, ui::Art("Menu" + name), {across, 0}, {150, 210}, {0, 150}, {1, 1, 1, 1});
}

void Volume(World& world, WorldObject& card, const char* name, const char* icon, const char* caption,
            std::string_view key, const char* group, float y, SettingsStore& settings) {
  Slider& slider =
      ui::VolumeSlider(world, card, name, ui::Art(icon), caption, {0.5f, 0.5f}, {440, 44}, {0, y});
  auto& manager = slider.Owner().AddComponent<SoundSliderManager>();
  manager.group = group;
  manager.mySoundString = std::string(key);
  manager.settings = &settings;
}

}  // namespace

WorldObject& BuildMainMenu(World& world, WorldObject& canvas, MultiplayerHandler& handler,
                           SettingsStore& settings) {
  WorldObject& menu = ui::Panel(world, canvas, "MainMenu", {0, 0, 0, 0});
  ui::Backdrop(world, menu);
  ui::TitleArt(world, menu);
  Character(world, menu, "Pyrok", 0.24f);
  Character(world, menu, "Vodrin", 0.76f);

  Button& play =
      ui::PillButton(world, menu, "PlaySingleButton", "Play", ui::kAccent, {0.5f, 0.5f}, {320, 92}, {0, 40});
  handler.PlaySingleButton = &play;
  // The map editor runs in the same window; its menu leads back here.
  Button& editor = ui::PillButton(world, menu, "MapEditorButton", "Map editor", ui::kQuiet, {0.5f, 0.5f},
                                  {260, 60}, {0, -56}, ui::Art("Editor"));
  ui::OnClick<WorldObject>(editor, menu,
                           [](WorldObject& m) { m.GetWorld().LoadScene(Tesk::kMainMenu2DScene); });

  RectTransform& sound = ui::Card(world, menu, "SoundCard", {0.5f, 0}, {500, 124}, {0, 40}, ui::kGlass);
  Volume(world, sound.Owner(), "MusicVolume", "Music", "Music", kMusicVolumeKey, kMusicGroup, 26, settings);
  Volume(world, sound.Owner(), "EffectsVolume", "Speaker", "Effects", kEffectsVolumeKey, kEffectsGroup, -26,
         settings);

  Text& version = ui::LabelAt(world, menu, "Version", fmt::format("v{}", kApplicationVersion),
                              ui::kCaptionSize, {1, 0}, {160, 30}, {-ui::kMargin, 16}, ui::kSoftInk);
  version.alignment = TextAlignment::MiddleRight;
  handler.MainMenu = &menu;
  return menu;
}

}  // namespace confluence
