// The boss's bullet.
#include "sprites/objects/enemies/EnemyTama.h"

TEnemyTama::TEnemyTama(TSprite* AParent) : TEnemy(AParent) { Show("Enemy-Bullet", 0.015); }

void TEnemyTama::DoMove(int MoveCount) {
    TEnemy::DoMove(MoveCount);
    // With a MoveCount of 16 it moves 3.2 pixels a frame; nothing here changes Y.
    X -= MoveCount * 0.2;
    if (X < -Width || Y > 320) Kill();
}
