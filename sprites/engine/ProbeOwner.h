// What a probe knows of the sprite that places it: the physics sprites (the hero, walking
// items) and the walking enemies own probes, and learn here when one of them is freed
// before them or when something under their feet throws them up.
#pragma once

#include <cstdint>

class TCheckSprite;

class TProbeOwner {
public:
    virtual ~TProbeOwner() = default;
    // A probe of this owner is being freed (the engine's Clear frees the probes, which are
    // made after their owner, first): the owner must forget it.
    virtual void ProbeGone(TCheckSprite* probe) = 0;
    // A sprite that bounces whoever lands on it (BounceHero) is under the owner's foot probe:
    // start rising with this speed, in the owner's own units.
    virtual void StartRising(int32_t /*speed*/) {}
};
