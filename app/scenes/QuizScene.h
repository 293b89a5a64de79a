// Scene 10, the quiz: eleven questions of four answers chosen with the keys 1 to 4; each
// right answer gives five coins, and the level follows the last question.
#pragma once

#include "app/scenes/Scene.h"

struct TSceneContext;

class TQuizScene final : public TScene {
public:
    explicit TQuizScene(TSceneContext& ctx) : ctx_(ctx) {}
    void Start() override;
    void Frame() override;
    void Key(const KeyEvent& key) override;

private:
    TSceneContext& ctx_;
};
