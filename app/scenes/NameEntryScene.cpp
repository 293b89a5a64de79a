// The name-entry scene.
#include "app/scenes/NameEntryScene.h"

#include "app/MainForm.h"

void TNameEntryScene::Start() { form_.Game.player.name.clear(); }

void TNameEntryScene::Frame() {
    TMainForm& f = form_;
    TPlayer& player = f.Game.player;
    Surface& surface = f.surface;
    surface.Fill(0);
    f.DrawMenuBackground();
    f.DrawHighScoreTable(8, 70);
    Canvas& c = surface.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Size = 8;
    c.Font.Bold = false;
    const std::string name = "Your Name: " + player.name;
    f.DrawText({1, 100, 180, name}, {100, 180, name, clRed, 8});
    if ((f.SceneTime / 600) % 2 == 0) {
        c.Font.Size = 10;
        c.Font.Color = clWhite;
        c.TextOut(100, 200, "Enter Your Name...");
    }
    surface.ReleaseCanvas();
    f.DrawPicture("HighScore", 90, 30);
    f.UpdateSceneClock();
    if (f.Input.Has(Button(2))) {
        f.FadeToBlack();
        f.Settings.HighScores.Enter(player.name, player.score);
        f.ChangeScene(SceneHighScore);
    }
}

void TNameEntryScene::Key(const KeyEvent& key) {
    std::string& name = form_.Game.player.name;
    if (key.key == Key::Backspace || key.key == Key::Delete) {
        form_.PlayWave("click_enter");
        if (!name.empty()) name.pop_back();
    } else if (IsLetterKey(key.key)) {
        char letter = LetterOf(key.key);
        if (key.capsLock != key.shift) {
            name += letter;
            form_.PlayWave("click_KEYpress2");
        } else {
            name += static_cast<char>(letter - 'A' + 'a');
            form_.PlayWave("click_keypress");
        }
    }
}
