/*
 * Builds the text of a map file and reads it back through pugixml. WriteMapXml makes the whole
 * document in memory and returns it as a string. Reading has two separate entries, each parsing
 * the text anew: ReadMapHeader for the size alone, and MapObjectList::Parse, which keeps the
 * parsed document so that Name, Position and Rotation can convert one object at a time. Failures
 * come back as an empty optional; only header and parse failures also give a reason.
 */
#include "map/map_file_format.h"

#include <climits>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "map/xml_number.h"

namespace Tesk {
namespace {

void AddText(pugi::xml_node parent, const char* name, std::string_view text) {
  // The string copy supplies the terminating zero that set_value needs and a string_view may lack;
  // pugixml keeps its own copy of the text.
  parent.append_child(name).append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

void AddVector(pugi::xml_node parent, const char* name, const std::string& x, const std::string& y,
               const std::string& z) {
  pugi::xml_node v = parent.append_child(name);
  AddText(v, "X", x);
  AddText(v, "Y", y);
  AddText(v, "Z", z);
}

// The element's "X", "Y", "Z" children as finite floats; see MapObjectList::Position.
std::optional<engine::Vec3> ReadCoordinates(pugi::xml_node vector, bool unreadableAsZero) {
  engine::Vec3 out{0, 0, 0};
  static constexpr const char* kAxes[] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    std::optional<float> value = ParseXmlFloat(vector.child(kAxes[i]).text().get());
    // INF and NaN are forms the writer can produce, but no world position or angle can hold them.
    if (value && !std::isfinite(*value)) value.reset();
    // Without unreadableAsZero the first bad axis rejects the whole vector; with it only that axis
    // becomes 0, so "abc", 1.5, 2 reads as (0, 1.5, 2).
    if (!value && !unreadableAsZero) return std::nullopt;
    out[i] = value.value_or(0.0f);
  }
  return out;
}

std::string ParseFailure(const pugi::xml_parse_result& parsed) {
  return std::string("not well-formed XML (") + parsed.description() + " at byte " +
         std::to_string(parsed.offset) + ")";
}

// The integer of `name` under `parent`, or an error naming the element.
std::optional<std::int32_t> ReadInt(pugi::xml_node parent, const char* path, const char* name,
                                    std::string& error) {
  pugi::xml_node node = parent.child(name);
  if (!node) {
    error = std::string("missing ") + path + "/" + name;
    return std::nullopt;
  }
  std::optional<std::int32_t> value = ParseXmlInt(node.text().get());
  if (!value) error = std::string(path) + "/" + name + " is not an integer: \"" + node.text().get() + "\"";
  return value;
}

}  // namespace

std::int32_t TruncateAngle(float degrees) {
  // The world reports angles in [0, 360); the guards only keep a broken value from being undefined.
  if (!std::isfinite(degrees)) return 0;
  // Both 32-bit limits are exact in a double, but INT32_MAX is not in a float, so the comparisons
  // are made in double and the cast stays in range. 359.9 becomes 359 and -0.5 becomes 0.
  const double t = std::trunc(static_cast<double>(degrees));
  if (t <= INT32_MIN) return INT32_MIN;
  if (t >= INT32_MAX) return INT32_MAX;
  return static_cast<std::int32_t>(t);
}

std::string WriteMapXml(std::string_view mapName, engine::Vec2 mapSize,
                        const std::vector<PlacedObjectRecord>& objects) {
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";

  pugi::xml_node map = doc.append_child("Map");
  pugi::xml_node info = map.append_child("MapInfo");
  AddText(info, "MapName", mapName);
  pugi::xml_node size = info.append_child("Size");
  AddText(size, "Width", FormatXmlFloat(mapSize.x));
  AddText(size, "Height", FormatXmlFloat(mapSize.y));

  pugi::xml_node gameObjects = map.append_child("GameObjects");
  for (const PlacedObjectRecord& o : objects) {
    pugi::xml_node prefab = gameObjects.append_child("Prefab");
    AddText(prefab, "Name", o.name);
    AddVector(prefab, "Pos", FormatXmlFloat(o.position.x), FormatXmlFloat(o.position.y),
              FormatXmlFloat(o.position.z));
    AddVector(prefab, "Rot", std::to_string(TruncateAngle(o.eulerAngles.x)),
              std::to_string(TruncateAngle(o.eulerAngles.y)), std::to_string(TruncateAngle(o.eulerAngles.z)));
  }

  std::ostringstream out;
  // The flag and the encoding argument decide the bytes written; the declaration above is only
  // text and must be kept in agreement with them.
  doc.save(out, "  ", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
  return std::move(out).str();
}

std::optional<MapHeaderSize> ReadMapHeader(std::string_view xml, std::string& error) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    error = ParseFailure(parsed);
    return std::nullopt;
  }
  pugi::xml_node size = doc.select_node("Map/MapInfo/Size").node();
  if (!size) {
    error = "missing Map/MapInfo/Size";
    return std::nullopt;
  }
  MapHeaderSize header;
  const std::optional<std::int32_t> width = ReadInt(size, "Map/MapInfo/Size", "Width", error);
  if (!width) return std::nullopt;
  const std::optional<std::int32_t> height = ReadInt(size, "Map/MapInfo/Size", "Height", error);
  if (!height) return std::nullopt;
  // An absent preview is fine, but a present one with a bad integer fails the whole header,
  // although the size has been read by then.
  if (pugi::xml_node preview = doc.select_node("Map/MapInfo/PreviewImage").node()) {
    if (!ReadInt(preview, "Map/MapInfo/PreviewImage", "Width", error)) return std::nullopt;
    if (!ReadInt(preview, "Map/MapInfo/PreviewImage", "Height", error)) return std::nullopt;
  }
  header.width = *width;
  header.height = *height;
  return header;
}

// The prefab nodes are handles into xml and are valid only while it lives, so both sit in one heap
// object. Moving a MapObjectList moves just the pointer and leaves the nodes valid; the moved-from
// list holds null and must not be queried.
struct MapObjectList::Document {
  pugi::xml_document xml;
  std::vector<pugi::xml_node> prefabs;
};

std::optional<MapObjectList> MapObjectList::Parse(std::string_view xml, std::string& error) {
  auto document = std::make_unique<Document>();
  const pugi::xml_parse_result parsed = document->xml.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    error = ParseFailure(parsed);
    return std::nullopt;
  }
  // A well-formed file without a Prefab gives a list of Count 0, not an error.
  for (const pugi::xpath_node& entry : document->xml.select_nodes("Map/GameObjects/Prefab"))
    document->prefabs.push_back(entry.node());
  return MapObjectList(std::move(document));
}

MapObjectList::MapObjectList(std::unique_ptr<Document> document) : _document(std::move(document)) {}
// Defaulted here because unique_ptr needs the complete Document to destroy it, and the header only
// declares that type.
MapObjectList::MapObjectList(MapObjectList&&) noexcept = default;
MapObjectList& MapObjectList::operator=(MapObjectList&&) noexcept = default;
MapObjectList::~MapObjectList() = default;

std::size_t MapObjectList::Count() const {
  return _document->prefabs.size();
}

std::string MapObjectList::Name(std::size_t index) const {
  // An index at or past Count makes at() throw std::out_of_range; Position and Rotation do the
  // same.
  return _document->prefabs.at(index).child("Name").text().get();
}

std::optional<engine::Vec3> MapObjectList::Position(std::size_t index, bool unreadableAsZero) const {
  std::optional<engine::Vec3> position =
      ReadCoordinates(_document->prefabs.at(index).child("Pos"), unreadableAsZero);
  if (!position) return position;
  for (int i = 0; i < 3; ++i) {
    // The values are finite by now, so only the distance is left to check. 100000 passes; (200000,
    // 5, 0) gives nothing, or (0, 5, 0) with unreadableAsZero.
    if (std::fabs((*position)[i]) <= kMaxMapCoordinate) continue;
    if (!unreadableAsZero) return std::nullopt;
    (*position)[i] = 0.0f;
  }
  return position;
}

std::optional<engine::Vec3> MapObjectList::Rotation(std::size_t index, bool unreadableAsZero) const {
  return ReadCoordinates(_document->prefabs.at(index).child("Rot"), unreadableAsZero);
}

}  // namespace Tesk
