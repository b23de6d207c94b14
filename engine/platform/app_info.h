#pragma once
// What the running application is: its version, the platform it was built for, and the one
// process-wide source of random integers.

#include <cstdint>
#include <string_view>

namespace engine {

/// The application version. The room service groups players by it and some settings keys embed it,
/// so it lives here once.
inline constexpr std::string_view kApplicationVersion = "1.5.6";

/// "Linux", "Windows", "macOS", "Android", "iOS", "FreeBSD" or "Unknown", decided at compile time.
std::string_view PlatformName();

/// A random integer in [minInclusive, maxExclusive). Returns minInclusive when the range is empty
/// (maxExclusive <= minInclusive). Thread-safe; all callers share one generator.
int RandomRange(int minInclusive, int maxExclusive);

/// Reseeds the shared generator so a run repeats. The generator starts seeded from std::random_device.
void SeedRandom(std::uint32_t seed);

}  // namespace engine
