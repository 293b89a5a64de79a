// The animated sprite of most level objects: it follows the level's scrolling and the
// hero can stand on it, bounce off it or trample it.
#pragma once

#include "sprites/engine/AniSprite.h"
#include "sprites/engine/SpriteContact.h"

class TScrollBackground;

class TGameSprite : public TAniSprite, public TSpriteContact {
public:
    explicit TGameSprite(TSprite* AParent);

    // Animation, then X -= ScrollDX and Y -= ScrollDY of the background while FollowScroll.
    void DoMove(int MoveCount) override;
    TSpriteContact* Contact() override { return this; }
    // The hero landed on it (its foot probe, while CanTrample).
    virtual void OnTrample() {}
    // The map-object pass has positioned it.
    virtual void AfterPlace() {}

    TScrollBackground* Background = nullptr;  // the level background at construction; not owned
    bool FollowScroll = true;
    bool CanTrample = false;
    bool BounceHero = false;  // landing on it throws the hero up with JumpImpulse div 2
};
