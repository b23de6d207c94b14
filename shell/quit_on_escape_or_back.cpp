/*
 * Polls the input system on every update and requests the quit when Escape goes down.
 */
#include "shell/quit_on_escape_or_back.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/application_quit.h"

void QuitOnEscapeOrBack::OnUpdate() {
  if (GetWorld().GetSystem<engine::InputSystem>().GetKeyDown(engine::KeyCode::Escape))
    engine::RequestApplicationQuit();
}
