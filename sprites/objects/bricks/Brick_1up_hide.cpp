// Hidden extra-life blocks.
#include "sprites/objects/bricks/Brick_1up_hide.h"

// Hidden from construction on; the inherited Bump never sets Visible itself.
TBrick_1up_hide::TBrick_1up_hide(TSprite* AParent) : TBrick_1up(AParent) { Visible = false; }
