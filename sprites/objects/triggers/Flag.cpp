// The flag: the top reward and the ride.
#include "sprites/objects/triggers/Flag.h"

#include "data/GameState.h"
#include "data/PictureCollectionItem.h"
#include "sprites/GameHost.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/items/Bonus2000.h"
#include "sprites/objects/items/Spawn.h"
#include "sprites/objects/triggers/FlagPole.h"

TFlag::TFlag(TSprite* AParent) : TImageSprite(AParent) {
    Image = FindPicture(ImageListNo::Items, "flag");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    // FlagReached is shared with the pole, so whichever the hero touches first ends the level, and
    // only once.
    HostLevel().FlagReached = false;
}

TFlag::~TFlag() {
    // Clears the pole's back-pointer so the pole never reaches a freed flag.
    if (Pole != nullptr) Pole->Flag = nullptr;
}

void TFlag::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    // Collide runs each frame so the hero's touch is noticed.
    Collide();
}

void TFlag::DoCollide(TSprite* Other, bool&) {
    // Only the level's own hero counts, and only the first touch of flag or pole.
    if (HostLevel().Tavio == nullptr || Other != HostLevel().Tavio || HostLevel().FlagReached) return;
    HostLevel().FlagReached = true;
    // Riding makes the pole carry the hero down with the flag.
    Riding = true;
    HostLevel().Tavio->StartLeaving(TLeaveStyle::ToCastle);
    if (GameHost()) {
        GameHost()->LevelExit("");
        GameHost()->PlayMusic("flag.mid", false);
    }
    // The bonus appears at the pole's foot, 10 pixels right of its left edge.
    if (Pole != nullptr) SpawnAt<TBonus2000>(this, Pole->X + 10, Pole->Y + Pole->Height);
    HostGame().player.score += 2000;
}
