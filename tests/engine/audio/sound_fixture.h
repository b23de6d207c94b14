#pragma once
// What the audio tests share: an environment variable set for one test, a generated tone, and a
// resource folder holding it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/files.h"

namespace engine::testing {

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (_old)
      setenv(_name, _old->c_str(), 1);
    else
      unsetenv(_name);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _old;
};

// A mono 16-bit WAV of a 440 Hz tone.
inline std::string ToneWav(double seconds) {
  const int rate = 22050;
  const int samples = static_cast<int>(rate * seconds);
  std::string data;
  for (int i = 0; i < samples; ++i) {
    auto v = static_cast<int16_t>(12000 * std::sin(2 * 3.14159265 * 440 * i / rate));
    data.push_back(static_cast<char>(v & 0xff));
    data.push_back(static_cast<char>((v >> 8) & 0xff));
  }
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  return "RIFF" + u32(36 + static_cast<uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
         u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(static_cast<uint32_t>(data.size())) +
         data;
}

// A resource folder with "Sounds/Beep", a quarter-second tone, and "Sounds/Hum", three seconds of it
// (long enough to be still sounding whenever a test looks).
struct SoundFolder {
  // One folder per test and process: CTest runs the tests in parallel.
  std::filesystem::path root = std::filesystem::temp_directory_path() /
                               ("confluence_audio_" + TestName() + "_" + std::to_string(getpid()));
  SoundFolder() {
    std::filesystem::remove_all(root);
    EXPECT_TRUE(WriteFileAtomic(root / "Sounds" / "Beep.wav", ToneWav(0.25)).Ok());
    EXPECT_TRUE(WriteFileAtomic(root / "Sounds" / "Hum.wav", ToneWav(3)).Ok());
  }
  ~SoundFolder() { std::filesystem::remove_all(root); }

  static std::string TestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "_" + info->name();
  }
};

}  // namespace engine::testing
