// Feeds arbitrary bytes to the progress list decoder as start-up meets them in "user.data". Beyond not
// crashing, a refusal must say why (that reason reaches the log and the player), and an accepted list
// must survive its own byte form: the next save writes the records the player had, not others.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "session/level_data_codec.h"

namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "progress fuzz: %.*s: %.*s\n", int(what.size()), what.data(), int(detail.size()),
               detail.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<UserGameDataList> records = DecodeUserGameData(bytes, error);
  if (!records) {
    if (error.empty()) Fail("a refusal gives no reason", "");
    return 0;
  }
  for (const auto& record : *records)
    if (!record) Fail("an accepted list holds an empty record", "");

  // Compared in byte form, where a stored NaN time equals itself.
  const std::string saved = EncodeUserGameData(*records);
  const std::optional<UserGameDataList> reread = DecodeUserGameData(saved, error);
  if (!reread) Fail("the saved form of an accepted list is refused", error);
  if (EncodeUserGameData(*reread) != saved) Fail("the saved form does not read back the same", "");
  return 0;
}
