/*
 * Shows one question on a panel and holds its action until a button answers; the stored action is
 * also what marks a question as open.
 */
#include "editor/confirm_prompt.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace Tesk {

void ConfirmPrompt::Ask(const std::string& title, const std::string& body, const std::string& confirmLabel,
                        std::function<void()> onConfirm) {
  engine::log::Info("Asking: " + title + " " + body);
  if (engine::Text* t = titleText.Get()) t->SetText(title);
  if (engine::Text* b = bodyText.Get()) b->SetText(body);
  if (engine::Text* c = confirmCaption.Get()) c->SetText(confirmLabel);
  _question = body;
  _onConfirm = std::move(onConfirm);
  Show(true);
}

void ConfirmPrompt::Confirm() {
  // Taken out before the action runs, so an action that asks a follow-up question keeps that
  // question's callback and panel.
  std::function<void()> action = std::exchange(_onConfirm, {});
  Show(false);
  if (action) action();
}

void ConfirmPrompt::Cancel() {
  _onConfirm = {};
  Show(false);
}

void ConfirmPrompt::Show(bool shown) {
  if (engine::WorldObject* p = panel.Get()) p->SetActive(shown);
}

}  // namespace Tesk
