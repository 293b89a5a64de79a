// The fish.
#include "sprites/objects/enemies/EnemyFish.h"

TEnemyFish::TEnemyFish(TSprite* AParent) : TEnemy(AParent) { Show("Enemy-Fish", 0.015); }

void TEnemyFish::DoMove(int MoveCount) {
    TEnemy::DoMove(MoveCount);
    // FTime counts MoveCount units in every mode, and only the stunned branch reads it.
    FTime += MoveCount;
    if (FMode == emNormal) {
        X -= 0.5;
        if (X < -Width) Kill();
    } else if (FMode == emStunned) {
        // With a MoveCount of 16 it drifts 2.4 pixels a frame, and FTime passes 200 after 13
        // frames (208).
        X -= MoveCount * 0.15;
        if (FTime > 200) Kill();
    }
}

void TEnemyFish::OnHit(bool Killed) {
    // Only a killing hit matters; a hit it survives does nothing here.
    if (Killed) Explode();
}
