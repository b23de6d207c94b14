#pragma once
// Internal to engine/physics: whether Box2D takes a shape, judged by Box2D's own rules.
//
// Box2D asserts on a polygon it cannot make (b2PolygonShape::Set, its centroid and mass) and takes a
// non-finite vertex or radius without a word, which then poisons its broad phase and solver. Every
// shape is checked here before it goes to Box2D, so neither can happen. The polygon rules repeat
// Set's own steps with the same float operations: its welding of close points, its gift-wrapping hull
// (bounded, where Box2D asserts), the edge lengths it asserts on, and the area about the first hull
// vertex that its centroid and mass code assert on. Measuring the area that way matters: far from
// the origin a sliver's area in absolute coordinates is mostly rounding error. Beyond what Box2D
// asserts on, a polygon narrower than b2_linearSlop is refused too: Box2D would take it, but its contact
// solver works to that tolerance and cannot hold anything against such a sliver.

#include <box2d/box2d.h>

namespace engine {

enum class ShapeFault {
  None,
  NonFinite,   // a vertex, centre or radius is NaN or infinite
  Degenerate,  // too small or too thin: Box2D would reject it
};

/// Why b2PolygonShape::Set would refuse these points (count in 0..b2_maxPolygonVertices), or None.
ShapeFault PolygonFault(const b2Vec2* points, int count);
/// True for a rectangle (four corners, as b2PolygonShape::SetAsBox makes them) so large against the
/// rounding of its coordinates that PolygonFault must find nothing: finite corners, and its narrower side
/// at least twice b2_linearSlop and at least 1e-5 of its longer side plus its largest coordinate. False
/// says nothing; such a shape is judged by ShapeFaultOf. Judging a block's box the general way cost as
/// much as making its fixture.
bool RectangleIsSound(const b2PolygonShape& rectangle);
/// Why Box2D would refuse this finished shape as a fixture, or None. Polygons are judged by their
/// vertices as PolygonFault judges points; circles need a finite centre and a radius of at least
/// b2_linearSlop.
ShapeFault ShapeFaultOf(const b2Shape& shape);

}  // namespace engine
