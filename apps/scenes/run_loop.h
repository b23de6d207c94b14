#pragma once
// The frame loop both programs run: a world on the shipped content and a scene registry, started in one
// scene and run in a window (paced to the display, optionally ending after some frames with a
// screenshot) or headless (fixed frames, repeatable), with the input recorded to a file or replayed from
// one.

#include <string>

namespace engine {
class SceneRegistry;
}

namespace confluence {

struct RunOptions {
  std::string program = "confluence";  ///< the name messages begin with
  bool headless = false;
  int frames = -1;  ///< -1: the default for the mode (headless 300, windowed until closed)
  bool fullscreen = false;
  int width = 1280;
  int height = 720;
  std::string windowTitle = "Confluence";
  std::string screenshot;  ///< windowed only: the last frame as a PNG, then exit
  std::string record;      ///< the input, written on exit
  std::string replay;      ///< a recorded or scripted input file instead of live input
};

/// Headless runs last this many frames unless told otherwise.
inline constexpr int kHeadlessFrames = 300;

/// Runs `scene` of `scenes` as `options` say; the components must be registered and the data folder
/// set. Returns the exit status: 0 when all went well, 1 when the run failed (no display, a screenshot or
/// recording not saved), 2 for an unusable replay file or an unknown scene (the message on stderr).
int RunScenes(const engine::SceneRegistry& scenes, const std::string& scene, const RunOptions& options);

}  // namespace confluence
