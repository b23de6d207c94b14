#include "editor/editor_notice.h"

#include "engine/core/log.h"

namespace Tesk {

void EditorNotice::Show(engine::World& world, std::string text) {
  engine::log::Info(text);
  EditorNotice& notice = world.Slot<EditorNotice>();
  notice._text = std::move(text);
  notice._shownAt = world.time().UnscaledTime();
}

std::string EditorNotice::Current(engine::World& world) {
  const EditorNotice& notice = world.Slot<EditorNotice>();
  if (notice._text.empty() || world.time().UnscaledTime() - notice._shownAt >= kShownFor) return {};
  return notice._text;
}

}  // namespace Tesk
