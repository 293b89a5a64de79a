// The quiz scene and its questions.
#include "app/scenes/QuizScene.h"

#include <algorithm>
#include <array>

#include "app/DrawKit.h"
#include "app/GameAudio.h"
#include "app/SceneMachine.h"
#include "app/scenes/SceneContext.h"
#include "data/GameState.h"
#include "data/Settings.h"
#include "media/platform/InputStates.h"

namespace {

// One quiz row: the question, four answer texts, and the 1-based number of the right answer,
// compared against the 1..4 key pressed.
struct TQuizEntry {
    const char* question;
    std::array<const char*, 4> answers;
    int correct;  // 1..4
};

// Trivia about the valley and its hero; two questions have only "True" and "False".
constexpr TQuizEntry kQuizTable[11] = {
    {"What does Tavio wear on the head?", {"A crown", "A hood with a sprout", "A bucket", "Nothing"}, 2},
    {"What went dark in the castle?", {"The clocks", "The lanterns", "The ovens", "The mirrors"}, 2},
    {"Which key makes the high jump?", {"Enter", "Shift", "Escape", "Tab"}, 2},
    {"How many coins give one more life?", {"10", "50", "100", "1000"}, 3},
    {"What ends the first level of the valley?", {"A door", "A boat", "The flag pole", "A ladder"}, 3},
    {"Tavio is afraid of the water.", {"True", "False", "/", "/"}, 2},
    {"The letter was signed with a sword.", {"True", "False", "/", "/"}, 2},
    {"Where does the burning bridge lead?", {"To the mill", "To the caves", "To the lake", "To the castle"}, 4},
    {"What lives in the blocks above the road?", {"Bats", "Bread", "Coins", "Letters"}, 3},
    {"Which way does the walk after the first level go?", {"Up a tree", "Down a well", "Into a pipe", "Back home"}, 3},
    {"What does a flower in a pipe give a big hero?", {"Wings", "A map", "Fire", "A key"}, 3},
};

}  // namespace

// Only the question number restarts; QuizRight and QuizWrong are left as the game record holds
// them, so the Correct tally carries over.
void TQuizScene::Start() { ctx_.game.QuizID = 1; }

void TQuizScene::Frame() {
    TSceneContext& ctx = ctx_;
    TGame& game = ctx.game;
    Surface& surface = ctx.draw.surface;
    surface.Fill(0);
    ctx.draw.DrawMenuBackground();
    // QuizID is 1-based. Clamping to 1..11 keeps any id inside the table: 0 shows the first
    // question and 12 the last.
    const TQuizEntry& q = kQuizTable[std::clamp(game.QuizID, 1, 11) - 1];
    std::string question = q.question;
    // Questions up to 40 characters use one line. Longer ones are cut at character 50 with the
    // rest 20 pixels lower, so a question of 41 to 50 characters still stays on one line.
    if (question.size() <= 40) {
        ctx.draw.DrawSceneText(20, 80, question, clYellow, 8);
    } else {
        ctx.draw.DrawSceneText(20, 80, question.substr(0, 50), clYellow, 8);
        if (question.size() > 50) ctx.draw.DrawSceneText(20, 100, question.substr(50), clYellow, 8);
    }
    // Answers are numbered 1 to 4 to match the keys, one every 20 pixels from y 110. The
    // true/false rows show their "/" slots as answers 3 and 4.
    for (int k = 0; k < 4; ++k)
        ctx.draw.DrawSceneText(40, 110 + 20 * k, std::to_string(k + 1) + ". " + q.answers[static_cast<size_t>(k)], clWhite, 8);
    ctx.draw.DrawBorder();
    ctx.draw.DrawPicture("contest", 35, 20);
    // The status line, in the small bitmap font (the canvas font without it).
    auto StatusText = [&ctx](int x, int y, const std::string& text) { ctx.draw.DrawText({1, x, y, text}, {x, y, text, clWhite, 8}); };
    // A missing picture only skips its draw; the number beside it is still written.
    if (const TPictureCollectionItem* hero = ctx.draw.Image(ImageListNo::Hero, "small_rest")) hero->Draw(surface, 40, 210, 0);
    StatusText(60, 215, std::to_string(game.player.life));
    if (const TPictureCollectionItem* tiles = ctx.draw.Image(ImageListNo::General, "TileSet")) tiles->Draw(surface, 80, 210, 2044);
    StatusText(100, 215, std::to_string(game.player.coin));
    StatusText(120, 212, std::string("QuizID"));
    StatusText(164, 212, std::to_string(game.QuizID));  // on its label's line, a space after it
    StatusText(180, 212, std::string("Correct"));
    // The denominator counts the questions answered so far, right plus wrong.
    StatusText(240, 212, std::to_string(game.QuizRight) + "/" + std::to_string(game.QuizRight + game.QuizWrong));
    // The prompt shows in every other span of 300 on the scene clock.
    if ((ctx.machine.SceneTime / 300) % 2 == 0)
        ctx.draw.DrawText({1, 110, 186, "Make a choice..."}, {80, 190, "Make a choice...", clWhite, 16});
    ctx.machine.UpdateClock();
}

void TQuizScene::Key(const KeyEvent& key) {
    TGame& game = ctx_.game;
    // Any key outside 1..4 is ignored and does not use up the question. The answer is the key's
    // distance from Num0, so Num0..Num4 must be consecutive in the Key enum.
    if (key.key < Key::Num1 || key.key > Key::Num4) return;
    int answer = static_cast<int>(key.key) - static_cast<int>(Key::Num0);
    // The answer is checked against the same clamped row that Frame showed.
    if (answer == kQuizTable[std::clamp(game.QuizID, 1, 11) - 1].correct) {
        ++game.QuizRight;
        ctx_.audio.PlaySound("coin from brick");
        game.player.coin += 5;
    } else {
        ++game.QuizWrong;
    }
    // Answering with QuizID above 10 starts the level, otherwise the next question is shown. From
    // a start at 1, eleven answers are needed, one per table row.
    if (game.QuizID > 10)
        ctx_.machine.Change(SceneMain);
    else
        ++game.QuizID;
}
