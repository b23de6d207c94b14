#pragma once
// Checks that a map can be played as a puzzle, shown as warnings when it is saved. Unlike the validity
// check (every object where its footprint allows), none of them stops a save: a level in the making is
// often unfinished on purpose.
//
// The rules read the object names (see content/CATALOGUE.md): exactly one start object per character
// ("Start_Pyrok", "Start_Vodrin"); both exit gates ("Gate_Red", "Gate_Blue"); every switch ("Lever_<key>",
// "Pushover_<key>") has a block of its link key ("Door_<key>" or "Platform_<key>"), every block a switch,
// and every block its open-pose marker "Door_<key>_Active"; one block per link key; every slider its mirror
// of the same colour ("Slider_Red", "SliderMirror_Red"); no diamond, gate or start object stands outside
// the grid.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {
class World;
}

namespace Tesk {

/// A placed object as the checks see it.
struct PuzzlePiece {
  std::string name;
  engine::Vec2 position{0, 0};
};

/// The warnings for `pieces` on a grid covering `grid` (world units), in rule order; empty when the map
/// passes every check.
std::vector<std::string> CheckPuzzle(const std::vector<PuzzlePiece>& pieces, const engine::Rect& grid);

/// The same for the objects under the world's map root, on the world's grid (an empty grid area when
/// the world has no grid).
std::vector<std::string> CheckPuzzle(engine::World& world);

/// The warnings of the characters that have no start object, with the texts CheckPuzzle gives them:
/// without both, the map cannot be played at all.
std::vector<std::string> CheckStartObjects(const std::vector<PuzzlePiece>& pieces);
/// The objects under the world's map root as the checks see them.
std::vector<PuzzlePiece> PiecesOnMap(engine::World& world);

}  // namespace Tesk
