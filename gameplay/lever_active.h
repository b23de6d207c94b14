#pragma once
// The zone that throws its lever to active: entered from the right of the zone's centre.

#include "gameplay/lever_zone.h"

class LeverActive : public LeverZone {
 protected:
  bool EntersFromThrowingSide(float bodyX, float zoneX) const override { return bodyX > zoneX; }
  void Throw(LeverController& lever) override;
};
