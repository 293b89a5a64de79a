// Super spring blocks.
#include "sprites/objects/bricks/Brick_Jump_Super.h"

#include "sprites/engine/LevelGlobals.h"

// Only the picture and the throw, BaseJump + 20, differ from the blue block.
TBrick_Jump_Super::TBrick_Jump_Super(TSprite* AParent) : TBrick_Jump(AParent, "Brick_Jump_Green", BaseJump + 20) {}
