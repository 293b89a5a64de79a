// The circling bullet.
#include "sprites/objects/enemies/EnemyTama2.h"

#include <cmath>

#include "sprites/engine/LevelGlobals.h"

TEnemyTama2::TEnemyTama2(TSprite* AParent) : TEnemy(AParent) { Show("Enemy-Bullet-circleRound", 0.012); }

void TEnemyTama2::DoMove(int MoveCount) {
    TEnemy::DoMove(MoveCount);
    CenterX -= LevelScrollDX();
    CenterY -= LevelScrollDY();
    // The angle grows 0.1 radian a frame; cubing the cosine and sine turns the circle into an
    // astroid, starting at CenterX + 50, CenterY when the angle is 0.
    const double t = OrbitCount / 10.0;
    const double c = std::cos(t), s = std::sin(t);
    X = CenterX + 50 * c * c * c;
    Y = CenterY + 50 * s * s * s;
    OrbitCount += 1;
    // 600 frames is 60 radians, about 9.5 turns of the curve.
    if (OrbitCount >= 600 || X < -Width || Y > 320) Kill();
}
