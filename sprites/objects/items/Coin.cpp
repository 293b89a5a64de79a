// Level coins.
#include "sprites/objects/items/Coin.h"

#include "sprites/GameHost.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/background/LevelSkinSet.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/bricks/Brick.h"
#include "sprites/objects/bricks/BrickChip.h"
#include "sprites/objects/items/CoinAward.h"

TCoin::TCoin(TSprite* AParent) : TGameSprite(AParent) {
    const char* picture = "coin";
    // Without a game host, the default "coin" picture stays.
    if (GameHost() != nullptr) {
        // Skin 0 keeps "coin" and 1 picks "coin2"; any other value shows an error box and falls
        // back to "coin".
        const uint8_t skin = GameHost()->Skins().Coin_Skin;
        if (skin == 1)
            picture = "coin2";
        else if (skin != 0)
            GameHost()->MessageBox("LevelSkinSet.Coin_Skin error");
    }
    if (TDXImageListEX* list = HostImageList(ImageListNo::Items)) SetImage(list, picture);
}

void TCoin::DoMove(int MoveCount) {
    TGameSprite::DoMove(MoveCount);
    Collide();
}

// Only the hero, a TBrick or a TBrickChip collect it; every other sprite passes through.
void TCoin::DoCollide(TSprite* Other, bool& Done) {
    Done = false;
    // Already taken this frame (the hero and a block at once): paid only the first time.
    if (IsDead()) return;
    const bool hero = HostLevel().Tavio != nullptr && Other == HostLevel().Tavio;
    if (!hero && dynamic_cast<TBrick*>(Other) == nullptr && dynamic_cast<TBrickChip*>(Other) == nullptr) return;
    // Killing before paying makes a second contact in the same frame stop at the IsDead test, so
    // the coin pays once. A life from its hundredth coin comes without the "1up" sound.
    Kill();
    AwardCoin(false);
}
