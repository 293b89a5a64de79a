// The story and key-help scenes.
#include "app/scenes/ScrollingTextScene.h"

#include "app/MainForm.h"

namespace {

constexpr int kKeyColumn = 40;      // x of the key help's keys
constexpr int kActionColumn = 120;  // x of what they do

}  // namespace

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
        if (y <= 60 || y >= 180) continue;
        const TSceneTextLine& line = lines_[i];
        if (line.action != nullptr) {
            // Key and what it does, in two columns left of the keys' picture.
            f.DrawSceneText(kKeyColumn, y, line.text, line.colour, line.size);
            f.DrawSceneText(kActionColumn, y, line.action, line.colour, line.size);
        } else {
            f.DrawSceneText(20, y, line.text, line.colour, line.size);
        }
    }
    if (ScrollCounter > wrapAfter_) ScrollCounter = 0;
    if (self_ == SceneStory) f.DrawPicture("Story", 60, 20);
    if (f.SceneTransition(20)) f.NextScene = next_;
    f.DrawBlinkingPrompt();
    f.UpdateSceneClock();
}
