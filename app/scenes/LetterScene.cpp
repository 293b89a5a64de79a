// The letter scene.
#include "app/scenes/LetterScene.h"

#include "app/DrawKit.h"
#include "app/GameAudio.h"
#include "app/SceneMachine.h"
#include "app/scenes/SceneContext.h"
#include "data/GameState.h"
#include "data/Settings.h"
#include "media/platform/InputStates.h"

void TLetterScene::Frame() {
    TSceneContext& ctx = ctx_;
    ctx.draw.surface.Fill(0);
    ctx.draw.DrawMenuBackground();
    ctx.draw.DrawBorder();
    // The letter is centred by halving the leftover width and height. For example, a 200-wide
    // picture on a 320-wide surface lands at x 60. A missing picture skips the draw but the frame
    // goes on.
    if (const TPictureCollectionItem* letter = ctx.draw.Image(ImageListNo::General, "Letter"))
        letter->Draw(ctx.draw.surface, (ctx.draw.surface.Width() - letter->Width()) / 2,
                     (ctx.draw.surface.Height() - letter->Height()) / 2, 0);
    // ShowLetter is cleared on moving on, and the title scene reads it to choose between letter
    // and level, so the letter appears once per game.
    if (ctx.machine.Transition(20)) {
        ctx.machine.NextScene = SceneMain;
        ctx.game.ShowLetter = false;
    }
    ctx.draw.DrawBlinkingPrompt(ctx.machine.SceneTime, "Press Space to play");
    ctx.machine.UpdateClock();
}

// The whole typed buffer must equal the word; the character passed in is not used.
void TLetterScene::Text(char32_t) {
    if (ctx_.typed == "divevov") ctx_.machine.NextScene = SceneQuiz;
}
