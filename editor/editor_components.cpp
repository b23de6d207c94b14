/*
 * Binds the editor's component types and their settable fields to the names templates use for
 * them. RegisterEditorComponents takes the global registry, registers the footprint, grid and
 * checker types itself, then passes the same registry to one helper each for input, placement and
 * camera. Every field pairs a string with a member pointer, so renaming a C++ member leaves its
 * string as it was, and the two have to be kept in step by hand.
 */
#include "editor/editor_components.h"

#include "editor/advanced_object_placement_controller2d.h"
#include "editor/axis_component.h"
#include "editor/billboard_object.h"
#include "editor/edit_history.h"
#include "editor/edit_shortcuts.h"
#include "editor/grid2d.h"
#include "editor/input_manager.h"
#include "editor/map_editor_camera2d.h"
#include "editor/obstruction2d.h"
#include "editor/placement_obstruction2d.h"
#include "editor/simple_object_placement_controller2d.h"
#include "engine/core/component_registry.h"

namespace Tesk {
namespace {

// The registry wants members of the registered type itself; these name a base class's member as one.
template <class Derived, class V, class Base>
V Derived::*AsMemberOf(V Base::*member) {
  // Derived is given by the caller, while V and Base are deduced from the argument. The cast is
  // needed because &Derived::member has the type of the class that declares the member:
  // &InputManager::persistant is a pointer to a member of its base. It compiles only when Base is
  // an accessible, unambiguous and non-virtual base of Derived.
  return static_cast<V Derived::*>(member);
}

// Adds the two flags shared by single-instance components to a builder the caller has already
// opened. The strings keep the members' spelling, "persistant" included.
template <class T>
void SingletonFields(engine::ComponentRegistry::Builder<T>& b) {
  b.Field("destroyExtraInstances", AsMemberOf<T>(&T::destroyExtraInstances))
      .Field("persistant", AsMemberOf<T>(&T::persistant));
}

void RegisterInput(engine::ComponentRegistry& r) {
  using IM = InputManager;
  // The builder is kept in a variable so that SingletonFields can add the inherited flags to the
  // same registration before the input's own fields follow.
  auto input = r.Register<IM>("InputManager");
  SingletonFields(input);
  input.Field("selectObject", &IM::selectObject)
      .Field("rotateCamera", &IM::rotateCamera)
      .Field("panCamera", &IM::panCamera)
      .Field("viewMode", &IM::viewMode)
      .Field("editMode", &IM::editMode)
      .Field("deleteMode", &IM::deleteMode)
      .Field("moveMode", &IM::moveMode)
      .Field("rotateMode", &IM::rotateMode)
      .Field("rotateLeft", &IM::rotateLeft)
      .Field("rotateRight", &IM::rotateRight)
      .Field("rotateUp", &IM::rotateUp)
      .Field("rotateDown", &IM::rotateDown)
      .Field("settingsMenuToggle", &IM::settingsMenuToggle)
      .Field("focusOnObject", &IM::focusOnObject);
}

void RegisterPlacement(engine::ComponentRegistry& r) {
  using Simple = SimpleObjectPlacementController2D;
  // Only maxRayLength comes from the base controller and needs AsMemberOf; defaultZPlane is
  // declared by the 2D class, so its pointer already has the right type. The advanced controller
  // below follows the same split.
  r.Register<Simple>("SimpleObjectPlacementController2D")
      .Field("maxRayLength", AsMemberOf<Simple>(&SimpleObjectPlacementController::maxRayLength))
      .Field("defaultZPlane", &Simple::defaultZPlane);
  using Advanced = AdvancedObjectPlacementController2D;
  using AdvancedBase = AdvancedObjectPlacementController;
  r.Register<Advanced>("AdvancedObjectPlacementController2D")
      .Field("maxRayLength", AsMemberOf<Advanced>(&AdvancedBase::maxRayLength))
      .Field("axisGizmoScale", AsMemberOf<Advanced>(&AdvancedBase::axisGizmoScale))
      .Field("rotateSpeed", AsMemberOf<Advanced>(&AdvancedBase::rotateSpeed))
      .Field("moveGizmoPrefab", AsMemberOf<Advanced>(&AdvancedBase::moveGizmoPrefab))
      .Field("rotateGizmoPrefab", AsMemberOf<Advanced>(&AdvancedBase::rotateGizmoPrefab))
      .Field("defaultZPlane", &Advanced::defaultZPlane);
  r.Register<AxisComponent>("AxisComponent").Field("axis", &AxisComponent::axis);
  r.Register<BillboardObject>("BillboardObject")
      .Field("onlyShowInEditMode", &BillboardObject::onlyShowInEditMode);
  // The history and its shortcuts expose no fields: a template can name them but has nothing to
  // set on them.
  r.Register<EditHistory>("EditHistory");
  r.Register<EditShortcuts>("EditShortcuts");
}

void RegisterCamera(engine::ComponentRegistry& r) {
  using Cam = MapEditorCamera2D;
  auto camera = r.Register<Cam>("MapEditorCamera2D");
  SingletonFields(camera);
  camera.Field("useGridSizeForBounds", &Cam::useGridSizeForBounds)
      .Field("zoomStepFactor", &Cam::zoomStepFactor)
      .Field("minZoomLevel", &Cam::minZoomLevel)
      .Field("focusTargetDistance", &Cam::focusTargetDistance);
}

}  // namespace

// Nothing here remembers an earlier call; a repeated one registers the same names again and relies
// on the registry to accept that.
void RegisterEditorComponents() {
  auto& r = engine::ComponentRegistry::Global();
  r.Register<Obstruction2D>("Obstruction2D")
      .Field("sizeX", &Obstruction2D::sizeX)
      .Field("sizeY", &Obstruction2D::sizeY)
      .Field("snapToGrid", &Obstruction2D::snapToGrid)
      .Field("allowOverlappingObstructions", &Obstruction2D::allowOverlappingObstructions)
      .Field("doNotDisturbOtherObstructions", &Obstruction2D::doNotDisturbOtherObstructions)
      .Field("rotationSnap", &Obstruction2D::rotationSnap)
      .Field("snapAngle", &Obstruction2D::snapAngle);
  // The single-instance flags live in the base; the registry wants members of Grid2D itself.
  r.Register<Grid2D>("Grid2D")
      .Field("destroyExtraInstances", static_cast<bool Grid2D::*>(&Grid2D::destroyExtraInstances))
      .Field("persistant", static_cast<bool Grid2D::*>(&Grid2D::persistant));
  r.Register<PlacementObstruction2D>("PlacementObstruction2D")
      .Field("allowClipping", &PlacementObstruction2D::allowClipping);
  RegisterInput(r);
  RegisterPlacement(r);
  RegisterCamera(r);
}

}  // namespace Tesk
