// The story and key-help scenes.
#include "app/scenes/ScrollingTextScene.h"

#include "app/MainForm.h"

void TScrollingTextScene::Start() {
    form_.PlayMusic("highscore.mid", true);
    ScrollCounter = 0;
}

void TScrollingTextScene::Frame() {
    TMainForm& f = form_;
    f.surface.Fill(0);
    f.DrawMenuBackground();
    f.DrawBorder();
    if (self_ == SceneHelp) f.DrawPicture("Help", 230, 40);
    ++ScrollCounter;
    for (size_t i = 0; i < lines_.size(); ++i) {
        int y = 15 * static_cast<int>(i) - ScrollCounter / 3 + 160;
        if (y > 60 && y < 180) f.DrawSceneText(20, y, lines_[i].text, lines_[i].colour, lines_[i].size);
    }
    if (ScrollCounter > wrapAfter_) ScrollCounter = 0;
    if (self_ == SceneStory) f.DrawPicture("Story", 60, 20);
    if (f.SceneTransition(20)) f.NextScene = next_;
    f.DrawBlinkingPrompt();
    f.UpdateSceneClock();
}
