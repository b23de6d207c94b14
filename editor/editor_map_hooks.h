#pragma once
// What the editor adds to the map loader: how the objects it places stand, and the map is valid for
// saving only when every placement checker allows its object.

namespace Tesk {

class MapManager2D;

/// What a loaded object is for.
enum class LoadedObjects {
  /// A level to play: placed objects carry no editor footprint.
  playable,
  /// A map to edit: every loaded object keeps its footprint and gets a placement checker, as an object
  /// placed by hand does, so it can be highlighted, picked up, moved and deleted, and nothing can be put
  /// on top of it.
  editable,
};

/// Subscribes the footprint handling for `loaded` to the manager's OnObjectPlaced and installs the
/// footprint check as its validity check. Call once per manager, before its first load.
void ConnectEditorToMapLoader(MapManager2D& manager, LoadedObjects loaded = LoadedObjects::playable);

}  // namespace Tesk
