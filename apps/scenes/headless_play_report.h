#pragma once
// What headless play tells its caller: one JSON object for scripts, or a short summary for a person,
// and the exit status (0 finished, 1 failed or timed out, 2 nothing could be played).

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "apps/scenes/headless_play.h"

namespace confluence {

/// "finished", "failed" or "timeout".
const char* OutcomeName(HeadlessOutcome outcome);

/// The result of a run that played: level, outcome, score, diamonds, diamonds_total, frames, seconds,
/// characters, state_hash (16 hex digits) and failure (null when finished; else where it went wrong).
nlohmann::json HeadlessPlayJson(const HeadlessPlayResult& result);

/// A few lines for a person reading a terminal.
std::string HeadlessPlaySummary(const HeadlessPlayResult& result);

/// Prints the result (JSON on one line or the summary) to `out`, or the error to `err`, and returns the
/// exit status.
int ReportHeadlessPlay(const HeadlessPlayResult& result, bool json, std::ostream& out, std::ostream& err);

}  // namespace confluence
