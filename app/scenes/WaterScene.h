// Scene 8, the passage under the water after "2-1": three waves of the water picture
// on sines, rising bubbles and the hero swimming on the front wave, until the player
// moves on.
#pragma once

#include <array>
#include <cstdint>

#include "app/scenes/Scene.h"
#include "sprites/hero/WaterWave.h"

struct TSceneContext;

class TWaterScene final : public TScene {
public:
    explicit TWaterScene(TSceneContext& ctx) : ctx_(ctx) {}
    void Start() override;
    void Frame() override;
    void End() override;

private:
    void WaterAnimation();

    TSceneContext& ctx_;
    struct WaterBubble {
        int x = 0, y = 0;  // pixels
        int speed = 1;     // 1..3
    };
    int y0_ = 0;                    // the waves' base line, pixels
    uint8_t p1_ = 0, p2_ = 0, p3_ = 0;  // wave phases, 256 steps a turn, wrapping
    std::array<WaterBubble, 65> bubbles_{};
    TWaterWave front_;  // the front wave while the sprites move; the swimming hero reads it
};
