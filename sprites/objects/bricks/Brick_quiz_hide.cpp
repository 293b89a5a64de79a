// Hidden question blocks.
#include "sprites/objects/bricks/Brick_quiz_hide.h"

TBrick_quiz_hide::TBrick_quiz_hide(TSprite* AParent) : TBrick_quiz(AParent) { Visible = false; }

void TBrick_quiz_hide::Bump() {
    // Runs before showing, so a bump on an already-used hidden block also leaves it visible.
    TBrick_quiz::Bump();
    Visible = true;
}
