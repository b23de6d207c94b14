#pragma once
// One entry of the editor's palette: the template's icon and name; a click hands the name to the editor
// screen, whose active placement controller then carries (or creates) the object.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace Tesk {

class ObjectIcon : public engine::Behaviour {
 public:
  engine::Handle<engine::UiImage> icon;
  /// Holds the object's name, which is what a click hands over.
  engine::Handle<engine::Text> label;

  ObjectIcon() = default;

  /// The image shows `sprite` when one is given; the label shows `name`.
  void SetInfo(const engine::Sprite& sprite, const std::string& name);
  /// Bound to the entry's button: MapEditorUIManager::HandleObjectSelection with the label's text.
  void IconClicked();
};

}  // namespace Tesk
