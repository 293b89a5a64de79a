// Level exits and their target.
#include "sprites/objects/triggers/Exit.h"

#include <limits>

#include "data/PictureCollectionItem.h"
#include "sprites/GameHost.h"
#include "sprites/engine/LevelGlobals.h"

TExit::TExit(TSprite* AParent) : TImageSprite(AParent), TSpriteContact(this) {
    Image = FindPicture(ImageListNo::General, "Obstacle");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    Visible = false;
}

void TExit::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    X -= LevelScrollDX();
    Y -= LevelScrollDY();
}

std::string TExit::TargetLevel() const {
    if (GameHost() == nullptr) return "*";
    // An index beyond what an int holds is beyond every library.
    const int index = LevelIndex > static_cast<uint32_t>(std::numeric_limits<int>::max()) ? -1 : static_cast<int>(LevelIndex);
    return GameHost()->LevelNameByIndex(index);
}
