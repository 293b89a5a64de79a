// The walking tortoise ("Tortoise" facing left, "Tortoiseb" facing right; map id 12): a
// walker that turns at the level's obstacle markers. Stepped on it withdraws into its shell
// ("Tortoise_Ontrample"), stepped on again the shell slides right, knocking out every enemy
// in its way, and a third step knocks the shell out of the level.
#pragma once

#include <cstdint>

#include "sprites/objects/enemies/Enemy1.h"

class TEnemyTortoise : public TEnemy1 {
public:
    explicit TEnemyTortoise(TSprite* AParent);
    // The walker step, then the pictures and, while walking, the turn at obstacle markers.
    void DoMove(int MoveCount) override;
    // Walking -> stopped shell -> sliding shell -> knocked away; a step within
    // TrampleCooldown frames of the last one does nothing.
    void OnTrample() override;
    // The walker's death, showing the shell.
    void OnHit(bool Killed) override;
    // A sliding shell hits every enemy it overlaps (not the boss's bullets).
    void DoCollide(TSprite* Other, bool& Done) override;

    int32_t TrampleCooldown = 0;  // frames in which a step is ignored

protected:
    bool ReactsToContacts() const override { return FMode == emSliding; }

private:
    // The pictures of its mode and facing, for itself and its side probes.
    void ChoosePictures();
    const char* ProbePicture = nullptr;  // the side probes' picture of the last choice
};
