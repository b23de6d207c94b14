#pragma once
// One handle of a move or rotate gizmo: the axis it drags along (or turns about), lit yellow while it is
// grabbed. A handle needs a renderer on its object and a collider on the axis layer, so that the gizmo
// hit test finds it.

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace Tesk {

class AxisComponent : public engine::Behaviour {
 public:
  enum class Axis : int32_t { X = 0, Y = 1, Z = 2 };
  /// The colour of a grabbed handle (255, 235, 4 of 255).
  static constexpr engine::Color kSelectedColor{1, 0.92156863f, 0.015686275f, 1};

  Axis axis = Axis::X;
  /// The handle's material as it was at start.
  std::shared_ptr<engine::Material> originalMaterial;

  AxisComponent() = default;

  /// Gives the renderer a copy of its material, coloured yellow.
  virtual void SelectAxis();
  /// Gives the renderer its original material again.
  virtual void DeselectAxis();

 protected:
  /// Remembers the renderer's material.
  void OnStart() override;

 private:
  bool _remembered = false;
  void RememberMaterial();
};

}  // namespace Tesk
