/*
 * Turns the result of a played level into JSON or a short text, and into an exit code.
 * ReportHeadlessPlay is the way in: it deals with runs that could not be played, then picks
 * HeadlessPlayJson or HeadlessPlaySummary. Both draw on the same names, and what went wrong is
 * told by the outcome, which decides which fields of the result have meaning.
 */
#include "apps/scenes/headless_play_report.h"

#include <fmt/format.h>

#include <cmath>

namespace confluence {

namespace {

// Indexed like the result's characters, diamonds and deadCharacter, so the order must match
// theirs. The names are JSON keys too, and changing one changes the output format.
constexpr const char* kCharacterNames[] = {"Pyrok", "Vodrin"};

// Thousandths: finer than anything a level designer places by, and steady in the last digit.
double Rounded(double value) {
  return std::round(value * 1000) / 1000;
}

// Rounding also hides the widening from float to double: 0.1f would otherwise be written as
// 0.10000000149.
nlohmann::json Place(engine::Vec2 at) {
  return {{"x", Rounded(at.x)}, {"y", Rounded(at.y)}};
}

// Each inner pair starts with a string, which makes nlohmann's braces build an object and not an
// array.
nlohmann::json Characters(const HeadlessPlayResult& r) {
  return {{kCharacterNames[0], Place(r.characters[0])}, {kCharacterNames[1], Place(r.characters[1])}};
}

std::string Point(engine::Vec2 at) {
  return fmt::format("({:.3f}, {:.3f})", at.x, at.y);
}

/// The sentence that says where the run went wrong; empty when it finished.
std::string FailureMessage(const HeadlessPlayResult& r) {
  switch (r.outcome) {
    case HeadlessOutcome::Finished:
      return {};
    case HeadlessOutcome::Failed:
      return fmt::format("{} died at frame {} at {}", kCharacterNames[r.deadCharacter], r.deathFrame,
                         Point(r.deathPlace));
    case HeadlessOutcome::Timeout:
      return fmt::format("not finished after {} frames ({:.2f} s): {} stood at {}, {} at {}", r.frames,
                         r.seconds, kCharacterNames[0], Point(r.characters[0]), kCharacterNames[1],
                         Point(r.characters[1]));
  }
  return {};
}

// A finished run gives JSON null, so the key is present for every outcome. A failure has one place
// at its top level, a timeout the places of both characters.
nlohmann::json Failure(const HeadlessPlayResult& r) {
  switch (r.outcome) {
    case HeadlessOutcome::Finished:
      return nullptr;
    case HeadlessOutcome::Failed: {
      nlohmann::json j = Place(r.deathPlace);
      j["frame"] = r.deathFrame;
      j["character"] = kCharacterNames[r.deadCharacter];
      j["message"] = FailureMessage(r);
      return j;
    }
    case HeadlessOutcome::Timeout:
      // Frames count from 0, so the last of 600 played frames is 599; a run closed before its
      // first frame gives -1.
      return {{"frame", r.frames - 1}, {"characters", Characters(r)}, {"message", FailureMessage(r)}};
  }
  return nullptr;
}

}  // namespace

const char* OutcomeName(HeadlessOutcome outcome) {
  switch (outcome) {
    case HeadlessOutcome::Finished:
      return "finished";
    case HeadlessOutcome::Failed:
      return "failed";
    case HeadlessOutcome::Timeout:
      return "timeout";
  }
  return "timeout";
}

// The hash is written as a string of 16 hex digits, 255 as "00000000000000ff", because readers
// that hold JSON numbers as doubles lose digits above 2^53.
nlohmann::json HeadlessPlayJson(const HeadlessPlayResult& r) {
  return {
      {"level", r.level},
      {"outcome", OutcomeName(r.outcome)},
      {"score", r.score},
      {"diamonds", {{kCharacterNames[0], r.diamonds[0]}, {kCharacterNames[1], r.diamonds[1]}}},
      {"diamonds_total", r.diamondsTotal},
      {"frames", r.frames},
      {"seconds", Rounded(r.seconds)},
      {"characters", Characters(r)},
      {"state_hash", fmt::format("{:016x}", r.stateHash)},
      {"failure", Failure(r)},
  };
}

std::string HeadlessPlaySummary(const HeadlessPlayResult& r) {
  std::string out;
  switch (r.outcome) {
    case HeadlessOutcome::Finished:
      // `frames` includes the one the level ended in: 480 frames at 1/60 s read as frame 479 and
      // 8.00 s.
      out = fmt::format("{}: finished at frame {} ({:.2f} s)\n", r.level, r.frames - 1, r.seconds);
      break;
    case HeadlessOutcome::Failed:
      out = fmt::format("{}: failed at frame {} ({:.2f} s): {} died at {}\n", r.level, r.deathFrame,
                        r.seconds, kCharacterNames[r.deadCharacter], Point(r.deathPlace));
      break;
    case HeadlessOutcome::Timeout:
      out =
          fmt::format("{}: timeout: not finished after {} frames ({:.2f} s)\n", r.level, r.frames, r.seconds);
      break;
  }
  out += fmt::format("  score {}; diamonds: {} {}, {} {} of {}\n", r.score, kCharacterNames[0], r.diamonds[0],
                     kCharacterNames[1], r.diamonds[1], r.diamondsTotal);
  out += fmt::format("  {} at {}, {} at {}\n", kCharacterNames[0], Point(r.characters[0]), kCharacterNames[1],
                     Point(r.characters[1]));
  // The same form as in the JSON, so hashes from either output can be compared directly.
  out += fmt::format("  state hash {:016x}\n", r.stateHash);
  return out;
}

// Returns 2 when nothing could be played, 1 when the level was played but not finished, and 0 when
// it was finished. Errors go to `err` alone, which leaves `out` empty for whoever parses it.
int ReportHeadlessPlay(const HeadlessPlayResult& r, bool json, std::ostream& out, std::ostream& err) {
  if (!r.Ok()) {
    err << "confluence: " << r.error << "\n" << std::flush;
    return 2;
  }
  if (json) {
    // Written compactly on one line. A file name need not be valid UTF-8, and with the replace
    // handler bad bytes are substituted where dump would otherwise throw.
    out << HeadlessPlayJson(r).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  } else {
    out << HeadlessPlaySummary(r);
  }
  out << std::flush;
  return r.outcome == HeadlessOutcome::Finished ? 0 : 1;
}

}  // namespace confluence
