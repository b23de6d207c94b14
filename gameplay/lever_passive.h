#pragma once
// The zone that throws its lever back to passive: entered from the left of the zone's centre.

#include "gameplay/lever_zone.h"

class LeverPassive : public LeverZone {
 protected:
  bool EntersFromThrowingSide(float bodyX, float zoneX) const override { return bodyX < zoneX; }
  void Throw(LeverController& lever) override;
};
