#pragma once
// The floor of loading a map of stone blocks: what a loader written straight on pugixml and Box2D has to
// do at the least, and nothing more. It parses the text, reads each "Prefab" element's name and six
// coordinates, gives every block one box fixture on one shared static body, and casts each block's four
// neighbour rays (up, down, left, right, 1 m from its centre, nearest hit that is not the block itself),
// as the smart-sprite pass does. No world objects, no components, no templates, no events.

#include <box2d/box2d.h>

#include <cstddef>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "map/xml_number.h"

class MapLoadFloor {
 public:
  /// Loads `xml`; the result stays until the next Load or the destructor (destroying it is not timed).
  void Load(const std::string& xml) {
    _world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    b2BodyDef def;
    def.type = b2_staticBody;
    b2Body* ground = _world->CreateBody(&def);

    pugi::xml_document doc;
    doc.load_buffer(xml.data(), xml.size());
    const pugi::xpath_node_set prefabs = doc.select_nodes("Map/GameObjects/Prefab");
    _blocks.clear();
    _blocks.reserve(prefabs.size());
    _nameBytes = 0;
    for (const pugi::xpath_node& n : prefabs) {
      const pugi::xml_node prefab = n.node();
      _nameBytes += std::string_view(prefab.child("Name").text().get()).size();
      const b2Vec3 position = ReadVector(prefab.child("Pos"));
      const b2Vec3 rotation = ReadVector(prefab.child("Rot"));
      b2PolygonShape box;
      box.SetAsBox(0.5f, 0.5f, b2Vec2(position.x, position.y), rotation.z * (b2_pi / 180.0f));
      b2FixtureDef fixture;
      fixture.shape = &box;
      fixture.density = 1.0f;
      _blocks.push_back({ground->CreateFixture(&fixture), b2Vec2(position.x, position.y)});
    }

    _neighbours = 0;
    for (const Block& block : _blocks) _neighbours += static_cast<std::size_t>(NeighbourRays(block));
  }

  /// Drops the last load's world and blocks.
  void Clear() {
    _blocks.clear();
    _world.reset();
  }

  /// How many of the rays hit a neighbour, and the bytes of all names: read, so nothing is skipped.
  std::size_t Neighbours() const { return _neighbours; }
  std::size_t NameBytes() const { return _nameBytes; }

 private:
  struct Block {
    b2Fixture* fixture;
    b2Vec2 centre;
  };

  // The fixtures whose boxes meet the square the four rays span, the block's own left out. Gathering
  // them in one broad-phase query and testing each ray against them beats four tree walks. The room is
  // for a grid block's eight neighbours and their skins, with some to spare.
  struct Around : b2QueryCallback {
    static constexpr int kRoom = 16;
    const b2Fixture* own = nullptr;
    b2Fixture* found[kRoom];
    int count = 0;
    bool ReportFixture(b2Fixture* fixture) override {
      if (fixture != own && count < kRoom) found[count++] = fixture;
      return true;
    }
  };

  static b2Vec3 ReadVector(pugi::xml_node vector) {
    const auto axis = [&](const char* name) {
      return Tesk::ParseXmlFloat(vector.child(name).text().get()).value_or(0.0f);
    };
    return {axis("X"), axis("Y"), axis("Z")};
  }

  // How many of the block's four rays meet another fixture; each ray takes its nearest hit.
  int NeighbourRays(const Block& block) const {
    Around around;
    around.own = block.fixture;
    b2AABB square;
    square.lowerBound = block.centre - b2Vec2(1, 1);
    square.upperBound = block.centre + b2Vec2(1, 1);
    _world->QueryAABB(&around, square);
    static const b2Vec2 kSides[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    int hits = 0;
    for (const b2Vec2 side : kSides) {
      const b2RayCastInput ray{block.centre, block.centre + side, 1.0f};
      const b2Fixture* nearest = nullptr;
      float nearestFraction = 1.0f;
      for (int i = 0; i < around.count; ++i) {
        b2RayCastOutput hit;
        if (around.found[i]->RayCast(&hit, ray, 0) && (!nearest || hit.fraction < nearestFraction)) {
          nearest = around.found[i];
          nearestFraction = hit.fraction;
        }
      }
      hits += nearest ? 1 : 0;
    }
    return hits;
  }

  std::unique_ptr<b2World> _world;
  std::vector<Block> _blocks;
  std::size_t _neighbours = 0;
  std::size_t _nameBytes = 0;
};
