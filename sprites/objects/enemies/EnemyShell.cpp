// The cannon's flying shell.
#include "sprites/objects/enemies/EnemyShell.h"

#include "sprites/engine/LevelGlobals.h"

TEnemyShell::TEnemyShell(TSprite* AParent) : TEnemy(AParent) {
    CanTrample = true;
    BounceHero = true;
    SetDirection(TFacing::Left);
}

void TEnemyShell::SetDirection(TFacing d) {
    Direction = d;
    // Any way other than Left, including None, shows the right-facing picture.
    Show(d == TFacing::Left ? "Enemy-Shell-toLeft" : "Enemy-Shell-toRight", 0.015);
}

void TEnemyShell::DoMove(int MoveCount) {
    TEnemy::DoMove(MoveCount);
    // With a MoveCount of 16, d is 1.6 pixels, used both sideways and for the drop.
    const double d = MoveCount * 0.1;
    if (Direction == TFacing::Left)
        X -= d;
    else if (Direction == TFacing::Right)
        X += d;
    // Once stepped on, its way is None, so it only falls straight down at the same rate.
    if (FallState == TFallState::Falling) Y += d;
    // The limits are screen pixels; a sliding shell (exploding after a shot) goes after FTime
    // passes 200, which is 13 frames at 16 units each.
    if (X < -Width || X > 690 || Y < 0 || Y > 320 || (FMode == emSliding && FTime > 200)) {
        Kill();
        return;
    }
    // FTime is not advanced in the frame it is removed.
    FTime += MoveCount;
}

void TEnemyShell::OnTrample() {
    // A falling or dead shell ignores further steps, so a second foot test in the same frame
    // scores nothing.
    if (FallState == TFallState::Falling || IsDead()) return;
    HostPlaySound("hit_or_kick");
    HostGame().player.score += 100;
    PopUpPlain();
    Direction = TFacing::None;
    FallState = TFallState::Falling;
}

void TEnemyShell::OnHit(bool Killed) {
    if (!Killed) return;
    HostPlaySound("hit_or_kick");
    FMode = emSliding;
    FTime = 0;
    HostGame().player.score += 100;
    PopUpPlain();
    // The explosion comes from the general list and plays once from its first frame.
    SetImage(HostImageList(ImageListNo::General), "Explosion");
    FrameLooped = false;
    FrameSpeed = 0.015;
    FramePos = 0;
}
