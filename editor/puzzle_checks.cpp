/*
 * Judges a map by the names and positions of its objects and returns the findings as texts. The
 * world overload of CheckPuzzle turns the map root's children into pieces and the grid into a
 * rectangle, then hands both to the overload that needs no world. That one gathers the names in a
 * multiset, so that rules can count copies, and passes one output vector through the rule
 * functions. Each rule only appends, so the order of the calls is the order of the warnings.
 */
#include "editor/puzzle_checks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "editor/grid2d.h"
#include "engine/core/world.h"
#include "gameplay/link_key.h"
#include "map/map_manager.h"
#include "map/placed_map_name.h"
#include "map/prefab_group.h"
#include "map/quill_map_editor.h"

namespace Tesk {
namespace {

struct Character {
  std::string_view name;
  std::string_view start;
  std::string_view gate;
};
constexpr Character kCharacters[] = {{"Pyrok", "Start_Pyrok", "Gate_Red"},
                                     {"Vodrin", "Start_Vodrin", "Gate_Blue"}};

std::string GroupOf(std::string_view name) {
  return PrefabGroup::GetPrefabGroupFromGameObject(name).value_or("");
}

bool IsSwitch(std::string_view name) {
  const std::string group = GroupOf(name);
  return group == "Lever" || group == "Pushover";
}

// A door or a platform; the open-pose markers share the doors' group but carry "_Active".
bool IsBlock(std::string_view name) {
  // "_Active" has seven characters. The length is tested first because size() - 7 would wrap
  // around on a shorter name and make substr throw. "Door_Red_Active" has 15 characters, so its
  // tail from index 8 matches and it is a marker, not a block.
  const std::string group = GroupOf(name);
  const bool marker = name.size() > 7 && name.substr(name.size() - 7) == "_Active";
  return (group == "Door" || group == "Platform") && !marker;
}

bool MustStandOnGrid(std::string_view name) {
  const std::string group = GroupOf(name);
  return group == "Diamonds" || group == "Gate" || group == "Start";
}

// All four edges count as inside: with x = -5 and width 10, a piece at x = 5 passes and one at
// 5.01 does not.
bool Inside(const engine::Rect& grid, engine::Vec2 p) {
  return p.x >= grid.x && p.x <= grid.x + grid.width && p.y >= grid.y && p.y <= grid.y + grid.height;
}

std::string NoStartObject(const Character& c) {
  return fmt::format("{} has no start object ({})", c.name, c.start);
}

void CheckCharacters(const std::multiset<std::string>& names, std::vector<std::string>& out) {
  for (const Character& c : kCharacters) {
    const std::size_t starts = names.count(std::string(c.start));
    if (starts == 0) out.push_back(NoStartObject(c));
    if (starts > 1) out.push_back(fmt::format("{} has {} start objects; keep one", c.name, starts));
  }
  // A second loop keeps the start warnings of both characters ahead of the gate warnings. Gates
  // are tested for absence only, so a repeated gate adds no warning.
  for (const Character& c : kCharacters)
    if (names.count(std::string(c.gate)) == 0)
      out.push_back(fmt::format("{}'s exit gate is missing ({})", c.name, c.gate));
}

void CheckLinks(const std::vector<PuzzlePiece>& pieces, const std::multiset<std::string>& names,
                std::vector<std::string>& out) {
  std::set<std::string> switchKeys, blockKeys;
  // The keys of both sides are gathered before any piece is judged, so a lever listed ahead of its
  // door still finds it.
  for (const PuzzlePiece& p : pieces) {
    if (IsSwitch(p.name)) switchKeys.emplace(LinkKeyOf(p.name));
    if (IsBlock(p.name)) blockKeys.emplace(LinkKeyOf(p.name));
  }
  std::set<std::string> reported;  // one warning per name, however often it stands on the map
  for (const PuzzlePiece& p : pieces) {
    if (!reported.insert(p.name).second) continue;
    const std::string key(LinkKeyOf(p.name));
    if (IsSwitch(p.name) && !blockKeys.contains(key))
      out.push_back(fmt::format("{} drives nothing: no door or platform of key {}", p.name, key));
    if (IsBlock(p.name) && !switchKeys.contains(key))
      out.push_back(fmt::format("{} never opens: no lever or pushover of key {}", p.name, key));
    // The marker's name begins with "Door_" for platforms too: "Platform_Red" looks for
    // "Door_Red_Active".
    if (IsBlock(p.name) && names.count("Door_" + key + "_Active") == 0)
      out.push_back(fmt::format("{} has no open-pose marker (Door_{}_Active)", p.name, key));
  }
}

// A level moves one block per key: a second door or platform of the key would never glide, since the one
// open-pose marker of the key belongs to one of them.
void CheckOneBlockPerKey(const std::vector<PuzzlePiece>& pieces, std::vector<std::string>& out) {
  // The vector keeps repeats, so two objects named "Door_Red" count as 2, while the set in the
  // message names them once.
  std::map<std::string, std::vector<std::string>> blocksByKey;
  for (const PuzzlePiece& p : pieces)
    if (IsBlock(p.name)) blocksByKey[std::string(LinkKeyOf(p.name))].push_back(p.name);
  for (const auto& [key, blocks] : blocksByKey)
    if (blocks.size() > 1)
      out.push_back(fmt::format("key {} has {} doors and platforms ({}); a level moves one block per key",
                                key, blocks.size(),
                                fmt::join(std::set<std::string>(blocks.begin(), blocks.end()), ", ")));
}

// Sliders and their mirrors pair by colour, the second part of the name.
void CheckSliderMirrors(const std::multiset<std::string>& names, std::vector<std::string>& out) {
  std::set<std::string> reported;
  for (const std::string& name : names) {
    if (GroupOf(name) != "Slider" || !reported.insert(name).second) continue;
    const std::string mirror = "SliderMirror_" + std::string(LinkKeyOf(name));
    if (names.count(mirror) == 0) out.push_back(fmt::format("{} turns nothing: no {}", name, mirror));
  }
}

}  // namespace

std::vector<std::string> CheckPuzzle(const std::vector<PuzzlePiece>& pieces, const engine::Rect& grid) {
  std::multiset<std::string> names;
  for (const PuzzlePiece& p : pieces) names.insert(p.name);
  std::vector<std::string> out;
  CheckCharacters(names, out);
  CheckLinks(pieces, names, out);
  CheckOneBlockPerKey(pieces, out);
  CheckSliderMirrors(names, out);
  // This runs per piece, not per name: two diamonds of one name outside the grid give two
  // warnings, each with its own position.
  for (const PuzzlePiece& p : pieces)
    if (MustStandOnGrid(p.name) && !Inside(grid, p.position))
      out.push_back(
          fmt::format("{} at ({:g}, {:g}) stands outside the grid", p.name, p.position.x, p.position.y));
  return out;
}

std::vector<std::string> CheckStartObjects(const std::vector<PuzzlePiece>& pieces) {
  std::vector<std::string> out;
  for (const Character& c : kCharacters)
    if (std::none_of(pieces.begin(), pieces.end(), [&c](const PuzzlePiece& p) { return p.name == c.start; }))
      out.push_back(NoStartObject(c));
  return out;
}

std::vector<PuzzlePiece> PiecesOnMap(engine::World& world) {
  std::vector<PuzzlePiece> pieces;
  // Without an editor or map manager the list stays empty, and CheckPuzzle then reports every
  // start object and gate as missing. Children waiting to be destroyed still hang under the root,
  // so they are skipped by hand.
  const QuillMapEditor* editor = QuillMapEditor::Instance(world);
  if (editor && editor->mapManager) {
    for (const engine::WorldObject* child : editor->mapManager->GetMapRoot().transform().Children())
      if (!child->IsDestroyPending())
        pieces.push_back({PlacedName(*child), engine::Vec2(child->transform().Position())});
  }
  return pieces;
}

std::vector<std::string> CheckPuzzle(engine::World& world) {
  const std::vector<PuzzlePiece> pieces = PiecesOnMap(world);
  engine::Rect area;
  if (const Grid2D* grid = Grid2D::Instance(world)) {
    // The centre is an offset from the grid's owner, and the rectangle starts at its lowest
    // corner. An owner at (2, 0) with centre (3, 4) and size 10 by 8 gives the middle (5, 4) and
    // the area {0, 0, 10, 8}.
    const Bounds b = grid->GetBounds();
    const engine::Vec3 at = grid->Owner().transform().Position() + b.center;
    area = {at.x - b.size.x / 2, at.y - b.size.y / 2, b.size.x, b.size.y};
  }
  return CheckPuzzle(pieces, area);
}

}  // namespace Tesk
