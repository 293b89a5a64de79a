// The shuttle and its riders.
#include "sprites/objects/platforms/Pedal4.h"

#include "sprites/background/ScrollBackground.h"
#include "sprites/engine/SuperSprite.h"

int TPedal4::RiderShift() const {
    if (Cycle < 100) return 1;
    if (Cycle < 200) return -1;
    return 0;
}

void TPedal4::DoMove(int MoveCount) {
    TPedal::DoMove(MoveCount);
    X += RiderShift();
    if (++Cycle >= 200) Cycle = 0;
}

void TPedal4::DoCollide(TSprite* Other, bool& Done) {
    TPedal::DoCollide(Other, Done);
    if (dynamic_cast<TScrollBackground*>(Other) == nullptr && dynamic_cast<TSuperSprite*>(Other) == nullptr)
        Other->X += RiderShift();
    Done = false;
}
