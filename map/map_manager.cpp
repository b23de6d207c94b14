/*
 * Keeps the registry of maps found in the map directory, starts loading one into the world, and
 * saves the placed objects. A scan reads the matching files and passes their text to
 * LoadMapAttributes, which fills in the header and reports to MapAttributesLoaded or
 * MapAttributesLoadError; these add to the registry or to the skipped files. Headers are
 * remembered by file name, so unchanged text is not parsed again. Saving and clearing work on the
 * children of the map root. Saving leaves the registry alone: a new map shows up at the next scan.
 */
#include "map/map_manager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "map/map_file_format.h"
#include "map/map_file_name.h"
#include "map/placed_map_name.h"
#include "map/quill_map_editor.h"

namespace Tesk {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The lambda takes an unsigned char because tolower is undefined for negative values, which
  // bytes above 0x7f can be as plain char.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Nothing at all under that name (a broken symbolic link is something: no save could create the folder).
bool IsMissing(const std::filesystem::path& path) {
  std::error_code error;
  // An error such as denied access gives another file type, so only a name that does not exist
  // counts as missing; other trouble goes on to the listing, which can report it.
  return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found;
}

}  // namespace

std::string MapManager::MapDirectory() {
  QuillMapEditor* editor = QuillMapEditor::Instance(GetWorld());
  return editor ? editor->GetmapDirectoryBuild() : QuillMapEditor::MapDirectory();
}

std::string MapManager::MapFileExtension() const {
  return MapEditorSettings::Of(GetWorld()).mapFileExtension;
}

void MapManager::OnStart() {
  LoadMaps();
}

void MapManager::LoadMaps() {
  // Emptied first, so with the directory scan switched off the registry is present but empty, and
  // GetMaps still has something to return.
  maps.emplace();
  if (loadMapsFromBuildDirectory) LoadMapsFromBuildDirectory();
}

void MapManager::LoadMapsFromBuildDirectory() {
  maps.emplace();
  _skipped.clear();
  _directoryProblem.clear();
  const std::string directory = MapDirectory();
  // A missing directory only means no map was saved yet: the first save creates it.
  if (IsMissing(directory)) return;
  std::string listError;
  const std::vector<engine::DirectoryEntry> entries = engine::ListDirectory(directory, listError);
  if (!listError.empty()) {
    _directoryProblem = "The map directory " + directory + " cannot be read: " + listError;
    engine::log::Error(_directoryProblem);
  }
  const MapEditorSettings& settings = MapEditorSettings::Of(GetWorld());
  const std::string extension = Lower(settings.mapFileExtension);
  // Only the files listed now keep their remembered header.
  std::map<std::string, ReadHeader, std::less<>> previousHeaders = std::exchange(_readHeaders, {});
  for (const engine::DirectoryEntry& entry : entries) {
    if (entry.isDirectory || Lower(entry.extension) != extension) continue;
    // The error callback receives just a message, so the file name for _skipped travels in this
    // field.
    _scanningFile = entry.name;
    // Moved over before the file is read, so a file that fails to read this time keeps its header
    // for a later scan.
    if (auto node = previousHeaders.extract(entry.name)) _readHeaders.insert(std::move(node));
    std::string readError;
    std::optional<std::string> text =
        engine::ReadFile(std::filesystem::path(directory) / entry.name, settings.mapFileMaxBytes, readError);
    if (!text) {
      MapAttributesLoadError("Map file " + entry.name + " cannot be read: " + readError);
      continue;
    }
    LoadMapAttributes(
        std::make_shared<Map>(std::move(*text)), entry.name,
        [this](std::shared_ptr<Map> m) { MapAttributesLoaded(std::move(m)); },
        [this](const std::string& message) { MapAttributesLoadError(message); });
  }
  _scanningFile.clear();
}

// Calls success or error, if given, before it returns, never both. The map gets its attributes
// only when the header could be read.
void MapManager::LoadMapAttributes(std::shared_ptr<Map> map, const std::string& name,
                                   const MapSuccess& success, const MapError& error) {
  std::optional<MapHeaderSize> header;
  const auto read = _readHeaders.find(name);
  // The whole text is compared: a file rewritten with the same bytes reuses its header, and one
  // changed byte has it parsed again.
  if (read != _readHeaders.end() && read->second.map->GetXMLData() == map->GetXMLData())
    header = read->second.size;
  std::string reason;
  if (!header) header = ReadMapHeader(map->GetXMLData(), reason);
  if (!header) {
    if (read != _readHeaders.end()) _readHeaders.erase(read);
    if (error) error("Map file " + name + " cannot be read: " + reason);
    return;
  }
  // Puts the new map in place of the remembered one even when the text is equal, so the cache does
  // not keep a second copy of it alive.
  _readHeaders.insert_or_assign(name, ReadHeader{map, *header});
  MapAttributes attributes;
  attributes.mapName = name;
  attributes.mapSize = {static_cast<float>(header->width), static_cast<float>(header->height)};
  map->SetMapAttribues(std::move(attributes));
  map->sizeInFile = *header;
  if (success) success(std::move(map));
}

void MapManager::MapAttributesLoaded(std::shared_ptr<Map> m) {
  if (!maps) maps.emplace();
  // Copied before the move, since m is empty afterwards and the message still needs the name.
  const std::string name = m->GetName();
  if (!maps->Add(std::move(m))) {
    const std::string message =
        "Map: " + name + " will not be loaded because a map already exists with the same name";
    engine::log::Warning(message);
    _skipped.push_back({name, message});
  }
}

void MapManager::MapAttributesLoadError(const std::string& errorMsg) {
  engine::log::Error(errorMsg);
  _skipped.push_back({_scanningFile, errorMsg});
}

const MapRegistry& MapManager::GetMaps(bool reloadFromDisk) {
  if (reloadFromDisk || !maps) LoadMaps();
  return *maps;
}

// Does not scan: gives nullptr until the maps were loaded once.
std::shared_ptr<Map> MapManager::GetMap(std::string_view mapName) const {
  return maps ? maps->Find(mapName) : nullptr;
}

// Rescans on each call, so a map saved since the last scan is found. An unknown name calls back
// with false before this returns; for a known one the callback is handed to the routine.
void MapManager::LoadMap(const std::string& mapName, bool useLoadBalancing,
                         MapLoadedCallback mapLoadedCallback) {
  if (!maps) engine::log::Info("maps == null : " + MapDirectory());
  LoadMaps();
  if (std::shared_ptr<Map> map = maps->Find(mapName)) {
    engine::log::Info("Loading map: " + mapName + "  " + map->GetName() + "...");
    StartRoutine(LoadMapObjects(std::move(map), useLoadBalancing, std::move(mapLoadedCallback)));
    return;
  }
  engine::log::Error("Unable to load map: " + mapName);
  if (mapLoadedCallback) mapLoadedCallback(false, "Unable to find map with name: " + mapName);
}

std::vector<PlacedObjectRecord> MapManager::PlacedObjects() {
  std::vector<PlacedObjectRecord> objects;
  const engine::Transform& root = GetMapRoot().transform();
  objects.reserve(root.Children().size());
  // Children already given to Destroy, as by ClearMap, may still hang under the root; leaving them
  // out keeps cleared objects from being saved.
  for (const engine::WorldObject* child : root.Children())
    if (!child->IsDestroyPending())
      objects.push_back(
          {PlacedName(*child), child->transform().Position(), child->transform().EulerAngles()});
  return objects;
}

bool MapManager::SaveMap(const MapAttributes& attributes) {
  engine::log::Info("Saving map: " + attributes.mapName);
  return SaveMapToXML(attributes);
}

bool MapManager::SaveMapToXML(const MapAttributes& attributes) {
  const auto refuse = [this](std::string why) {
    engine::log::Error("Map not saved: " + why);
    _lastSaveError = std::move(why);
    return false;
  };
  _lastSaveError.clear();
  std::string reason;
  // Checked before anything touches the disk, so a refused name creates no folder. The trimmed
  // stem names both the file and the MapName element: " Hill " gives "Hill".
  const std::optional<std::string> stem = MapFileStem(attributes.mapName, reason);
  if (!stem)
    return refuse("\"" + attributes.mapName + "\" cannot be used as a map file name (" + reason + ")");
  const std::filesystem::path directory = MapDirectory();
  if (engine::FileResult made = engine::CreateDirectories(directory); !made) return refuse(made.error);

  const std::string bytes = WriteMapXml(*stem, attributes.mapSize, PlacedObjects());
  if (engine::FileResult written = engine::WriteFileAtomic(directory / (*stem + MapFileExtension()), bytes);
      !written)
    return refuse(written.error);
  return true;
}

engine::WorldObject& MapManager::GetMapRoot() {
  if (engine::WorldObject* root = mapRoot.Get()) return *root;
  engine::WorldObject& root = GetWorld().CreateObject("MapRoot");
  mapRoot = engine::Handle<engine::WorldObject>(&root);
  return root;
}

void MapManager::ClearMap() {
  engine::World& world = GetWorld();
  for (engine::WorldObject* child : GetMapRoot().transform().Children()) world.Destroy(*child);
}

}  // namespace Tesk
