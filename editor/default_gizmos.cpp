/*
 * Describes the two fallback gizmos as JSON in code and turns them into object templates through
 * the same reader that takes any JSON description. Move and Rotate choose the lengths, places and
 * colours, Handle writes one bar with its axis, collider and renderer, and Build wraps the bars in
 * a parent object.
 */
#include "editor/default_gizmos.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Tesk::DefaultGizmos {
namespace {

using Json = nlohmann::json;

// Over the map objects, their indicator boxes and the highlight box.
constexpr int kSortingOrder = 1000;
constexpr float kThickness = 0.08f;
constexpr float kGrabThickness = 3;  // collider thickness in units of the drawn thickness

enum class Along { X, Y };

// The axis is passed apart from the direction the bar is drawn in, because the rotate frame has
// bars along X and Y that all stand for axis 2, Z.
Json Handle(const std::string& name, const std::string& layer, int axis, Along along, float length,
            Json position, Json color) {
  // The collider size is multiplied by the object's scale: a horizontal bar of length 1.2 has the
  // scale (1.2, 0.08) and the collider (1, 3), so it can be grabbed over 1.2 by 0.24.
  const bool horizontal = along == Along::X;
  return {{"name", name},
          {"layer", layer},
          {"position", std::move(position)},
          {"scale", horizontal ? Json{length, kThickness, 1} : Json{kThickness, length, 1}},
          {"components",
           {{{"type", "AxisComponent"}, {"axis", axis}},
            {{"type", "BoxCollider2D"},
             {"size", horizontal ? Json{1, kGrabThickness} : Json{kGrabThickness, 1}},
             {"isTrigger", true}},
            {{"type", "BoxRenderer"},
             {"sortingOrder", kSortingOrder},
             {"material", {{"name", name}, {"color", std::move(color)}}}}}}};
}

std::optional<engine::ObjectTemplate> Build(const std::string& name, const std::string& layer,
                                            Json children) {
  const Json json = {{"layer", layer}, {"children", std::move(children)}};
  std::string error;
  std::optional<engine::ObjectTemplate> made =
      engine::ObjectTemplate::FromJson("MapEditor/" + name, name, json, error);
  // The description above is fixed; failing to read it means the handle components were never registered.
  if (!made) engine::log::Error("The built-in gizmo " + name + " cannot be made: " + error);
  return made;
}

}  // namespace

std::optional<engine::ObjectTemplate> Move(const std::string& axisLayer) {
  constexpr float kLength = 1.2f;
  // Each bar is centred at half its length, 0.6, so it runs from the gizmo's origin to 1.2.
  const Json children = {
      Handle("X", axisLayer, 0, Along::X, kLength, {kLength / 2, 0, 0}, {0.9, 0.15, 0.15, 1}),
      Handle("Y", axisLayer, 1, Along::Y, kLength, {0, kLength / 2, 0}, {0.2, 0.8, 0.2, 1})};
  return Build("MoveGizmo", axisLayer, children);
}

std::optional<engine::ObjectTemplate> Rotate(const std::string& axisLayer) {
  constexpr float kHalf = 1;
  // The extra thickness closes the corners: the top bar reaches 1.04 to each side, just as far as
  // the outer edge of a side bar centred at 1.
  constexpr float kSide = 2 * kHalf + kThickness;
  const Json blue = {0.25, 0.5, 1, 1};
  const Json children = {Handle("Top", axisLayer, 2, Along::X, kSide, {0, kHalf, 0}, blue),
                         Handle("Bottom", axisLayer, 2, Along::X, kSide, {0, -kHalf, 0}, blue),
                         Handle("Left", axisLayer, 2, Along::Y, kSide, {-kHalf, 0, 0}, blue),
                         Handle("Right", axisLayer, 2, Along::Y, kSide, {kHalf, 0, 0}, blue)};
  return Build("RotateGizmo", axisLayer, children);
}

}  // namespace Tesk::DefaultGizmos
