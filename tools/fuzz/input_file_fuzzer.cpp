// Feeds arbitrary bytes to the input file reader as a replay or a level solution meets them: either
// form, told apart by its first line. Beyond not crashing, a refusal must name the source and line,
// and whatever is accepted must survive its own text form: written back and read again, it gives the
// same text, so a saved recording always replays what was loaded.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/input/input_recording.h"
#include "engine/input/input_script.h"

namespace {

constexpr std::string_view kSource = "fuzz";

[[noreturn]] void Fail(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "input fuzz: %.*s\n%.*s\n", int(what.size()), what.data(), int(detail.size()),
               detail.data());
  std::abort();
}

// "fuzz:<line>: <message>", with a line counted from 1.
bool NamesSourceAndLine(std::string_view error) {
  if (!error.starts_with(kSource) || error.size() <= kSource.size() || error[kSource.size()] != ':')
    return false;
  std::size_t i = kSource.size() + 1;
  const std::size_t digits = i;
  while (i < error.size() && error[i] >= '0' && error[i] <= '9') ++i;
  return i > digits && error[digits] != '0' && error.substr(i).starts_with(": ") && error.size() > i + 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::RecordingLoadResult loaded = engine::ParseInput(text, kSource);
  if (!loaded.Ok()) {
    if (!NamesSourceAndLine(loaded.error)) Fail("a refusal does not name the source and line", loaded.error);
    return 0;
  }
  if (!loaded.error.empty()) Fail("an accepted input carries an error", loaded.error);

  const std::string written = engine::FormatRecording(*loaded.recording);
  const engine::RecordingLoadResult reread = engine::ParseRecording(written, kSource);
  if (!reread.Ok()) Fail("the written form of an accepted input is refused", reread.error + "\n" + written);
  const std::string rewritten = engine::FormatRecording(*reread.recording);
  if (rewritten != written)
    Fail("the written form does not read back the same", written + "\n---\n" + rewritten);
  return 0;
}
