#pragma once
// The list of saved maps in the editor's load panel: one toggle button per registered map, in registry
// order, down a scrolling column, mutually exclusive through a toggle group. The first is switched on
// when the list is made; whichever is on is reported to the editor screen (SelectMap) in the frame after
// it changed, and the panel's confirm button loads it (ConfirmLoadMap). The list is made when it starts
// and again whenever it is shown anew.

#include <functional>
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

class LoadMapList : public engine::Behaviour {
 public:
  /// Makes one button under `parent`: an object with a toggle and a RectTransform, with a child holding
  /// the text (the scene's look). The list sets the text and the place.
  using OptionFactory = std::function<engine::Toggle&(engine::WorldObject& parent)>;

  float xPosition = 0;          ///< x of every button inside the content area
  float startingYPosition = 0;  ///< y of the first button
  float buttonHeight = 60;      ///< vertical step between buttons
  OptionFactory mapOptionButton;
  engine::Handle<engine::RectTransform> content;  ///< the scrolling content area
  engine::Handle<engine::ToggleGroup> toggleGroup;
  std::vector<engine::Handle<engine::Toggle>> options;  ///< the buttons, in order
  engine::Handle<engine::Toggle> lastOption;            ///< the button last reported as selected

  /// Destroys every child of `content`.
  void ClearList();
  /// Fills the list from a freshly read map directory; the first button gets the focus and is switched on.
  void DisplayPrefabGroupList();
  /// The load panel's confirm button: the editor screen loads the map that is on.
  void ConfirmButton();

  /// The text of a button (its text child's).
  static std::string OptionText(const engine::Toggle& option);

 protected:
  void OnStart() override;
  /// Opening the load panel again lists the maps saved since.
  void OnEnabled() override;
  void OnUpdate() override;

 private:
  void Rebuild();
  engine::Toggle* FirstOn() const;

  bool _started = false;
};

}  // namespace Tesk
