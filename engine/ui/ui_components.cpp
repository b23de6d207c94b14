/*
 * Describes the interface components to the global registry: each gets a type name and a list of
 * named fields, given as member pointers. The strings are what templates refer to and may differ
 * from the member names, as "isOn" does for _isOn. Renaming a member only needs a change here,
 * while renaming a string breaks templates that use it.
 */
#include "engine/ui/ui_components.h"

#include "engine/core/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_content.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/touch_button.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_image.h"

namespace engine {

namespace {

// Fields inherited from a base class, seen as fields of the registered class.
template <class T, class B, class V>
V T::*As(V B::*member) {
  // &Text::color has the type of a pointer to a member of UiGraphic, because the field is declared
  // there. Converting it to a member of T lets it be listed beside T's own fields; the language
  // allows this conversion from base to derived.
  return static_cast<V T::*>(member);
}

}  // namespace

// Toggle and TextInput declare this function a friend, which is what lets it name their private
// members. Moving a registration into another function would need a friend declaration for that
// one too.
void RegisterUiComponents() {
  ComponentRegistry& r = ComponentRegistry::Global();
  r.Register<Canvas>("Canvas")
      .Field("referenceHeight", &Canvas::referenceHeight)
      .Field("sortingOrder", &Canvas::sortingOrder);
  r.Register<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta);
  r.Register<PanelGroup>("PanelGroup")
      .Field("alpha", &PanelGroup::alpha)
      .Field("interactable", &PanelGroup::interactable)
      .Field("blocksInput", &PanelGroup::blocksInput)
      .Field("ignoreParentGroups", &PanelGroup::ignoreParentGroups);
  r.Register<Text>("Text")
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("color", As<Text>(&UiGraphic::color))
      .Field("alignment", &Text::alignment)
      .Field("wordWrap", &Text::wordWrap)
      .Field("raycastTarget", As<Text>(&UiGraphic::raycastTarget));
  r.Register<UiImage>("UiImage")
      .Field("sprite", &UiImage::sprite)
      .Field("color", As<UiImage>(&UiGraphic::color))
      .Field("preserveAspect", &UiImage::preserveAspect)
      .Field("cornerRadius", &UiImage::cornerRadius)
      .Field("raycastTarget", As<UiImage>(&UiGraphic::raycastTarget));
  r.Register<Button>("Button")
      .Field("interactable", As<Button>(&Selectable::interactable))
      .Field("colors", As<Button>(&Selectable::colors));
  // The field is the bare member, so a value written through it skips Set: no group rule, no event
  // and no change to the graphic. A group sorts out its toggles' values in EnsureValidState when
  // it starts.
  r.Register<Toggle>("Toggle")
      .Field("isOn", &Toggle::_isOn)
      .Field("interactable", As<Toggle>(&Selectable::interactable))
      .Field("colors", As<Toggle>(&Selectable::colors));
  // Membership is not a field; toggles join through SetGroup.
  r.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
  r.Register<Slider>("Slider")
      .Field("minValue", &Slider::_min)
      .Field("maxValue", &Slider::_max)
      .Field("wholeNumbers", &Slider::_whole)
      .Field("value", &Slider::_value)
      .Field("interactable", As<Slider>(&Selectable::interactable))
      .Field("colors", As<Slider>(&Selectable::colors))
      .Field("trackColor", &Slider::trackColor)
      .Field("fillColor", &Slider::fillColor);
  // As with isOn, text written through the member pointer bypasses Apply, so it is neither cut to
  // characterLimit nor announced by onValueChanged.
  r.Register<TextInput>("TextInput")
      .Field("text", &TextInput::_text)
      .Field("characterLimit", &TextInput::characterLimit)
      .Field("contentType", &TextInput::contentType)
      .Field("placeholder", &TextInput::placeholder)
      .Field("fontSize", &TextInput::fontSize)
      .Field("textColor", &TextInput::textColor)
      .Field("interactable", As<TextInput>(&Selectable::interactable))
      .Field("colors", As<TextInput>(&Selectable::colors));
  r.Register<ScrollContent>("ScrollContent")
      .Field("horizontal", &ScrollContent::horizontal)
      .Field("vertical", &ScrollContent::vertical)
      .Field("scrollSensitivity", &ScrollContent::scrollSensitivity);
  // Only the tint is listed; the held state is worked out anew from each input frame.
  r.Register<TouchButton>("TouchButton").Field("pressedTint", &TouchButton::pressedTint);
}

}  // namespace engine
