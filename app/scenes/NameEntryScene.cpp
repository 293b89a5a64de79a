// The name-entry scene.
#include "app/scenes/NameEntryScene.h"

#include "app/DrawKit.h"
#include "app/GameAudio.h"
#include "app/SceneMachine.h"
#include "app/scenes/SceneContext.h"
#include "data/GameState.h"
#include "data/Settings.h"
#include "media/platform/InputStates.h"

namespace {

// "1st", "2nd", "3rd", "4th", "5th".
std::string Ordinal(int n) {
    static const char* const kSuffix[] = {"th", "st", "nd", "rd"};
    return std::to_string(n) + kSuffix[n >= 1 && n <= 3 ? n : 0];
}

}  // namespace

void TNameEntryScene::Start() { ctx_.game.player.name.clear(); }

void TNameEntryScene::Frame() {
    TSceneContext& ctx = ctx_;
    TPlayer& player = ctx.game.player;
    Surface& surface = ctx.draw.surface;
    surface.Fill(0);
    ctx.draw.DrawMenuBackground();
    ctx.draw.DrawHighScoreTable(ctx.settings.HighScores, 8, 70);
    Canvas& c = surface.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Size = 8;
    c.Font.Bold = false;
    // What the name goes into the table with: the score and the place it earns.
    const int place = ctx.settings.HighScores.Place(player.score);
    const std::string earned =
        "Score " + std::to_string(player.score) + (place > 0 ? "  -  " + Ordinal(place) + " place" : std::string());
    ctx.draw.DrawText({1, 100, 165, earned}, {100, 165, earned, clYellow, 8});
    // A caret after the name blinks twice a second.
    const std::string name = "Your Name: " + player.name + ((ctx.machine.SceneTime / 250) % 2 == 0 ? "_" : "");
    ctx.draw.DrawText({1, 100, 180, name}, {100, 180, name, clRed, 8});
    if ((ctx.machine.SceneTime / 600) % 2 == 0) {
        c.Font.Size = 10;
        c.Font.Color = clWhite;
        c.Font.Outline = true;
        c.TextOut(100, 200, "Enter Your Name...");
        c.Font.Outline = false;
    }
    surface.ReleaseCanvas();
    ctx.draw.DrawPicture("HighScore", 90, 30);
    ctx.machine.UpdateClock();
    if (ctx.input.Has(Button(2))) {
        ctx.fadeToBlack();
        ctx.settings.HighScores.Enter(player.name, player.score);
        ctx.machine.Change(SceneHighScore);
    }
}

void TNameEntryScene::Key(const KeyEvent& key) {
    std::string& name = ctx_.game.player.name;
    if (key.key == Key::Backspace || key.key == Key::Delete) {
        ctx_.audio.PlaySound("click_enter");
        if (!name.empty()) name.pop_back();
        return;
    }
    char typed = 0;
    bool upper = false;
    if (IsLetterKey(key.key)) {
        upper = key.capsLock != key.shift;
        typed = upper ? LetterOf(key.key) : static_cast<char>(LetterOf(key.key) - 'A' + 'a');
    } else if (key.key >= Key::Num0 && key.key <= Key::Num9) {
        typed = static_cast<char>('0' + (static_cast<int>(key.key) - static_cast<int>(Key::Num0)));
    } else if (key.key >= Key::Keypad0 && key.key <= Key::Keypad9) {
        typed = static_cast<char>('0' + (static_cast<int>(key.key) - static_cast<int>(Key::Keypad0)));
    }
    if (typed == 0) return;
    // The name stops where the high-score table would run it into the score column: what
    // is typed is exactly what the table shows and what "zog.ini" keeps.
    if (!ctx_.draw.NameFitsHighScoreTable(name + typed)) {
        ctx_.audio.PlaySound("bump");
        return;
    }
    name += typed;
    ctx_.audio.PlaySound(upper ? "click_KEYpress2" : "click_keypress");
}
