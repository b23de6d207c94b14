/*
 * Parses the map text separately from the load and stops at the first position or rotation
 * coordinate that does not read as a finite float. FindUnreadableMapValue goes through the prefabs
 * in turn and lets FindIn complete a record that already carries the object's number, the total
 * and the name. Describe turns that record into one sentence.
 */
#include "map/unreadable_map_value.h"

#include <cmath>
#include <pugixml.hpp>
#include <vector>

#include "map/xml_number.h"

namespace Tesk {
namespace {

bool Readable(const pugi::xml_node& coordinate) {
  const std::optional<float> value = ParseXmlFloat(coordinate.text().get());
  // The parser also accepts INF and NaN, so a parsed value must still be checked for being finite.
  return value && std::isfinite(*value);
}

// The first unreadable coordinate of one "Pos" or "Rot" element, filled into `out`.
bool FindIn(pugi::xml_node vector, const char* kind, UnreadableMapValue& out) {
  out.kind = kind;
  // Returning with axis still empty is what makes Describe report the whole element as missing.
  if (!vector) return true;
  for (const char* axis : {"X", "Y", "Z"}) {
    const pugi::xml_node coordinate = vector.child(axis);
    if (coordinate && Readable(coordinate)) continue;
    out.axis = axis;
    if (coordinate) out.text = coordinate.text().get();
    return true;
  }
  return false;
}

}  // namespace

std::string UnreadableMapValue::Describe() const {
  std::string where = "object " + std::to_string(objectNumber) + " of " + std::to_string(objectCount) + " (" +
                      (objectName.empty() ? std::string("no name") : objectName) + "): its " + kind;
  if (axis.empty()) return where + " is missing";
  where += " " + axis;
  // An element that is present but empty is shown as "", because text then holds an empty string
  // and not nothing.
  return text ? where + " is \"" + *text + "\"" : where + " is missing";
}

std::optional<UnreadableMapValue> FindUnreadableMapValue(std::string_view xml) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return std::nullopt;
  const pugi::xpath_node_set prefabs = doc.select_nodes("Map/GameObjects/Prefab");
  for (std::size_t i = 0; i < prefabs.size(); ++i) {
    const pugi::xml_node prefab = prefabs[i].node();
    UnreadableMapValue found;
    found.objectNumber = i + 1;
    found.objectCount = prefabs.size();
    found.objectName = prefab.child("Name").text().get();
    // Position before rotation, X before Y before Z: the order the loader reads them in.
    if (FindIn(prefab.child("Pos"), "position", found)) return found;
    found.text.reset();
    if (FindIn(prefab.child("Rot"), "rotation", found)) return found;
  }
  return std::nullopt;
}

}  // namespace Tesk
