#pragma once
// What the editor adds to the map loader: objects it places carry no editor footprint, and the map is
// valid for saving only when every placement checker allows its object.

namespace Tesk {

class MapManager2D;

/// Subscribes the footprint removal to the manager's OnObjectPlaced and installs the footprint check as
/// its validity check. Call once per manager, before its first load.
void ConnectEditorToMapLoader(MapManager2D& manager);

}  // namespace Tesk
