#pragma once
// A straight line between two points, its width and colour running from start to end.

#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  static constexpr int kPositionCount = 2;

  Vec3 startPoint{0, 0, 0};
  Vec3 endPoint{1, 0, 0};
  /// Widths in world units.
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  /// Points are world positions; otherwise they are local to the object's transform.
  bool useWorldSpace = true;

  LineRenderer() = default;

  /// `index` 0 is the start point, 1 the end point; other indices are ignored (logged).
  void SetPosition(int index, Vec3 point);
  Vec3 GetPosition(int index) const;
  int PositionCount() const { return kPositionCount; }

  void Render(RenderContext& context) const override;
};

}  // namespace engine
