#pragma once
// A stone block that picks its sprite from which of its four sides touch another stone block, so that
// walls built of single blocks look joined.
//
// The neighbour rays start at the block's centre, inside its own colliders. Each ray takes the nearest
// collider not on the block's own object (Physics2D::RaycastFrom, all four in one query), so a block never
// sees itself and a pile of blocks at one spot costs each block only its nearest hit; triggers are not hit,
// so editor footprints and the grid's placement area do not hide a neighbour.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/physics/raycast_hit2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

class Meko_SmartSprite : public engine::Behaviour {
 public:
  /// The tag every neighbour that joins up carries.
  static constexpr const char* kStoneBlockTag = "StoneBlock";
  /// Length of each neighbour ray, in metres from the block's position.
  static constexpr float kRayLength = 1.0f;

  /// A stone block touches that side (set by CastRayToNeighbour).
  bool UpN = false;
  bool DownN = false;
  bool LeftN = false;
  bool RightN = false;
  /// The block's sprite variants, each named by its open sides ("lurd", "ud", ..., "n").
  std::vector<engine::Sprite> allSpritesArr;
  /// Where the chosen sprite is shown; the sprite renderer of the block's own object when not set.
  engine::Handle<engine::SpriteRenderer> _mySpriteRenderer;
  /// The name of the sprite to use.
  std::string spriteNameGenerate = "n";
  /// The chosen sprite (empty until a variant was found).
  engine::Sprite mySprite;

  /// Clears the four flags and starts CheckAndChangeActual. Needs an active object.
  void ChangeSpriteWithNeighbourData();
  /// Casts for neighbours (awaiting CastRayToNeighbour), names the variant and shows its sprite.
  engine::Routine CheckAndChangeActual();
  /// Casts the four rays and sets the flag of each side whose first hit is a stone block.
  engine::Routine CastRayToNeighbour();

  /// The variant name for the four flags: the open sides in the order l, u, r, d; "n" when none is open.
  static std::string VariantName(bool leftN, bool upN, bool rightN, bool downN);
  /// The last sprite of `sprites` named `name`, or nullptr.
  static const engine::Sprite* FindSpriteByName(const std::vector<engine::Sprite>& sprites,
                                                const std::string& name);

 protected:
  void OnCreated() override;

 private:
  /// Whether the hit is a stone block.
  static bool IsStone(const engine::RaycastHit2D& hit);
};
