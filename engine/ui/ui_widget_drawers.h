#pragma once
// Internal to engine/ui: the drawers of the engine's widgets, one per file (<widget>_drawer.cpp). A new
// widget gets a drawer file, a line here and a line where the backend registers its drawers.

#include <memory>

#include "engine/ui/ui_widget_drawer.h"

namespace engine {

std::unique_ptr<UiWidgetDrawer> MakeImageDrawer();
std::unique_ptr<UiWidgetDrawer> MakeButtonDrawer();
std::unique_ptr<UiWidgetDrawer> MakeToggleDrawer();
std::unique_ptr<UiWidgetDrawer> MakeSliderDrawer();
std::unique_ptr<UiWidgetDrawer> MakeTextInputDrawer();
std::unique_ptr<UiWidgetDrawer> MakeScrollContentDrawer();
std::unique_ptr<UiWidgetDrawer> MakeTextDrawer();

}  // namespace engine
