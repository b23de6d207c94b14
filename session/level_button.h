#pragma once
// One button of the level list: the level's label and best score, and the record it stands for (the
// same record object as the orchestrator's list holds).

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "session/level_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class LevelButton : public engine::Behaviour {
 public:
  engine::Handle<engine::Text> Text;       ///< the level's label
  engine::Handle<engine::Text> ScoreText;  ///< "Score: <best>"
  engine::Handle<engine::Button> _myLevelButton;
  int levelId = 1;
  std::shared_ptr<LevelData> _myLevelData;

  engine::Handle<engine::Text> NumberText;  ///< the level's number, where the label is its title

  void SetText(const std::string& text, const std::string& score);
  /// After SetText: a level never finished says so instead of a score of 0, and a titled level shows
  /// its number (`digits`) beside the title.
  void ShowProgress(const std::string& digits);
  /// Single-player: plays the level; two-player: asks the room list for a room of this level.
  void LevelButtonPressed();
  /// Makes the button's click call LevelButtonPressed.
  void BindClick();

  /// The level's map file name ("" without a record).
  const std::string& LevelName() const;
};
