/*
 * Finds the first coordinate in a map file that the loader would stop at and puts it into words.
 * FindCoordinateFault parses the text by itself, walks the objects and returns at the first bad
 * value. DescribeCoordinateFault turns that result into one message and needs nothing else.
 */
#include "map/map_coordinate_fault.h"

#include <cmath>
#include <pugixml.hpp>

#include "map/xml_number.h"

namespace Tesk {

std::optional<CoordinateFault> FindCoordinateFault(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
  const pugi::xpath_node_set prefabs = document.select_nodes("Map/GameObjects/Prefab");
  std::size_t number = 0;
  for (const pugi::xpath_node& entry : prefabs) {
    ++number;
    const pugi::xml_node prefab = entry.node();
    for (const char* vector : {"Pos", "Rot"})
      for (const char* axis : {"X", "Y", "Z"}) {
        const pugi::xml_node node = prefab.child(vector).child(axis);
        const std::optional<float> value = node ? ParseXmlFloat(node.text().get()) : std::nullopt;
        const bool readable = value && std::isfinite(*value);
        // Only positions have a range, and the limit itself is allowed: a Pos/X of 100000 passes,
        // 100001 is a fault, and a Rot/Y of 200000 passes.
        const bool outOfRange =
            readable && vector == std::string_view("Pos") && std::abs(*value) > kLargestPosition;
        if (readable && !outOfRange) continue;
        CoordinateFault fault{
            number,       prefabs.size(), prefab.child("Name").text().get(), std::string(vector) + "/" + axis,
            std::nullopt, outOfRange};
        // Stays unset for a missing element, which is how the description tells "missing" from
        // present but empty.
        if (node) fault.text = node.text().get();
        return fault;
      }
  }
  return std::nullopt;
}

std::string DescribeCoordinateFault(const CoordinateFault& fault) {
  std::string out = "object " + std::to_string(fault.number) + " of " + std::to_string(fault.count) + " \"" +
                    fault.name + "\": " + fault.field;
  if (!fault.text) return out + " is missing";
  return out + " is \"" + *fault.text + "\"" + (fault.outOfRange ? ", out of range" : "");
}

}  // namespace Tesk
