// The level card and game-over scene.
#include "app/scenes/CardScene.h"

#include "app/MainForm.h"

void TCardScene::Frame() {
    TMainForm& f = form_;
    TPlayer& player = f.Game.player;
    f.surface.Fill(0);
    f.DrawMenuBackground();
    if (player.life > 0) {
        const std::string level = "Level " + f.ShownLevelName(player.level);
        f.DrawText({4, 110, 80, level}, {110, 80, level, clWhite, 12});
        // What is left to play it with.
        const std::string lives = (player.life == 1 ? "Last life" : "Lives left: " + std::to_string(player.life));
        f.DrawText({1, 110, 120, lives}, {110, 120, lives, clYellow, 10});
    } else {
        f.DrawText({2, 100, 100, "GAME OVER"}, {100, 100, "Game Over", clRed, 12});
        const std::string score = "Final score: " + std::to_string(player.score);
        f.DrawText({1, 100, 140, score}, {100, 140, score, clYellow, 10});
    }
    if ((f.SceneTime / 300) % 2 == 0)
        f.DrawText({1, 110, 210, "PUSH Space Bar..."}, {80, 200, "PUSH Space Bar...", clWhite, 16});
    f.DrawPicture("logo_GameOver", 20, 30);
    f.UpdateSceneClock();
    if (f.Input.Has(Button(1))) {
        f.FadeToBlack();
        if (player.life > 0)
            f.ChangeScene(SceneMain);
        else if (f.Settings.HighScores.Qualifies(player.score))
            f.ChangeScene(SceneInput);
        else
            f.ChangeScene(SceneMain);
    }
}
