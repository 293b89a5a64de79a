// The shuttle and what it pushes.
#include "sprites/objects/platforms/Pedal4.h"

#include "sprites/engine/ScrollBackground.h"
#include "sprites/engine/SuperSprite.h"

int TPedal4::Step() const {
    if (Cycle < 100) return 1;
    if (Cycle < 200) return -1;
    return 0;
}

bool TPedal4::Travel(int) {
    const int step = Step();
    X += step;
    // What the plank overlaps goes with it, except its riders: the carrying moves them,
    // and a rider must not go twice as far or be pushed into a wall.
    for (TSprite* other : overlapped_)
        if (!other->IsDead() && !IsRider(other)) other->X += step;
    overlapped_.clear();
    if (++Cycle >= 200) Cycle = 0;
    return true;
}

void TPedal4::DoCollide(TSprite* Other, bool& Done) {
    TPedal::DoCollide(Other, Done);
    if (dynamic_cast<TScrollBackground*>(Other) == nullptr && dynamic_cast<TSuperSprite*>(Other) == nullptr)
        overlapped_.push_back(Other);
    Done = false;
}
