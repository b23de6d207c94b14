/*
 * Binds the names used in templates to component types and their member pointers. For the three
 * renderers the type's own fields go on first, then RendererFields adds sorting and material to
 * the same builder.
 */
#include "engine/render/render_components.h"

#include "engine/core/component_registry.h"
#include "engine/render/animator.h"
#include "engine/render/box_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/clip_player.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// Every renderer's shared fields, registered on the concrete type.
template <class T>
void RendererFields(ComponentRegistry::Builder<T>& b, std::shared_ptr<Material> T::*material) {
  // The sorting members are declared in Renderer, so &T::sortingLayer has type int Renderer::*,
  // not int T::*; naming int leaves only a base-to-derived pointer conversion.
  b.template Field<int>("sortingLayer", &T::sortingLayer)
      .template Field<int>("sortingOrder", &T::sortingOrder)
      .Field("material", material);
}

}  // namespace

void RegisterRenderComponents() {
  ComponentRegistry& r = ComponentRegistry::Global();
  r.Register<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor);

  auto sprite = r.Register<SpriteRenderer>("SpriteRenderer");
  sprite.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
  // _material is protected, and this function is the friend that may name it, so the pointer is
  // formed here and passed in. The explicit template argument is needed because the pointer's own
  // class is Renderer, which would clash with the builder's type in deduction.
  RendererFields<SpriteRenderer>(sprite, &SpriteRenderer::_material);

  auto box = r.Register<BoxRenderer>("BoxRenderer");
  RendererFields<BoxRenderer>(box, &BoxRenderer::_material);

  auto line = r.Register<LineRenderer>("LineRenderer");
  line.Field("startPoint", &LineRenderer::startPoint)
      .Field("endPoint", &LineRenderer::endPoint)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace);
  RendererFields<LineRenderer>(line, &LineRenderer::_material);

  r.Register<Animator>("Animator")
      .Field("parameters", &Animator::parameters)
      .Field("states", &Animator::states)
      .Field("unscaledTime", &Animator::unscaledTime);

  // Only the setup is registered; the playing index and time are left out.
  r.Register<ClipPlayer>("ClipPlayer")
      .Field("clips", &ClipPlayer::clips)
      .Field("defaultClip", &ClipPlayer::defaultClip)
      .Field("unscaledTime", &ClipPlayer::unscaledTime);
}

}  // namespace engine
