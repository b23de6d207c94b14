/*
 * Turns a level's start and end events into panel texts. Started keeps handles to the diamonds
 * present at that moment and the clock time; Ended sets both against the state at the end and
 * writes the results into the texts that still exist.
 */
#include "apps/scenes/level_tally.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "gameplay/diamond.h"
#include "gameplay/meko_game_events.h"

namespace confluence {

std::string LevelTally::TimeText(double seconds) {
  // The finite check comes before the cast, since converting NaN or infinity to an integer is
  // undefined. 65.9 becomes 65 and reads "1:05"; 3600 reads "60:00", there being no hours part.
  const long long whole = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

int LevelTally::DiamondsTaken() const {
  int taken = 0;
  // A taken diamond stays a while for its sound, then goes: either way it was taken.
  for (const engine::Handle<Diamond>& d : _diamonds)
    if (const Diamond* diamond = d.Get(); !diamond || diamond->isPlaying) ++taken;
  return taken;
}

void LevelTally::OnEnabled() {
  Meko_gameEvents& events = Meko_gameEvents::Of(GetWorld());
  events.OnLevelActualStarted.Subscribe(this, &LevelTally::Started);
  events.OnLevelActualEnded.Subscribe(this, &LevelTally::Ended);
}

void LevelTally::OnDisabled() {
  Meko_gameEvents& events = Meko_gameEvents::Of(GetWorld());
  events.OnLevelActualStarted.Unsubscribe(this, &LevelTally::Started);
  events.OnLevelActualEnded.Unsubscribe(this, &LevelTally::Ended);
}

void LevelTally::Started(levelEndType) {
  // Without this, the previous level's handles would still count in the total.
  _diamonds.clear();
  for (Diamond* d : GetWorld().FindObjectsOfType<Diamond>()) _diamonds.emplace_back(d);
  _startedAt = GetWorld().time().Now();
}

void LevelTally::Ended(levelEndType) {
  const std::string diamonds = fmt::format("{} / {}", DiamondsTaken(), DiamondsInLevel());
  const std::string time = TimeText(GetWorld().time().Now() - _startedAt);
  for (const engine::Handle<engine::Text>& t : diamondTexts)
    if (engine::Text* text = t.Get()) text->text = diamonds;
  for (const engine::Handle<engine::Text>& t : timeTexts)
    if (engine::Text* text = t.Get()) text->text = time;
}

}  // namespace confluence
