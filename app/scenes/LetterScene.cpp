// The letter scene.
#include "app/scenes/LetterScene.h"

#include "app/MainForm.h"

void TLetterScene::Frame() {
    TMainForm& f = form_;
    f.surface.Fill(0);
    f.DrawMenuBackground();
    f.DrawBorder();
    if (const TPictureCollectionItem* letter = f.Image(ImageListNo::General, "Letter"))
        letter->Draw(f.surface, (f.surface.Width() - letter->Width()) / 2,
                     (f.surface.Height() - letter->Height()) / 2, 0);
    if (f.SceneTransition(20)) {
        f.NextScene = SceneMain;
        f.Game.ShowLetter = false;
    }
    f.DrawBlinkingPrompt("Press Space to play");
    f.UpdateSceneClock();
}

void TLetterScene::Text(char32_t) {
    if (form_.TypedBuffer == "divevov") form_.NextScene = SceneQuiz;
}
