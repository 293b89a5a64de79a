// Game sprites: animation plus the level's scroll.
#include "sprites/engine/GameSprite.h"

#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/ScrollBackground.h"

TGameSprite::TGameSprite(TSprite* AParent) : TAniSprite(AParent), TSpriteContact(this) {
    Background = LevelBackground();
}

void TGameSprite::DoMove(int MoveCount) {
    TAniSprite::DoMove(MoveCount);
    // A sprite built when no level background existed keeps a null Background and never follows
    // the scroll.
    if (FollowScroll && Background != nullptr) {
        X -= Background->ScrollDX;
        Y -= Background->ScrollDY;
    }
}
