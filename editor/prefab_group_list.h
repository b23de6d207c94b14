#pragma once
// The editor's list of object groups: one toggle button per group of the table, mutually exclusive;
// confirming makes the chosen group the palette's and returns the screen to its default layout. Each time
// the list is shown, the button of the group on show is the one that is on, so the list says where the
// palette stands; shown again after the palette's group changed, it starts from the top.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
class Toggle;
class ToggleGroup;
class WorldObject;
}  // namespace engine

namespace Tesk {

class PrefabGroupList : public engine::Behaviour {
 public:
  /// Makes one button (a toggle with a text child) under `content`; the scene supplies it. The list
  /// sets its text, its group and its position afterwards.
  using ButtonMaker = std::function<engine::Toggle&(engine::WorldObject& content)>;

  float xPosition = 0;
  float startingYPosition = 0;
  float buttonHeight = 0;
  ButtonMaker prefabGroupButton;
  /// The scrolling area that holds the buttons; its height is set to fit them.
  engine::Handle<engine::RectTransform> content;
  engine::Handle<engine::ToggleGroup> toggleGroup;
  /// The buttons made, in table order.
  std::vector<engine::Handle<engine::Toggle>> options;

  PrefabGroupList() = default;

  /// One button per group name, buttonHeight apart from startingYPosition down; the content is made
  /// buttonHeight x (names + 1) + |startingYPosition| high.
  void DisplayPrefabGroupList();
  /// Destroys every child of the content (at the end of the frame).
  void ClearList();
  /// The first button that is on becomes QuillMapEditor::currentPrefabGroup; then, in every case, the
  /// screen's ConfirmPrefabGroup.
  void ConfirmButton();

 protected:
  /// Empties options, clears the content and fills it.
  void OnCreated() override;
  /// Turns on the button of QuillMapEditor::currentPrefabGroup (and only it).
  void OnEnabled() override;

 private:
  std::string _groupWhenShown;
};

}  // namespace Tesk
