// The level card and game-over scene.
#include "app/scenes/CardScene.h"

#include "app/DrawKit.h"
#include "app/GameAudio.h"
#include "app/SceneMachine.h"
#include "app/scenes/SceneContext.h"
#include "data/GameState.h"
#include "data/Settings.h"
#include "media/platform/InputStates.h"

void TCardScene::Frame() {
    TSceneContext& ctx = ctx_;
    TPlayer& player = ctx.game.player;
    ctx.draw.surface.Fill(0);
    ctx.draw.DrawMenuBackground();
    // A life left means a level comes next: its name and the lives, e.g. life 3 shows "Lives left:
    // 3" and life 1 "Last life"; at 0 or below it is the game-over card with the score.
    if (player.life > 0) {
        const std::string level = "Level " + ctx.shownLevelName(player.level);
        ctx.draw.DrawText({4, 110, 80, level}, {110, 80, level, clWhite, 12});
        // What is left to play it with.
        const std::string lives = (player.life == 1 ? "Last life" : "Lives left: " + std::to_string(player.life));
        ctx.draw.DrawText({1, 110, 120, lives}, {110, 120, lives, clYellow, 10});
    } else {
        ctx.draw.DrawText({2, 100, 100, "GAME OVER"}, {100, 100, "Game Over", clRed, 12});
        const std::string score = "Final score: " + std::to_string(player.score);
        ctx.draw.DrawText({1, 100, 140, score}, {100, 140, score, clYellow, 10});
    }
    // The prompt shows in even 300-unit stretches of SceneTime and hides in odd ones, so it
    // blinks.
    if ((ctx.machine.SceneTime / 300) % 2 == 0)
        ctx.draw.DrawText({1, 110, 210, "PUSH Space Bar..."}, {80, 200, "PUSH Space Bar...", clWhite, 16});
    ctx.draw.DrawPicture("logo_GameOver", 20, 30);
    ctx.machine.UpdateClock();
    // The fade comes before the scene change; only a game over with a score the high-score table
    // accepts goes to SceneInput, and both other cases go to SceneMain.
    if (ctx.input.Has(Button(1))) {
        ctx.fadeToBlack();
        if (player.life > 0)
            ctx.machine.Change(SceneMain);
        else if (ctx.settings.HighScores.Qualifies(player.score))
            ctx.machine.Change(SceneInput);
        else
            ctx.machine.Change(SceneMain);
    }
}
