// The moving platform base (TPedal): picture "pedal" ("pedal2" in the levels whose traits ask
// for it), solid for every probe, ground for the hero and walkers whose body it meets, and
// a carrier for whoever stands on it. The kinds TPedal1..TPedal7 add their motion (Travel).
#pragma once

#include <vector>

#include "sprites/engine/GameSprite.h"

class TPedal : public TGameSprite {
public:
    explicit TPedal(TSprite* AParent);

    // The game-sprite step (animation, scroll), Collide (which also finds the riders), the
    // kind's own Travel, then the riders are carried by the plank's travel of the frame.
    void DoMove(int MoveCount) override;
    // The ground rule: a physics sprite (the hero, a walking item) touching the platform
    // has its foot probe marked as on the ground. The level background is ignored. A foot
    // probe meeting the plank with its owner's feet from 1 pixel above the plank's top to
    // RiderDepth below it makes the owner a rider for this frame.
    void DoCollide(TSprite* Other, bool& Done) override;

    bool SolidForProbes() const override { return true; }

    // The picture every platform of the current level shows.
    static const char* PictureName();

    // Whether `sprite` stands on this platform in the current frame (found by Collide).
    bool IsRider(const TSprite* sprite) const;
    // Whether moving `rider` by (dx, dy) pixels would take its body into a wall: a solid tile
    // of the level, or a solid sprite (a brick, another platform) other than this one, in
    // the strip of pixels the move adds. Sideways, the lowest kStepRows rows are left out:
    // a step that low is climbed by the rider's own push-out, as when walking.
    bool Blocked(const TSprite& rider, double dx, double dy) const;

    // How deep feet may be in the plank, below its top, and still stand on it: half its
    // height (6 pixels for the 12-pixel plank).
    double RiderDepth() const { return Height / 2.0; }
    static constexpr int kStepRows = 4;

protected:
    // The kind's own motion of the frame, after the step and Collide. Returns false when
    // the platform jumped rather than travelled (a lift coming back in at the other edge
    // of the screen): its riders then stay where they are.
    virtual bool Travel(int /*MoveCount*/) { return true; }

private:
    // Each rider moves sideways by dx, the plank's travel of the frame, then up or down so
    // that its feet are on the plank's (new) top; each only when the move is not blocked by
    // a wall: a blocked rider stays put and the platform slides out from under it.
    void CarryRiders(double dx);

    std::vector<TSprite*> riders_;  // this frame's riders; not owned, valid during DoMove
};
