#include "apps/confluence-editor/check_command.h"

#include <cstdint>
#include <filesystem>
#include <optional>

#include "apps/confluence-editor/json_line.h"
#include "apps/confluence-editor/map_command_world.h"
#include "apps/scenes/temp_data_folder.h"
#include "editor/grid_snapping.h"
#include "editor/load_admission.h"
#include "editor/puzzle_checks.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "map/map_coordinate_fault.h"
#include "map/map_editor_settings.h"
#include "map/placed_map_name.h"
#include "map/prefab_group.h"

namespace confluence_editor {
namespace {

// Frames a load may take before the check gives up on it (paced loads need one per slice).
constexpr int kMaxLoadFrames = 100000;

struct CheckResult {
  std::string file;
  bool registered = false;
  std::string reason;
  Tesk::MapHeaderSize size;
  int objects = 0;
  std::vector<std::string> placeholders;
  std::vector<std::string> missing;  // the names in the file that had no template
  std::vector<std::string> leftOut;  // objects the load left out, each with why
  bool dark = false;
  bool success = false;
  std::string message;
  /// The first object whose position or rotation does not read, when the load stopped at one.
  std::optional<Tesk::CoordinateFault> fault;
  bool puzzleChecked = false;
  std::vector<std::string> puzzle;
  std::vector<std::string> warnings;  // what loads but is not a map the editor would make
};

// The grid the editor makes for the header's size: centred on the origin, odd sizes on a cell centre.
engine::Rect GridOfSize(const Tesk::MapHeaderSize& size) {
  const auto w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  const float cx = Tesk::SnapCoordinate(0, size.width);
  const float cy = Tesk::SnapCoordinate(0, size.height);
  return {cx - w / 2, cy - h / 2, w, h};
}

std::vector<std::string> PuzzleWarnings(MapCommandWorld& w, const Tesk::MapHeaderSize& size) {
  std::vector<Tesk::PuzzlePiece> pieces;
  for (const engine::WorldObject* child : w.runtime.mapManager->GetMapRoot().transform().Children())
    pieces.push_back({Tesk::PlacedName(*child), engine::Vec2(child->transform().Position())});
  return Tesk::CheckPuzzle(pieces, GridOfSize(size));
}

// Objects created from the placeholder: named group + "_" + the placeholder's name, for a group that has
// no template of that name.
std::vector<std::string> PlaceholderNames(MapCommandWorld& w) {
  std::vector<std::string> names;
  const engine::ObjectTemplate* placeholder =
      w.store.LoadTemplate(w.runtime.mapManager->missingPrefabGo.path);
  // Without the placeholder's template there is no name to compare with, so the list stays empty.
  if (!placeholder) return names;
  for (const engine::WorldObject* child : w.runtime.mapManager->GetMapRoot().transform().Children()) {
    const std::string& name = child->Name();
    if (Tesk::PrefabGroup::GetGameObjectNameWithoutPrefabGroup(name) != placeholder->Name()) continue;
    const std::string group = Tesk::PrefabGroup::GetPrefabGroupFromGameObject(name).value_or("");
    if (!w.runtime.prefabManager->GetMapEditorPrefab(group, placeholder->Name())) names.push_back(name);
  }
  return names;
}

// The game plays any size, but the editor makes only sides within its limits, and a map that is not at
// least one cell each way has no room for anything.
std::optional<std::string> SizeWarning(const Tesk::MapHeaderSize& size) {
  static const Tesk::MapEditorSettings kSettings;
  if (kSettings.IsMapSideMade(size.width) && kSettings.IsMapSideMade(size.height)) return std::nullopt;
  return "the size " + std::to_string(size.width) + " x " + std::to_string(size.height) +
         " is not one the editor makes: each side is " + std::to_string(kSettings.SmallestMapSide()) +
         " to " + std::to_string(kSettings.LargestMapSide()) + " cells";
}

void LoadIntoWorld(const std::string& fileName, bool puzzle, CheckResult& r) {
  MapCommandWorld w;
  Tesk::MapManager2D& manager = *w.runtime.mapManager;
  manager.GetMaps(true);
  std::shared_ptr<Tesk::Map> map = manager.GetMap(fileName);
  if (!map) {
    r.reason = manager.SkippedFiles().empty()
                   ? "not listed as a map: the file name does not end in " + manager.MapFileExtension()
                   : manager.SkippedFiles().front().reason;
    r.message = r.reason;
    return;
  }
  r.registered = true;
  r.size = map->sizeInFile.value_or(Tesk::MapHeaderSize{});
  if (std::optional<std::string> warning = SizeWarning(r.size)) r.warnings.push_back(*warning);

  static constexpr std::string_view kMissingLine = "!Warning !!! : Missing prefab in the xml. Name :   ";
  engine::LogCapture log;
  bool called = false;
  manager.LoadMap(fileName, true, [&](bool success, const std::string& message) {
    called = true;
    r.success = success;
    r.message = message;
  });
  for (int frame = 0; !called && frame < kMaxLoadFrames && w.world->Routines().Count() > 0; ++frame)
    w.Frame();
  if (!called) r.message = "the load ended without reporting a result";

  r.objects = manager.GetMapRoot().transform().ChildCount();
  r.placeholders = PlaceholderNames(w);
  for (const engine::LogEntry& e : log.Entries())
    if (e.text.rfind(kMissingLine, 0) == 0) {
      r.missing.push_back(e.text.substr(kMissingLine.size()));
    } else if (e.text.starts_with(Tesk::kLeftOutWarning)) {
      r.leftOut.push_back(e.text.substr(Tesk::kLeftOutWarning.size()));
    }
  r.dark = w.darkness->dark;
  if (puzzle) {
    r.puzzleChecked = true;
    r.puzzle = PuzzleWarnings(w, r.size);
  }
}

CheckResult Check(const std::string& file, bool puzzle) {
  CheckResult r;
  r.file = file;
  const std::string fileName = std::filesystem::path(file).filename().string();
  // The limit the map directory's scan applies too, so a file refused here would be refused there.
  static const Tesk::MapEditorSettings kSettings;
  std::string readError;
  const std::optional<std::string> bytes =
      fileName.empty() ? std::nullopt : engine::ReadFile(file, kSettings.mapFileMaxBytes, readError);
  if (!bytes) {
    r.reason = "cannot read " + file + (readError.empty() ? "" : ": " + readError);
    r.message = r.reason;
    return r;
  }
  confluence::TempDataFolder data("editor-check");
  if (data.path().empty()) {
    r.reason = "cannot make a temporary data folder";
    r.message = r.reason;
    return r;
  }
  engine::SetDataFolderOverride(data.path());
  const std::filesystem::path copy = std::filesystem::path(Tesk::QuillMapEditor::MapDirectory()) / fileName;
  if (engine::FileResult written = engine::WriteFileAtomic(copy, *bytes); !written) {
    r.reason = written.error;
    r.message = r.reason;
  } else {
    LoadIntoWorld(fileName, puzzle, r);
    // Also after a load that went through: a position out of range loads, but breaks the level.
    if (r.registered) r.fault = Tesk::FindCoordinateFault(*bytes);
    if (r.fault && r.success) {
      r.success = false;
      r.message = "Position out of range, " + r.fault->name;
    }
    if (r.fault) r.message += ": " + Tesk::DescribeCoordinateFault(*r.fault);
  }
  engine::SetDataFolderOverride({});
  return r;
}

void PrintText(const CheckResult& r, std::ostream& out) {
  out << r.file << "\n";
  if (!r.registered) {
    out << "  not registered: " << r.reason << "\n";
    return;
  }
  out << "  registered, size " << r.size.width << " x " << r.size.height << "\n";
  out << "  objects created: " << r.objects << "\n";
  out << "  placeholders: " << r.placeholders.size();
  for (const std::string& name : r.missing)
    out << (name == r.missing.front() ? " (for " : ", ") << '"' << name << '"';
  out << (r.missing.empty() ? "" : ")") << "\n";
  out << "  dark level: " << (r.dark ? "yes" : "no") << "\n";
  out << "  left out: " << r.leftOut.size() << "\n";
  for (const std::string& why : r.leftOut) out << "    " << why << "\n";
  for (const std::string& warning : r.warnings) out << "  warning: " << warning << "\n";
  out << "  result: " << (r.success ? "success" : "failure") << ", " << r.message << "\n";
  if (!r.puzzleChecked) return;
  out << "  puzzle: " << (r.puzzle.empty() ? "no warnings" : std::to_string(r.puzzle.size()) + " warning(s)")
      << "\n";
  for (const std::string& warning : r.puzzle) out << "    " << warning << "\n";
}

void PrintJson(const CheckResult& r, std::ostream& out) {
  nlohmann::json j{{"file", r.file}, {"registered", r.registered}};
  if (!r.registered) j["reason"] = r.reason;
  j["width"] = r.registered ? nlohmann::json(r.size.width) : nlohmann::json();
  j["height"] = r.registered ? nlohmann::json(r.size.height) : nlohmann::json();
  j["objects"] = r.objects;
  j["placeholders"] = r.placeholders;
  j["dark"] = r.dark;
  j["left_out"] = r.leftOut;
  j["success"] = r.success;
  j["message"] = r.message;
  j["fault"] = nullptr;
  if (r.fault)
    j["fault"] = {{"object", r.fault->number},
                  {"of", r.fault->count},
                  {"name", r.fault->name},
                  {"field", r.fault->field},
                  {"text", r.fault->text ? nlohmann::json(*r.fault->text) : nlohmann::json()}};
  if (r.puzzleChecked) j["puzzle"] = r.puzzle;
  j["warnings"] = r.warnings;
  out << JsonLine(j);
}

}  // namespace

int RunCheckCommand(const std::vector<std::string>& files, bool json, std::ostream& out, bool puzzle) {
  engine::log::SetConsoleEnabled(false);
  bool allLoaded = true;
  for (const std::string& file : files) {
    const CheckResult r = Check(file, puzzle);
    // A file the game would play without some of its objects is not fine either.
    allLoaded = allLoaded && r.success && r.leftOut.empty() && r.puzzle.empty();
    if (json) {
      PrintJson(r, out);
    } else {
      PrintText(r, out);
    }
    // Each result reaches the reader before the next file is tried, so a crash on one loses no other.
    out.flush();
  }
  return allLoaded ? 0 : 1;
}

}  // namespace confluence_editor
