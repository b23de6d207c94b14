/*
 * Words an age by its largest whole unit, testing the limits in ascending order so each count is
 * at least 1.
 */
#include "editor/autosave_age.h"

#include <fmt/format.h>

namespace Tesk {
namespace {

std::string Count(long long n, const char* unit) {
  return fmt::format("{} {}{} ago", n, unit, n == 1 ? "" : "s");
}

}  // namespace

std::string AutosaveAgeText(std::chrono::seconds age) {
  using namespace std::chrono;
  if (age < minutes(1)) return "just now";
  if (age < hours(1)) return Count(duration_cast<minutes>(age).count(), "minute");
  // 7,199 seconds truncates to 1, giving "1 hour ago" without the plural s.
  if (age < days(1)) return Count(duration_cast<hours>(age).count(), "hour");
  return Count(duration_cast<days>(age).count(), "day");
}

}  // namespace Tesk
