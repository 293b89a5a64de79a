// Scene 6, the high-score table, until the player moves on to the title.
#pragma once

#include "app/scenes/Scene.h"

struct TSceneContext;

class THighScoreScene final : public TScene {
public:
    explicit THighScoreScene(TSceneContext& ctx) : ctx_(ctx) {}
    void Start() override;
    void Frame() override;

private:
    TSceneContext& ctx_;
};
