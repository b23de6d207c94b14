#pragma once
// The palette of the editor: every template of the current object group, with its icon, in two columns.
// Refilled each time it is shown, so choosing another group shows that group's templates, from the top
// (the scroll offset of a longer group would leave a short one out of sight).
//
// Layout: entries alternate between column1XPosition and column2XPosition, starting with column 1; the
// row (from 0) advances after each column-2 entry and lies buttonHeight below the previous one, the first
// at startingYPosition. The content is made buttonHeight x (n / 2 + 1) + |startingYPosition| high, with
// n / 2 by integer division (4 and 5 entries both take three rows' worth).

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
class WorldObject;
}  // namespace engine

namespace Tesk {

class ObjectIcon;

class ObjectList : public engine::Behaviour {
 public:
  /// Makes one entry under `content`; the scene supplies it, since an entry is built from the game's
  /// look rather than read from a file. The list sets the entry's position afterwards.
  using EntryMaker = std::function<ObjectIcon&(engine::WorldObject& content)>;

  float column1XPosition = 0;
  float column2XPosition = 0;
  float startingYPosition = 0;
  float buttonHeight = 0;
  EntryMaker prefabButton;
  /// Receives the entries; its height is set to fit them.
  engine::Handle<engine::RectTransform> content;

  ObjectList() = default;

  /// The height the content takes for `count` entries.
  float ContentHeight(int count) const;

 protected:
  /// Chooses the first group when none is chosen, then replaces the entries by the current group's.
  void OnEnabled() override;

 private:
  void Fill(const std::string& groupName);

  std::string _shownGroup;
};

}  // namespace Tesk
