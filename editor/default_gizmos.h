#pragma once
// The gizmo templates the advanced placement uses when the scene names none: a move gizmo with an X handle
// (red, to the right) and a Y handle (green, upwards), and a rotate gizmo, a square frame of four Z handles
// around the object. One gizmo unit is one world unit at a gizmo scale of 1; every handle is a thin box on
// the axis layer with a trigger collider three times as thick as it looks, so it is easy to grab.

#include <optional>
#include <string>

#include "engine/core/object_template.h"

namespace Tesk::DefaultGizmos {

/// The move gizmo, its objects on the layer named `axisLayer`; nothing (logged) when the handle components
/// are not registered (RegisterEditorComponents).
std::optional<engine::ObjectTemplate> Move(const std::string& axisLayer);
/// The rotate gizmo, its objects on the layer named `axisLayer`.
std::optional<engine::ObjectTemplate> Rotate(const std::string& axisLayer);

}  // namespace Tesk::DefaultGizmos
