// A collision probe: a small sprite on an edge or corner of its owner that tests itself
// against the tree each frame and remembers whether, what and which tile it touched.
#pragma once

#include <cstdint>
#include <string_view>

#include "sprites/engine/ImageSprite.h"

class TProbeOwner;

class TCheckSprite : public TImageSprite {
public:
    explicit TCheckSprite(TSprite* AParent);
    ~TCheckSprite() override;

    // The animation step, then Collide once.
    void DoMove(int MoveCount) override;
    // Background, platforms and bricks are solid.
    void DoCollide(TSprite* Other, bool& Done) override;
    // A probe is nobody's contact: probes touch one another all the time.
    TSpriteContact* Contact() override { return nullptr; }
    // The background's tile test reports the cell here (-99: no solid tile).
    void SetTile(int32_t tile) override { Tile = tile; }

    // Takes the named picture of the main image list and its size; without it the probe
    // has no image and zero size, and touches nothing.
    void SetPicture(std::string_view name);

    bool Touching = false;             // something solid since the owner last placed it
    int32_t Tile = -99;                // map cell of the solid tile last touched, -99 none
    TSprite* TouchedSprite = nullptr;  // last solid sprite touched; not owned
    TProbeOwner* Owner = nullptr;      // the sprite that places it; not owned

    // A sprite is leaving the tree: no probe may keep it as its TouchedSprite.
    static void ForgetTouched(const TSprite* s);

protected:
    TCheckSprite(TSprite* AParent, std::string_view picture);
    // The base rule: a scroll background, a platform or a brick.
    static bool SolidForAll(TSprite* Other);
    void Touch(TSprite* Other) {
        Touching = true;
        TouchedSprite = Other;
    }
};
