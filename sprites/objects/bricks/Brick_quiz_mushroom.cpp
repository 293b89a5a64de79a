// Question blocks with a power-up.
#include "sprites/objects/bricks/Brick_quiz_mushroom.h"

TBrick_quiz_mushroom::TBrick_quiz_mushroom(TSprite* AParent) : TBrick_mushroom(AParent) { SetImageToQuiz(); }
