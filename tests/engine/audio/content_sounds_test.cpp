// The shipped sounds: every clip a template names, and the ones the scenes name in code, must be there
// and decode. A misspelt clip would otherwise only show as one error line in the log of a silent game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "tests/engine/audio/sound_fixture.h"

namespace engine {
namespace {

const std::filesystem::path kResources = std::filesystem::path(CONFLUENCE_SOURCE_CONTENT_DIR) / "Resources";

// The sounds the session and the scenes set up in code.
const char* const kSoundsNamedInCode[] = {"Audio/Music",       "Audio/MenuMusic",    "Audio/Dead",
                                          "Audio/LevelFailed", "Audio/LevelSuccess", "Audio/Click"};

void CollectClips(const Json& node, std::set<std::string>& clips) {
  if (!node.is_object()) return;
  if (auto components = node.find("components"); components != node.end() && components->is_array())
    for (const Json& c : *components)
      if (c.is_object() && c.value("type", "") == "AudioSource" && c.contains("clip") &&
          c["clip"].is_string())
        clips.insert(c["clip"].get<std::string>());
  if (auto children = node.find("children"); children != node.end() && children->is_array())
    for (const Json& child : *children) CollectClips(child, clips);
}

// Every AudioSource clip of every template, by the template that names it.
std::set<std::string> TemplateClips() {
  std::set<std::string> clips;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kResources)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const Json json = Json::parse(in, nullptr, /*allow_exceptions=*/false);
    EXPECT_FALSE(json.is_discarded()) << entry.path();
    CollectClips(json, clips);
  }
  return clips;
}

TEST(ContentSounds, EverySoundTheGameNamesIsShippedAndDecodes) {
  testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  ResourceStore store(kResources);
  World world;
  world.SetResources(&store);
  AudioSystem& audio = world.GetSystem<AudioSystem>();
  ASSERT_FALSE(audio.IsSilent());
  LogCapture log;

  std::set<std::string> clips = TemplateClips();
  // The element sounds are among them: the elements find their sound on their template's object.
  for (const char* elementSound :
       {"Audio/Diamond", "Audio/Lever", "Audio/Pusher", "Audio/GateOpen", "Audio/Door", "Audio/Jump"})
    EXPECT_TRUE(clips.count(elementSound)) << elementSound << " is named by no template";
  clips.insert(std::begin(kSoundsNamedInCode), std::end(kSoundsNamedInCode));
  for (const std::string& clip : clips) EXPECT_NE(audio.Load(AudioClip(clip)), nullptr) << clip;
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
