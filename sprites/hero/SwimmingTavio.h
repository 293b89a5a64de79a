// The fire hero swimming on the surface of the water scene ("big2_swim"): a picture that
// paddles on the spot and rides the front wave up and down.
#pragma once

#include "sprites/engine/ImageSprite.h"

struct TWaterWave;

class TSwimmingTavio : public TImageSprite {
public:
    explicit TSwimmingTavio(TSprite* AParent);
    // The animation step; then its top stays 15 pixels above the wave's top under its middle,
    // so the front wave, drawn over it, covers its lower half.
    void DoMove(int MoveCount) override;

    const TWaterWave* Wave = nullptr;  // the scene's wave; not owned; no bobbing when null
};
