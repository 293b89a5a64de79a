// The high-score scene.
#include "app/scenes/HighScoreScene.h"

#include "app/DrawKit.h"
#include "app/GameAudio.h"
#include "app/SceneMachine.h"
#include "app/scenes/SceneContext.h"
#include "data/GameState.h"
#include "data/Settings.h"
#include "media/platform/InputStates.h"

void THighScoreScene::Start() { ctx_.audio.PlayMusic("highscore.mid", true); }

void THighScoreScene::Frame() {
    TSceneContext& ctx = ctx_;
    ctx.draw.surface.Fill(0);
    ctx.draw.DrawMenuBackground();
    ctx.draw.DrawBorder();
    ctx.draw.DrawBlinkingPrompt(ctx.machine.SceneTime);
    ctx.draw.DrawPicture("HighScore", 90, 40);
    ctx.draw.DrawHighScoreTable(ctx.settings.HighScores, 10, 70);
    // Transition(20) is the move-on test; when it reports true the only scene requested from here
    // is the title.
    if (ctx.machine.Transition(20)) ctx.machine.NextScene = SceneTitle;
    // The clock advances after the move-on test and the blinking prompt, so both read this frame's
    // SceneTime.
    ctx.machine.UpdateClock();
}
