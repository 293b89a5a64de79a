// The flying shell a cannon fires ("Enemy-Shell-toLeft" / "Enemy-Shell-toRight"): it flies
// level at 1.6 pixels a frame; stepped on it stops and drops, shot it explodes.
#pragma once

#include <cstdint>

#include "sprites/engine/MotionStates.h"
#include "sprites/objects/enemies/Enemy.h"

class TEnemyShell : public TEnemy {
public:
    explicit TEnemyShell(TSprite* AParent);
    // Flies, drops once stepped on, and leaves past its area or 13 frames into its explosion.
    void DoMove(int MoveCount) override;
    // It stops and drops; 100 points and a pop-up. Once only.
    void OnTrample() override;
    // Killed: explodes in place ("Explosion" of the effects list) with 100 points.
    void OnHit(bool Killed) override;
    // Floor for the hero's feet, like a walker.
    bool SolidUnderfoot() const override { return true; }

    // The flying way and its picture: Left shows "Enemy-Shell-toLeft", anything else the right one.
    void SetDirection(TFacing d);

    TFacing Direction = TFacing::None;  // None: stopped
    TFallState FallState = TFallState::Level;
};
