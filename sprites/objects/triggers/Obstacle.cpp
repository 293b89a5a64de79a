// Obstacle markers.
#include "sprites/objects/triggers/Obstacle.h"

#include "data/PictureCollectionItem.h"
#include "sprites/engine/LevelGlobals.h"

TObstacle::TObstacle(TSprite* AParent) : TImageSprite(AParent) {
    // The picture gives only the marker's size; it is never drawn.
    Image = FindPicture(ImageListNo::General, "Obstacle");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    Visible = false;
}

void TObstacle::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    // Keeps to its map cell as the level scrolls, so probes and walkers meet it where the map put
    // it.
    X -= LevelScrollDX();
    Y -= LevelScrollDY();
}
