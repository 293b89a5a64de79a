// The brick base: a 16 x 16 block the hero bumps from below. It takes its look from the
// level's brick skin (or question-block skin), lifts 6 pixels and drops back when bumped,
// and once used up shows "brick_quiz_final" and stays still. Probes treat it as solid.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "sprites/engine/GameSprite.h"

class TBrick : public TGameSprite {
public:
    // The used-up picture first, then the level's brick skin.
    explicit TBrick(TSprite* AParent);

    // Animation and scroll; gone once 10 pixels past the left edge; the bump's lift; Collide.
    void DoMove(int MoveCount) override;
    // Only lets the test go on: what touches a brick reacts to it itself.
    void DoCollide(TSprite* Other, bool& Done) override;

    bool SolidForProbes() const override { return true; }
    // The hero's head hit it: a brick not yet used starts its bump, then Bump.
    void OnHeadBump() override;

    // What a bump from below does besides the lift; nothing for a plain TBrick.
    virtual void Bump() {}

    // Index 0 the underground look, 1..4 the others (in the brick or question-block row).
    void SetSkin(int32_t index);
    // The question-block row with the level's question-block skin.
    void SetImageToQuiz();
    // Used up: "brick_quiz_final", visible, still.
    void GoFinal();

    bool Bumping = false;    // the bump's lift is running
    uint32_t BumpCount = 0;  // frame of the lift, 0..11
    int32_t SkinRow = 0;     // 0 plain bricks, 1 question blocks
    int32_t SkinIndex = 0;   // last index given to SetSkin
    std::array<std::string, 11> SkinNames;
    bool FFinal = false;     // used up

protected:
    // The level's skins (0 without a host).
    static int32_t LevelBrickSkin();
    static int32_t LevelQuizSkin();
};
