// Scene 9, the letter shown once per game before the first level; typing "divevov" on it
// opens the quiz.
#pragma once

#include "app/scenes/Scene.h"

class TMainForm;

class TLetterScene final : public TScene {
public:
    explicit TLetterScene(TMainForm& form) : form_(form) {}
    void Frame() override;
    void Text(char32_t character) override;

private:
    TMainForm& form_;
};
