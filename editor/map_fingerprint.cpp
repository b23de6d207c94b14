#include "editor/map_fingerprint.h"

#include <cstring>
#include <string_view>

#include "editor/grid2d.h"
#include "engine/core/world.h"
#include "map/map_manager.h"
#include "map/placed_map_name.h"
#include "map/quill_map_editor.h"

namespace Tesk {
namespace {

// FNV-1a over bytes: order-sensitive, so moving two objects past each other is still a change.
class Fnv {
 public:
  // The cast to unsigned char keeps bytes above 127 from being sign-extended into the upper bits;
  // the unsigned multiplication is meant to wrap.
  void Add(std::string_view bytes) {
    for (const char c : bytes) _hash = (_hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  // Hashes the bit pattern, not the value, so 0.0 and -0.0 count as different.
  void Add(float v) {
    char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    Add(std::string_view(bytes, sizeof v));
  }
  std::uint64_t Value() const { return _hash; }

 private:
  std::uint64_t _hash = 14695981039346656037ull;
};

}  // namespace

std::uint64_t MapFingerprint(engine::World& world) {
  const QuillMapEditor* editor = QuillMapEditor::Instance(world);
  if (!editor || !editor->mapManager) return 0;
  Fnv fnv;
  for (const engine::WorldObject* child : editor->mapManager->GetMapRoot().transform().Children()) {
    if (child->IsDestroyPending()) continue;
    // By the name it was placed under, as the file holds it: diamonds and boxes rename themselves after
    // their place once they start, which is no change of the map.
    fnv.Add(PlacedName(*child));
    fnv.Add(std::string_view("\0", 1));
    const engine::Vec3 p = child->transform().Position();
    const engine::Quat q = child->transform().Rotation();
    for (const float v : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) fnv.Add(v);
  }
  if (const Grid2D* grid = Grid2D::Instance(world)) {
    const engine::Vec2 size = grid->GetGridSize();
    fnv.Add(size.x);
    fnv.Add(size.y);
  }
  return fnv.Value();
}

}  // namespace Tesk
