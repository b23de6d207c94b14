#pragma once
// What the end-of-level panels tell beyond the score: how many of the level's diamonds were taken, and
// how long the level was played (paused time not counted). Counted from the level's start to its end,
// as the level-started and level-ended events say, and written into the panels' texts at the end.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "gameplay/level_end_type.h"

namespace engine {
class Text;
}  // namespace engine
class Diamond;

namespace confluence {

class LevelTally : public engine::Behaviour {
 public:
  /// Texts that show "taken / in the level" and the time played ("1:05") when a level ends.
  std::vector<engine::Handle<engine::Text>> diamondTexts, timeTexts;

  /// Minutes and seconds, "m:ss" (whole seconds, rounded down).
  static std::string TimeText(double seconds);

  int DiamondsTaken() const;
  int DiamondsInLevel() const { return static_cast<int>(_diamonds.size()); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Started(levelEndType);
  void Ended(levelEndType);

  std::vector<engine::Handle<Diamond>> _diamonds;
  double _startedAt = 0;
};

}  // namespace confluence
