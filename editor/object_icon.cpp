/*
 * Fills one palette entry and, on a click, sends the label's text to the editor screen. That text
 * is the entry's only record of the name, so changing it changes what gets selected.
 */
#include "editor/object_icon.h"

#include "editor/map_editor_ui_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace Tesk {

void ObjectIcon::SetInfo(const engine::Sprite& sprite, const std::string& name) {
  // An empty sprite leaves the picture the entry already shows.
  if (engine::UiImage* image = icon.Get(); image && !sprite.Empty()) image->sprite = sprite;
  if (engine::Text* text = label.Get()) text->SetText(name);
}

void ObjectIcon::IconClicked() {
  MapEditorUIManager* screen = MapEditorUIManager::Instance(GetWorld());
  const engine::Text* text = label.Get();
  if (screen && text) screen->HandleObjectSelection(text->GetText());
}

}  // namespace Tesk
