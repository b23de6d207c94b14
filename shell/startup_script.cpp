/*
 * Sets the screen sleep timeout to never when the component is created.
 */
#include "shell/startup_script.h"

#include "engine/platform/screen_sleep.h"

void StartupScript::OnCreated() {
  engine::SetScreenSleepTimeout(engine::ScreenSleepTimeout::Never);
}
