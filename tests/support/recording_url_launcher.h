#pragma once
// Stands in for the program launcher behind engine::OpenUrl while it lives: records every argument
// vector that would have been started, and starts nothing. The real launcher comes back afterwards.

#include <string>
#include <vector>

#include "engine/platform/open_url.h"

class RecordingUrlLauncher {
 public:
  RecordingUrlLauncher() {
    engine::SetUrlLauncher([this](const std::vector<std::string>& argv) {
      started.push_back(argv);
      return startSucceeds;
    });
  }
  ~RecordingUrlLauncher() { engine::SetUrlLauncher({}); }
  RecordingUrlLauncher(const RecordingUrlLauncher&) = delete;
  RecordingUrlLauncher& operator=(const RecordingUrlLauncher&) = delete;

  std::vector<std::vector<std::string>> started;
  /// What the launcher answers; false plays a missing opener.
  bool startSucceeds = true;
};
