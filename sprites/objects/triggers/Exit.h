// An invisible level exit ("Obstacle", map id 6): the hero touching it leaves for the level
// at LevelIndex, a pipe exit only while Down is held.
#pragma once

#include <cstdint>
#include <string>

#include "sprites/engine/ImageSprite.h"
#include "sprites/engine/SpriteContact.h"

class TExit : public TImageSprite, public TSpriteContact {
public:
    explicit TExit(TSprite* AParent);
    // Animation, then it stays on its map cell.
    void DoMove(int MoveCount) override;

    bool IsExit() const override { return true; }
    bool ExitNeedsDown() const override { return NeedDown; }
    std::string ExitTarget() const override { return TargetLevel(); }
    // The name of the library's level at LevelIndex; "*" when there is none.
    std::string TargetLevel() const;

    uint32_t LevelIndex = 0;
    bool NeedDown = false;
};
