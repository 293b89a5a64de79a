// The walker ("Enemy-toad", map id 10) and the base of every walking enemy: four probes
// of its own, falling, landing, hopping, walking and turning at walls; stepping on it
// kills it and bounces the hero.
#pragma once

#include <cstdint>

#include "sprites/engine/MotionStates.h"
#include "sprites/engine/ProbeOwner.h"
#include "sprites/objects/enemies/Enemy.h"

class TCheckUpSprite;
class TCheckDownSprite;
class TCheckSideSprite;

class TEnemy1 : public TEnemy, public TProbeOwner {
public:
    // Its picture, walking left at speed 4; the four probes are made right after it, as
    // children of the engine, so they test themselves after it moves in every pass.
    explicit TEnemy1(TSprite* AParent);
    // The probes still alive leave with it.
    ~TEnemy1() override;

    // The walker step (see the source); errors are logged and the walker tries again.
    void DoMove(int MoveCount) override;
    // Stepped on: one hit; killed by it, a walker with a flattened picture lies flat for
    // kFlatFrames before it drops.
    void OnTrample() override;
    static constexpr int32_t kFlatFrames = 15;
    // Killed: falls out of the level with 100 points and a pop-up.
    void OnHit(bool Killed) override;
    // Walkers are floor for every foot probe: they stand on one another.
    bool SolidUnderfoot() const override { return true; }
    void ProbeGone(TCheckSprite* probe) override;

    bool HopOnLanding = false;  // hops again whenever it lands
    bool PeriodicHop = false;   // hops every 101 frames
    int32_t HopTimer = 0;       // frames, for PeriodicHop
    bool FastMode = false;      // speed 12 instead of 4, and "bump" when it turns
    bool CanWalk = true;        // false: stands (horizontal speed 0)
    TCheckUpSprite* UpProbe = nullptr;  // its probes; the engine's tree owns them, null once freed
    TCheckDownSprite* DownProbe = nullptr;
    TCheckSideSprite* LeftProbe = nullptr;
    TCheckSideSprite* RightProbe = nullptr;
    bool FaceHero = false;      // turns toward the hero when it lands
    TVState VState = TVState::Ground;
    TFacing Direction = TFacing::Left;  // None: standing
    int32_t VSpeed = 0;         // whole pixels per frame
    int32_t HSpeed = 4;         // thirds of a pixel per frame
    // Frames left in which it takes no part in collisions: a walker made in place of a
    // trampled one (wings lost, a shell from a tortoise) would otherwise be stepped on by
    // the same landing, or hurt the hero who is still sinking into it.
    int32_t SpareFrames = 0;
    static constexpr int32_t kSpareFrames = 6;  // enough for a bounced hero to rise clear

protected:
    // The removal when the hero dies or leaves; the boss stays for its own ending.
    virtual bool LeavesWithHero() const { return true; }
    // Whether the step's collision test can do anything: the walker's own DoCollide does
    // nothing, so the test is skipped (a crowd of walkers would spend most of its frame on
    // it). A kind that overrides DoCollide must answer true.
    virtual bool ReactsToContacts() const { return false; }

private:
    void LieFlat();
    void Step(int MoveCount);
    void PlaceProbes();
};
