// The poker.
#include "sprites/objects/enemies/EnemyPoker.h"

TEnemyPoker::TEnemyPoker(TSprite* AParent) : TEnemy1(AParent) {
    Show("poker", 0.015);
    // Pixel testing makes its collisions follow the picture's shape, not its box.
    PixelTest = true;
}
