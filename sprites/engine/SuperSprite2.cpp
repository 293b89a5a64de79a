// Ballistic flyers.
#include "sprites/engine/SuperSprite2.h"

#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/AirPhysics.h"

// TSuperSprite is skipped entirely, so there are no probes, push-out or walls; AirStep advances
// the arc before StepBySpeeds applies it.
void TSuperSprite2::DoMove(int MoveCount) {
    TGameSprite::DoMove(MoveCount);
    AirStep(VState, VSpeed);  // it never stands
    StepBySpeeds(*this);
}
