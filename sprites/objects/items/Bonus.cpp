// Score pop-ups: rise and go.
#include "sprites/objects/items/Bonus.h"

#include "sprites/engine/LevelGlobals.h"

TBonus::TBonus(TSprite* AParent) : TBonus(AParent, "Bonus100", 20) {}

TBonus::TBonus(TSprite* AParent, std::string_view picture, int32_t lifeTime) : TGameSprite(AParent), LifeTime(lifeTime) {
    if (TDXImageListEX* list = HostImageList(ImageListNo::General)) SetImage(list, picture);
    // Over the hero (2) and the shots (10): a stomp's pop-up is not hidden behind the
    // hero rising from it.
    SetZ(20);
}

void TBonus::DoMove(int MoveCount) {
    TGameSprite::DoMove(MoveCount);
    Y -= 1;
    ++Age;
    if (Age > LifeTime) Kill();
}
