/*
 * Starts a local throw to passive, announced to the peer.
 */
#include "gameplay/lever_passive.h"

#include "gameplay/lever_controller.h"

void LeverPassive::Throw(LeverController& lever) {
  lever.DeactivateLever(true);
}
