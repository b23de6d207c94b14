#pragma once

namespace engine {

/// Registers the interface components (Canvas, RectTransform, PanelGroup, Text, UiImage, Button, Toggle,
/// ToggleGroup, Slider, TextInput, ScrollContent, TouchButton) with the component registry, so
/// templates can name them. Idempotent; call before loading templates that use them.
void RegisterUiComponents();

}  // namespace engine
