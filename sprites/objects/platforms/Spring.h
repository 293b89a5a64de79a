// The spring (map id 4, picture "Spring": 16 x 32, four patterns from slack to pressed
// flat). Sprites stand on its plate like on a platform; its sides are no wall. A hero who drops onto its plate loads
// it: the spring is pressed for a few frames, carrying the hero down with its plate and
// holding it there (no walking off), then throws it up with JumpImpulse div 2 +
// JumpImpulse, higher with the high-jump button held.
#pragma once

#include <cstdint>

#include "sprites/engine/ImageSprite.h"

class TSuperSprite;
class TTavioSprite;

class TSpring : public TImageSprite {
public:
    explicit TSpring(TSprite* AParent);
    // A hero still held by a loaded spring gets its controls back.
    ~TSpring() override;

    // Animation, the scroll, Age, Collide; then the press and the throw of a loaded spring.
    void DoMove(int MoveCount) override;
    // The ground rule of the platforms for feet at the plate; and a falling hero landing on
    // the plate loads it.
    void DoCollide(TSprite* Other, bool& Done) override;

    // Pixels the plate has gone down at a pattern of "Spring" (0 slack .. 3 flat).
    static int PlateDrop(int pattern);

    // A hero is on the plate while its feet are at most this far from it.
    static constexpr int kCatchDepth = 4;
    // Frames after it was made or last fired before the spring can be loaded again.
    static constexpr int32_t kRearmAge = 10;
    // Patterns per MoveCount unit while pressed: two frames a pattern, so the throw comes
    // eight frames after the load (the animation stops once it has run past the last one).
    static constexpr double kPressSpeed = 1.0 / 32;

    bool Loaded = false;
    int32_t Age = 0;  // frames since made or last fired, up to 100

private:
    // The hero whose feet are on the plate: standing or falling, feet within kCatchDepth of it.
    bool OnPlate(const TTavioSprite& hero) const;
    void Release(bool throwHero);
    // A physics sprite not rising, its feet within kCatchDepth of the plate.
    bool OnPlateZone(const TSuperSprite& rider) const;

    TTavioSprite* held_ = nullptr;  // the hero held while pressed; not owned
};
