// The foot probe ("CheckUpDown"), a line along the bottom edge: floors include walkers,
// shells and spring blocks; the hero's foot probe also tramples what it lands on.
#pragma once

#include "sprites/engine/CheckSprite.h"

class TCheckDownSprite : public TCheckSprite {
public:
    explicit TCheckDownSprite(TSprite* AParent);
    void DoMove(int MoveCount) override;
    void DoCollide(TSprite* Other, bool& Done) override;

    bool Special = false;  // TrampleOn: the hero's foot probe calls OnTrample and bounces
    bool& TrampleOn() { return Special; }
};
