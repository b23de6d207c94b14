/*
 * Starts a local throw to active, announced to the peer.
 */
#include "gameplay/lever_active.h"

#include "gameplay/lever_controller.h"

void LeverActive::Throw(LeverController& lever) {
  lever.ActivateLever(true);
}
