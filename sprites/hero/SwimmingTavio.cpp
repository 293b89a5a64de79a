// The swimming hero of the water scene.
#include "sprites/hero/SwimmingTavio.h"

#include "data/PictureCollectionItem.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/hero/WaterWave.h"

TSwimmingTavio::TSwimmingTavio(TSprite* AParent) : TImageSprite(AParent) {
    // Always the first portrait list: the fire hero's pictures exist there only.
    Image = FindPicture(ImageListNo::Hero, "big2_swim");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    FrameCount = Image ? Image->PatternCount() : 0;
    FrameLooped = true;
    FrameSpeed = 0.015;
}

void TSwimmingTavio::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    if (Wave == nullptr) return;
    // The wave's top, less 15; top = its height + y0 + surface height / 8.
    Y = Wave->TopAt(static_cast<int>(X) + Width / 2) - 15;
}
