// Scene 1, the title: the logo fading in, then the light bar with its sparks, until the
// player starts; the letter follows on a new game, else the level.
#pragma once

#include <array>

#include "app/scenes/Scene.h"

struct TSceneContext;

// One spark of the title screen: position, speed and fading alpha.
struct TLogoSpark {
    double x = 0, y = 0;    // surface pixels
    double vx = 0, vy = 0;  // pixels per frame
    double alpha = 0;
    double alphaDecrement = 0;  // per frame
};

class TTitleScene final : public TScene {
public:
    explicit TTitleScene(TSceneContext& ctx) : ctx_(ctx) {}

    void Start() override;
    void Frame() override;

    // Scatters the sparks; start-up does it once, after the pictures are loaded.
    void InitLogoSparks();
    const std::array<TLogoSpark, 101>& Sparks() const { return sparks_; }

private:
    int TitleLogoAlpha() const;
    void MoveAndDrawSparks();

    TSceneContext& ctx_;
    std::array<TLogoSpark, 101> sparks_{};
};
