// The flag pole: the reward for reaching it and the ride down.
#include "sprites/objects/triggers/FlagPole.h"

#include "data/GameState.h"
#include "data/PictureCollectionItem.h"
#include "sprites/GameHost.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/items/Bonus400.h"
#include "sprites/objects/items/Bonus800.h"
#include "sprites/objects/items/Spawn.h"
#include "sprites/objects/triggers/Flag.h"

TFlagPole::TFlagPole(TSprite* AParent) : TImageSprite(AParent) {
    Image = FindPicture(ImageListNo::Items, "flagPole");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    // With an engine present the flag becomes its child rather than the pole's.
    TSprite* parent = Engine() != nullptr ? static_cast<TSprite*>(Engine()) : AParent;
    Flag = new TFlag(parent);
    Flag->Pole = this;
    // Starts on the pole's own spot; DoMove places it properly from the next frame.
    Flag->X = X;
    Flag->Y = Y;
}

TFlagPole::~TFlagPole() {
    // Unhooks the flag first; an engine-managed flag is killed for the engine to remove, a
    // parentless one is deleted here.
    if (Flag != nullptr) {
        Flag->Pole = nullptr;
        if (Flag->Engine() != nullptr)
            Flag->Kill();
        else if (Flag->Parent() == nullptr)
            delete Flag;
    }
}

void TFlagPole::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    X -= LevelScrollDX();
    Y -= LevelScrollDY();
    if (Flag != nullptr) {
        // The flag hangs 8 pixels left of the pole and Lowered plus 7 below its top.
        Flag->X = X - 8;
        Flag->Y = Y + Lowered + 7;
    }
    Collide();
    if (!HostLevel().FlagReached) return;
    // The flag slides one pixel a frame until 23 pixels above the pole's foot: a 150-high pole
    // stops at Lowered 127.
    if (Lowered < Height - 23) ++Lowered;
    if (HostLevel().Tavio == nullptr) return;
    // A riding hero is pinned onto the flag; otherwise it sinks one pixel a frame until its foot
    // probe touches ground.
    if (Flag != nullptr && Flag->Riding) {
        HostLevel().Tavio->X = Flag->X;
        HostLevel().Tavio->Y = Flag->Y - HostLevel().Tavio->Height;
    } else if (HostLevel().Tavio->ProbeDown() == nullptr || !HostLevel().Tavio->ProbeDown()->Touching) {
        HostLevel().Tavio->Y += 1;
    }
}

void TFlagPole::DoCollide(TSprite* Other, bool&) {
    if (HostLevel().Tavio == nullptr || Other != HostLevel().Tavio || HostLevel().FlagReached) return;
    HostLevel().FlagReached = true;
    HostLevel().Tavio->StartLeaving(TLeaveStyle::ToCastle);
    if (GameHost()) {
        GameHost()->LevelExit("");
        GameHost()->PlayMusic("flag.mid", false);
    }
    // A hero whose top is in the upper half earns 800: with Height 160, Y up to 80 below the
    // pole's top.
    if (HostLevel().Tavio->Y - Y <= Height / 2) {
        SpawnAt<TBonus800>(this, X + 10, Y + Height);
        HostGame().player.score += 800;
    } else {
        SpawnAt<TBonus400>(this, X + 10, Y + Height);
        HostGame().player.score += 400;
    }
}
