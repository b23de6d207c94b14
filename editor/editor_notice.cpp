/*
 * Logs a message, puts it on the world's notice panel if there is one, and hides the panel after a
 * countdown that each new message restarts.
 */
#include "editor/editor_notice.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_instance.h"
#include "engine/ui/text.h"

namespace Tesk {

void EditorNotice::Say(engine::World& world, const std::string& message) {
  engine::log::Warning(message);
  if (EditorNotice* notice = engine::WorldInstance<EditorNotice>::FindOrRemember(world))
    notice->Show(message);
}

void EditorNotice::Show(const std::string& message) {
  if (engine::Text* t = text.Get()) t->SetText(message);
  if (engine::WorldObject* p = panel.Get()) p->SetActive(true);
  _left = seconds;
}

bool EditorNotice::IsShown() const {
  const engine::WorldObject* p = panel.Get();
  return p && p->ActiveSelf();
}

// Asks the panel first, because hiding it leaves the last message in the text element.
std::string EditorNotice::Message() const {
  const engine::Text* t = text.Get();
  return IsShown() && t ? t->GetText() : std::string();
}

void EditorNotice::OnUpdate() {
  // With no countdown running, a panel activated by other means than Show is left alone.
  if (_left <= 0) return;
  _left -= GetWorld().time().UnscaledDeltaTime();
  if (_left > 0) return;
  if (engine::WorldObject* p = panel.Get()) p->SetActive(false);
}

}  // namespace Tesk
