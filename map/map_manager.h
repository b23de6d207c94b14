#pragma once
// The map manager: the registry of the maps in the map directory, saving the placed objects as a map
// file, and the map root under which every placed object hangs. Loading a map's objects is the 2D
// manager's loader (MapManager2D), the one every scene uses; it raises what it did (OnObjectPlaced,
// OnMapLoaded), and the editor and gameplay subscribe, so the map runtime depends on neither. The editor's
// grid and preview snapshot are the editor's own (editor/editor_grid_setup.h, editor/map_preview_snapshot.h).
// Reached through QuillMapEditor::mapManager. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/core/routine.h"
#include "engine/core/world_object.h"
#include "map/map.h"
#include "map/map_attributes.h"
#include "map/map_file_format.h"
#include "map/map_registry.h"

namespace Tesk {

/// A map file of the directory that the last scan left out, and why.
struct SkippedMapFile {
  std::string file;
  std::string reason;
};

class MapManager : public engine::Behaviour {
 public:
  /// Receives (success, message) when a load ends; may be empty.
  using MapLoadedCallback = std::function<void(bool success, const std::string& message)>;
  using MapSuccess = std::function<void(std::shared_ptr<Map> map)>;
  using MapError = std::function<void(const std::string& errorMsg)>;

  bool loadMapsFromBuildDirectory = true;
  /// The registry by map name, in the order maps were added; absent until first built.
  std::optional<MapRegistry> maps;
  /// The parent of every placed object; made on demand by GetMapRoot.
  engine::Handle<engine::WorldObject> mapRoot;
  /// The placeholder placed for names without a template (set with the scene).
  engine::TemplateRef missingPrefabGo;

  /// Raised by the loader with the map root when it starts placing a map's objects.
  engine::Event<engine::WorldObject&> OnLoadStarted;
  /// Raised by the loader for each object it has placed under the map root, before the next element.
  engine::Event<engine::WorldObject&> OnObjectPlaced;
  /// Raised with the map root after a load with a callback succeeded, right after the callback.
  engine::Event<engine::WorldObject&> OnMapLoaded;

  MapManager() = default;

  /// Scene-wide validity of the placed objects' footprints (the 2D manager checks them).
  virtual bool IsMapValid() { return true; }
  virtual std::vector<engine::WorldObject*> GetInvalidObjects() { return {}; }

  /// Replaces the registry by a new one, filled from the map directory when loadMapsFromBuildDirectory.
  virtual void LoadMaps();
  /// Scans the map directory, in listing order, into the registry.
  virtual void LoadMapsFromBuildDirectory();
  /// Registers `m`, or warns and keeps the first when its name is taken.
  virtual void MapAttributesLoaded(std::shared_ptr<Map> m);
  /// Logs a file whose header cannot be read.
  virtual void MapAttributesLoadError(const std::string& errorMsg);

  /// Writes the map root's children as the map file named after attributes.mapName. False (with an
  /// error logged, nothing written) when the name cannot be a file name or the write failed; a failed
  /// write leaves an existing file of that name as it was.
  virtual bool SaveMap(const MapAttributes& attributes);
  /// Why the last SaveMap wrote nothing; empty after one that wrote.
  const std::string& LastSaveError() const { return _lastSaveError; }
  /// Rebuilds the registry and starts the object loader for `mapName` as a routine on this manager; its
  /// first slice runs inside this call. The result always arrives through the callback.
  virtual void LoadMap(const std::string& mapName, bool useLoadBalancing,
                       MapLoadedCallback mapLoadedCallback = {});
  virtual bool SaveMapToXML(const MapAttributes& attributes);
  /// Reads the map's header; `success` gets the map with its attributes set, `error` a message.
  virtual void LoadMapAttributes(std::shared_ptr<Map> map, const std::string& name, const MapSuccess& success,
                                 const MapError& error);
  /// The object loader routine (see MapManager2D).
  virtual engine::Routine LoadMapObjects(std::shared_ptr<Map> map, bool useLoadBalancing,
                                         MapLoadedCallback mapLoadedCallback) = 0;

  /// The registry; with `reloadFromDisk` rebuilt first. Built on first use.
  const MapRegistry& GetMaps(bool reloadFromDisk);
  /// The map registered under that name, or nullptr.
  std::shared_ptr<Map> GetMap(std::string_view mapName) const;
  /// The map root, made (an empty top-level object named "MapRoot") when missing or destroyed.
  engine::WorldObject& GetMapRoot();
  /// Destroys every direct child of the map root at the end of this frame; the root stays.
  void ClearMap();
  /// The map root's children as a map file lists them (those on their way out left out): by the name they
  /// were placed under (objects that rename themselves after their place keep it), with their position and
  /// angles.
  std::vector<PlacedObjectRecord> PlacedObjects();

  /// The map directory and file extension, from the editor runtime (or their defaults without one).
  std::string MapDirectory();
  std::string MapFileExtension() const;
  /// Files of the map directory the last scan left out (unreadable header, duplicate name).
  const std::vector<SkippedMapFile>& SkippedFiles() const { return _skipped; }
  /// Why the last scan could not list the map directory (it is a file, a symbolic link loop, unreadable);
  /// empty when it could, or when the directory does not exist yet.
  const std::string& DirectoryProblem() const { return _directoryProblem; }

 protected:
  /// The start-up step: builds the registry.
  void OnStart() override;

 private:
  // The header last read from each file of the map directory, with the map it was read from. Every load
  // rescans the directory; a file whose text is byte for byte the one read before has that header, and
  // comparing the text costs a small part of parsing it again.
  struct ReadHeader {
    std::shared_ptr<const Map> map;
    MapHeaderSize size;
  };
  std::map<std::string, ReadHeader, std::less<>> _readHeaders;

  std::vector<SkippedMapFile> _skipped;
  std::string _lastSaveError;
  std::string _scanningFile;
  std::string _directoryProblem;
};

}  // namespace Tesk
