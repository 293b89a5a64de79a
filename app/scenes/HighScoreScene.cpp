// The high-score scene.
#include "app/scenes/HighScoreScene.h"

#include "app/MainForm.h"

void THighScoreScene::Start() { form_.PlayMusic("highscore.mid", true); }

void THighScoreScene::Frame() {
    TMainForm& f = form_;
    f.surface.Fill(0);
    f.DrawMenuBackground();
    f.DrawBorder();
    f.DrawBlinkingPrompt();
    f.DrawPicture("HighScore", 90, 40);
    f.DrawHighScoreTable(10, 70);
    if (f.SceneTransition(20)) f.NextScene = SceneTitle;
    f.UpdateSceneClock();
}
