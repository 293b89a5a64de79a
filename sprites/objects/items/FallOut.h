// A walking item that has fallen out through the bottom of the level can never come back:
// it is removed instead of falling for ever.
#pragma once

#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/ScrollBackground.h"
#include "sprites/engine/Sprite.h"

// True when s lies wholly below the level map's bottom edge (a screen below the screen
// without a level background).
inline bool FellOutOfLevel(const TSprite& s) {
    const TScrollBackground* bg = LevelBackground();
    const double bottom = bg != nullptr ? bg->Y + double(bg->MapHeight) * bg->TileHeight() : 480.0;
    return s.Y > bottom;
}
