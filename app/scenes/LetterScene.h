// Scene 9, the letter shown once per game before the first level; typing "divevov" on it
// opens the quiz.
#pragma once

#include "app/scenes/Scene.h"

struct TSceneContext;

class TLetterScene final : public TScene {
public:
    explicit TLetterScene(TSceneContext& ctx) : ctx_(ctx) {}
    void Frame() override;
    void Text(char32_t character) override;

private:
    TSceneContext& ctx_;
};
