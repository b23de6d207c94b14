#include "engine/platform/app_info.h"

#include <chrono>
#include <mutex>
#include <random>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

std::string_view PlatformName() {
#if defined(__ANDROID__)
  return "Android";  // Android also defines __linux__, so it has to be tested first.
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return "iOS";
#elif defined(__APPLE__)
  return "macOS";
#elif defined(_WIN32)
  return "Windows";
#elif defined(__linux__)
  return "Linux";
#elif defined(__FreeBSD__)
  return "FreeBSD";
#else
  return "Unknown";
#endif
}

namespace {

struct SharedGenerator {
  std::mutex mutex;
  std::mt19937 engine{InitialSeed()};

  static std::uint32_t InitialSeed() {
    // random_device may throw where the system has no entropy source; a clock seed still gives
    // a different sequence per run, which is all the game needs.
    try {
      std::random_device device;
      return device();
    } catch (...) {
      return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
  }
};

SharedGenerator& Generator() {
  static SharedGenerator generator;
  return generator;
}

}  // namespace

int RandomRange(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  SharedGenerator& generator = Generator();
  std::lock_guard lock(generator.mutex);
  std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
  return distribution(generator.engine);
}

void SeedRandom(std::uint32_t seed) {
  SharedGenerator& generator = Generator();
  std::lock_guard lock(generator.mutex);
  generator.engine.seed(seed);
}

}  // namespace engine
