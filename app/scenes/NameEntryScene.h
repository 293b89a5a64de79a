// Scene 7, the name entry after a game with a high score: letters, digits and Backspace
// edit the name (as long as the high-score table shows it whole), Enter enters it in the table and shows the table.
#pragma once

#include "app/scenes/Scene.h"

struct TSceneContext;

class TNameEntryScene final : public TScene {
public:
    explicit TNameEntryScene(TSceneContext& ctx) : ctx_(ctx) {}
    void Start() override;
    void Frame() override;
    void Key(const KeyEvent& key) override;

private:
    TSceneContext& ctx_;
};
