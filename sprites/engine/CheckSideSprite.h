// The side probes ("CheckLeftRight"), a line along the left or the right edge of their
// owner; they also report the invisible obstacle markers walkers turn at.
#pragma once

#include <cstdint>
#include <string>

#include "sprites/engine/CheckSprite.h"

enum class TProbeSide : uint8_t { Left, Right };

class TCheckSideSprite : public TCheckSprite {
public:
    TCheckSideSprite(TSprite* AParent, TProbeSide side);
    // Tests itself twice a frame, like every line probe.
    void DoMove(int MoveCount) override;
    void DoCollide(TSprite* Other, bool& Done) override;
    // The design's two classes, one for each side.
    std::string ClassName() const override {
        return Side == TProbeSide::Left ? "TCheckLeftSprite" : "TCheckRightSprite";
    }

    const TProbeSide Side;  // the owner's edge it is placed on
    bool Special = false;  // HitObstacle: touched a TObstacle; cleared only by its reader
    bool& HitObstacle() { return Special; }
};

// A side probe of a fixed side, built from its parent alone: TCheckLeftSprite and
// TCheckRightSprite are the two.
template <TProbeSide S>
class TCheckSideSpriteOn : public TCheckSideSprite {
public:
    explicit TCheckSideSpriteOn(TSprite* AParent) : TCheckSideSprite(AParent, S) {}
};

using TCheckLeftSprite = TCheckSideSpriteOn<TProbeSide::Left>;
using TCheckRightSprite = TCheckSideSpriteOn<TProbeSide::Right>;
