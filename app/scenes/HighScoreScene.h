// Scene 6, the high-score table, until the player moves on to the title.
#pragma once

#include "app/scenes/Scene.h"

class TMainForm;

class THighScoreScene final : public TScene {
public:
    explicit THighScoreScene(TMainForm& form) : form_(form) {}
    void Start() override;
    void Frame() override;

private:
    TMainForm& form_;
};
