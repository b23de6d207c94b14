#pragma once
// Copy and paste of map objects (Ctrl+C, Ctrl+V). A copy keeps each object's name, rotation and place
// relative to the lower left corner of the cells the copied objects cover; a paste puts that corner on the
// corner of the cell under the pointer, so the copy lands where the designer points. A paste is all or
// nothing: when any copied object would overlap another or leave the map, nothing is placed and a notice
// says why. A paste is one entry of the edit history and becomes the selection.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/core/world_object.h"

namespace Tesk {

class MapClipboard {
 public:
  struct Item {
    std::string name;
    engine::Vec3 offset{0, 0, 0};
    engine::Quat rotation{1, 0, 0, 0};
  };

  /// The clipboard of `world` (made on first use).
  static MapClipboard& Of(engine::World& world);

  /// Copies `objects` (map objects, by their map name); an empty list leaves the clipboard as it was.
  void Copy(const std::vector<engine::WorldObject*>& objects);
  /// Places the copy with its corner at the cell corner `corner`; the placed objects, or none (with a
  /// notice) when any would not stand free or a name has no template.
  std::vector<engine::WorldObject*> PasteAt(engine::World& world, engine::Vec2 corner) const;

  bool Empty() const { return _items.empty(); }
  const std::vector<Item>& Items() const { return _items; }

 private:
  std::vector<Item> _items;
};

/// Ctrl+C: the selection, or else the placed object under the pointer (the advanced method's selected
/// object there). False when there was nothing to copy.
bool CopyToClipboard(engine::World& world);
/// Ctrl+V at the cell under the pointer; the pasted objects become the selection. False when nothing was
/// pasted (also while the pointer is over the interface: a dialog, the palette).
bool PasteFromClipboard(engine::World& world);

}  // namespace Tesk
