/*
 * Fills one level button and turns its click into a request for that level. SetText writes the
 * label and score; ShowProgress then reads the record and the label, so both must be in place
 * before it runs. A click goes to the MultiplayerHandler in single-player and to the
 * LevelController's room callback otherwise.
 */
#include "session/level_button.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "session/level_controller.h"
#include "session/multiplayer_handler.h"

void LevelButton::SetText(const std::string& text, const std::string& score) {
  if (engine::Text* label = Text.Get()) label->text = text;
  if (engine::Text* label = ScoreText.Get()) label->text = "Score: " + score;
}

void LevelButton::ShowProgress(const std::string& digits) {
  const bool played = _myLevelData && _myLevelData->isCompleted;
  if (engine::Text* label = ScoreText.Get(); label && !played) label->text = "Not played yet";
  // A label equal to the digits would show the number twice: label "7" with digits "7" leaves the
  // number blank, while a titled level gets "7".
  const engine::Text* name = Text.Get();
  if (engine::Text* number = NumberText.Get())
    number->text = name && name->text != digits ? digits : std::string();
}

void LevelButton::LevelButtonPressed() {
  MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  if (!handler) return;
  if (handler->_isSinglePlayer) {
    handler->PlayLevel(this);
    return;
  }
  // Two-player rooms come with the room list; until it is there a level button has no room to make.
  LevelController* controller = LevelController::Instance(GetWorld());
  if (controller && controller->CreateSpecialRoomActual) controller->CreateSpecialRoomActual(*this);
}

void LevelButton::BindClick() {
  engine::Button* button = _myLevelButton.Get();
  if (!button) return;
  // The click handler captures a handle and not the raw pointer, so a click after the button is
  // destroyed does nothing.
  engine::Handle<LevelButton> self(this);
  button->onClick.Subscribe(engine::Event<>::Handler::Of(this, [self] {
    if (LevelButton* b = self.Get()) b->LevelButtonPressed();
  }));
}

const std::string& LevelButton::LevelName() const {
  // Static, because the returned reference must outlive the call.
  static const std::string kNone;
  return _myLevelData ? _myLevelData->levelName : kNone;
}
