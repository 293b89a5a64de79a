// Scene 5, the card between levels: the next level's name, or "GAME OVER" when no life
// is left; Space goes on to the level, or to the name entry for a high score.
#pragma once

#include "app/scenes/Scene.h"

struct TSceneContext;

class TCardScene final : public TScene {
public:
    explicit TCardScene(TSceneContext& ctx) : ctx_(ctx) {}
    void Frame() override;

private:
    TSceneContext& ctx_;
};
