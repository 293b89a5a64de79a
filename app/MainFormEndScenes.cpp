// The quiz, the underwater passage after "2-1" and the ending after "2-4".
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "app/MainForm.h"
#include "companion/Companion.h"
#include "data/Dib.h"
#include "data/GameState.h"
#include "data/Picture.h"
#include "media/Random.h"
#include "media/WholeFile.h"
#include "sprites/engine/SpriteEngine.h"

namespace {

// One quiz question with four answer texts and the number, 1 to 4, of the right one.
// SceneQuizFrame draws all four answers, and SceneQuizKey compares the pressed digit with correct.
// The true/false questions fill the two unused slots with "/", which are still drawn as answers 3
// and 4.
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

// One line of the scrolling credits: its text, colour and font size, plus an optional picture that
// scrolls with the line.
struct TCredit {
    const char* text;
    TColor colour;
    int size;
    const char* picture;  // "" for none
    // Offsets from the line's own position: SceneEndFrame draws the picture at pictureX + 20 and
    // pictureY + the line's y. For entry 2 at ScrollCounter 0 the line's y is 15 * 2 + 160 = 190,
    // so "logo_sleep" lands at (120, 130).
    int pictureX, pictureY;
};

constexpr TColor kGreen = RGB(0, 255, 0);
constexpr TColor kWhite = RGB(255, 255, 255);
constexpr TColor kYellowText = RGB(255, 255, 0);
// A run of spaces put before the detail lines so they sit to the right of their headings.
constexpr const char* kIndent = "             ";

// Builds the 23 credit lines on the first call and returns that same array on every later call.
const std::array<TCredit, 23>& Credits() {
    // The strings get a static array of their own because each TCredit keeps only a const char*
    // into them. It is declared first so it is built before the credits that point into it.
    static const std::array<std::string, 23> texts = {
        "", "", "ZOG", "",
        "Made by", std::string(kIndent) + "The ZOG team", std::string(kIndent) + "December 2026", "",
        "Drawing engine", std::string(kIndent) + "A 16-bit surface of our own", std::string(kIndent) + "on SDL2", "",
        "Story", std::string(kIndent) + "Tavio and the lanterns of the valley", "",
        "Music and pictures", std::string(kIndent) + "Composed and drawn with the ZOG tools", "",
        "Thank you for playing!", "", "", "", "",
    };
    static const std::array<TCredit, 23> credits = [] {
        std::array<TCredit, 23> c{};
        // Every line starts white, size 8 and without a picture. The lines below then override
        // only the title, the headings and the last line.
        for (size_t i = 0; i < c.size(); ++i) c[i] = {texts[i].c_str(), kWhite, 8, "", 0, 0};
        c[0].colour = c[1].colour = c[2].colour = kGreen;
        c[0].size = c[1].size = 10;
        // The title line is green and size 12. It carries "logo_sleep", 100 px to the right of and
        // 60 px above its text.
        c[2] = {texts[2].c_str(), kGreen, 12, "logo_sleep", 100, -60};
        // Entries 4, 8, 12 and 15 are the four headings ("Made by" through "Music and pictures").
        // "Thank you for playing!" at 18 stays white.
        for (size_t heading : {4u, 8u, 12u, 15u}) c[heading].colour = kYellowText;
        c[5].size = 10;  // the maker's name
        // The last, empty line carries a picture, so the picture scrolls in after all the text.
        c[22].picture = "VODodazi";
        c[22].pictureX = 95;
        c[22].pictureY = 50;
        return c;
    }();
    return credits;
}

// sin(2 pi a / 256), a 256-entry table.
double Sine(uint8_t a) {
    // The table is filled once on the first call. Because the argument is a uint8_t, a phase that
    // keeps counting past 255 wraps around the circle: 64 gives 1.0, 192 gives -1.0.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int k = 0; k < 256; ++k) t[static_cast<size_t>(k)] = std::sin(2.0 * std::numbers::pi * k / 256.0);
        return t;
    }();
    return table[a];
}

}  // namespace

// ---------------------------------------------------------------------------------
// Scene 10: the quiz

void TMainForm::SceneQuizFrame() {
    surface.Fill(0);
    DrawMenuBackground();
    // QuizID counts questions from 1. The clamp keeps an out-of-range ID inside the table: 0 shows
    // question 1, and 12 shows question 11.
    const TQuizEntry& q = kQuizTable[std::clamp(QuizID, 1, 11) - 1];
    std::string question = q.question;
    // Up to 40 characters fit on one line. A longer question shows its first 50 characters, and
    // only the rest past 50 goes to a second line at y 100. So the 49-character "Which way does
    // the walk..." still takes a single line.
    if (question.size() <= 40) {
        DrawSceneText(20, 80, question, clYellow, 8);
    } else {
        DrawSceneText(20, 80, question.substr(0, 50), clYellow, 8);
        if (question.size() > 50) DrawSceneText(20, 100, question.substr(50), clYellow, 8);
    }
    // The answers are numbered 1 to 4 at 20 px steps from y 110, matching the digit keys
    // SceneQuizKey accepts.
    for (int k = 0; k < 4; ++k)
        DrawSceneText(40, 110 + 20 * k, std::to_string(k + 1) + ". " + q.answers[static_cast<size_t>(k)], clWhite, 8);
    DrawBorder();
    DrawPicture("contest", 35, 20);
    // The status line, in the small bitmap font (the canvas font without it).
    auto StatusText = [this](int x, int y, const std::string& text) { DrawText({1, x, y, text}, {x, y, text, clWhite, 8}); };
    if (const TPictureCollectionItem* hero = Image(4, "small_rest")) hero->Draw(surface, 40, 210, 0);
    StatusText(60, 215, std::to_string(player.life));
    // This is the same TileSet frame, 2044, that DrawHUD draws beside the coin count.
    if (const TPictureCollectionItem* tiles = Image(1, "TileSet")) tiles->Draw(surface, 80, 210, 2044);
    StatusText(100, 215, std::to_string(player.coin));
    StatusText(120, 212, std::string("QuizID"));
    StatusText(160, 215, std::to_string(QuizID));
    StatusText(180, 212, std::string("Correct"));
    // Shows right answers over answers given so far. For example, 3 right and 2 wrong shows "3/5".
    StatusText(240, 215, std::to_string(QuizRight) + "/" + std::to_string(QuizRight + QuizWrong));
    // The prompt blinks: it is shown while SceneTime / 300 is even and hidden for the next 300
    // counts.
    if ((SceneTime / 300) % 2 == 0)
        DrawText({1, 110, 186, "Make a choice..."}, {80, 190, "Make a choice...", clWhite, 16});
    UpdateSceneClock();
}

void TMainForm::SceneQuizKey(const KeyEvent& key) {
    // Only the keys Num1 to Num4 count. Subtracting Num0 turns them into 1 to 4, which relies on
    // the digit keys being consecutive in Key. Any other key is ignored.
    if (key.key < Key::Num1 || key.key > Key::Num4) return;
    int answer = static_cast<int>(key.key) - static_cast<int>(Key::Num0);
    // Uses the same clamped entry that the frame draws, so the answer is checked against the
    // question on screen.
    if (answer == kQuizTable[std::clamp(QuizID, 1, 11) - 1].correct) {
        ++QuizRight;
        PlayWave("coin from brick");
        // A right answer plays a sound and adds 5 coins. A wrong one only counts.
        player.coin += 5;
    } else {
        ++QuizWrong;
    }
    // The answer to question 11 (QuizID above 10) ends the quiz and returns to the level scene.
    // Any earlier answer moves on to the next question. QuizID is not reset here.
    if (QuizID > 10)
        ChangeScene(SceneMain);
    else
        ++QuizID;
}

// ---------------------------------------------------------------------------------
// Scene 8: under the water

void TMainForm::StartSceneWater() {
    const int W = surface.Width(), H = surface.Height();
    GameRandom& r = Rng();
    // The wave baseline. For H = 240, y0 is 90, and the waves centre on y0 + H / 8 = 120.
    water_.y0 = H / 2 - H / 8;
    // p1 is the phase of the slow swell that sets the wave heights, and p2 the phase of the sine
    // along x.
    water_.p1 = 32;
    water_.p2 = 0;
    for (WaterBubble& b : water_.bubbles) {
        // Bubbles start in the lower half of the screen. The 64 px shift lets some start left of
        // the view.
        b.y = H - r.Random(H / 2);
        b.x = r.Random(W + 32) - 64;
        // The speed also sets the bubble size, 16 / speed, in WaterAnimation, so it must stay
        // above zero.
        b.speed = 1 + r.Random(3);
    }
}

void TMainForm::SceneWaterFrame() {
    surface.Fill(0);
    // A throw from the animation is only logged, so the prompt, the clock and the scene change
    // still run this frame.
    try {
        WaterAnimation();
    } catch (...) {
        companion::ErrorLog("Water");
    }
    if ((SceneTime / 600) % 2 == 0)
        DrawText({1, 110, 200, "PUSH Space Bar..."}, {80, 200, "PUSH Space Bar...", clWhite, 16});
    UpdateSceneClock();
    // When SceneTransition(2) reports true, the passage hands over to SceneGameOver, the same
    // scene LevelEndCheck picks after an ordinary level end.
    if (SceneTransition(2)) NextScene = SceneGameOver;
}

// Draws two back waves, then the sprites, then a front wave, fills the water below, and moves the
// bubbles. Each wave call advances p2 by 2 per strip. For W = 320 that is 161 strips, or +322,
// which wraps to +66, so the second back wave continues where the first stopped.
void TMainForm::WaterAnimation() {
    const int W = surface.Width(), H = surface.Height();
    const TPictureCollectionItem* water = Image(1, "Water");
    // One wave: a strip of the stretched water picture every 2 pixels, its top on a sine.
    auto wave = [&](int amplitude, uint8_t offset) {
        for (int i = 0; i <= W / 2; ++i) {
            // Strip top = round(sine * amplitude) + y0 + H / 8. With H = 240 and an amplitude of
            // 10, the tops range from 110 to 130.
            int top = static_cast<int>(std::lround(Sine(static_cast<uint8_t>(water_.p2 + offset)) * amplitude)) +
                      water_.y0 + H / 8;
            // Each strip is stretched from its top down to H / 2 + H / 8 (150 for H = 240).
            // Without the picture nothing is drawn, but the phase still advances.
            if (water) water->StretchDraw(surface, {2 * i, top, 2 * i + 3, H / 2 + H / 8}, 0);
            water_.p2 = static_cast<uint8_t>(water_.p2 + 2);
        }
    };
    water_.p3 = water_.p2;
    // The swell 64 - |p1 - 128| runs from 64 down to -64, and a negative amplitude flips the wave.
    // At p1 = 32 it is -32, and integer division by 3 gives -10.
    wave((64 - std::abs(water_.p1 - 128)) / 3, 0);
    wave((64 - std::abs(water_.p1 - 128)) / 4, 64);
    // Moving and drawing the sprites between the back and front waves puts them inside the water.
    // The Sweep after the try still removes the dead sprites if Move threw.
    try {
        SpriteEngine->Move(16);
        SpriteEngine->Draw();
    } catch (...) {
        companion::ErrorLog("Water:程序在执行SpriteEngine.Move时发生错误，见详细解释");
    }
    SpriteEngine->Sweep();
    // The front wave uses a larger swell, 128 - |p1 - 128|, from 0 to 128. At p1 = 32 that is 96 /
    // 5 = 19.
    wave((128 - std::abs(water_.p1 - 128)) / 5, 64);
    // p1 gains 4 per frame and wraps at 256, so the swell repeats every 64 frames. Setting p2 to
    // the saved start minus 4 makes the waves drift by 4 phase steps each frame.
    water_.p1 = static_cast<uint8_t>(water_.p1 + 4);
    water_.p3 = static_cast<uint8_t>(water_.p3 - 4);
    water_.p2 = water_.p3;
    // Below the front wave the water is the colour its bottom edge has.
    surface.FillRect({0, H / 2 + H / 8, W, H}, surface.Pixel(0, H / 2 + H / 8 - 2));
    // Below 16 bits per pixel the bubbles are neither drawn nor moved.
    if (surface.BitCount() <= 15) return;
    GameRandom& r = Rng();
    const TPictureCollectionItem* bubble = Image(1, "BubbleTrue");
    for (WaterBubble& b : water_.bubbles) {
        // Faster bubbles are smaller: speed 1 gives 16 px, 2 gives 8 and 3 gives 5.
        int e = 16 / b.speed;
        if (bubble) bubble->DrawAdd(surface, Bounds(b.x, b.y, e, e), 0, 128);
        // The bubble rises by 3 - speed, plus a random step. For example, speed 1 with a Random of
        // 0 moves it up 2 px.
        b.y += b.speed - r.Random(2) - 3;
        // Once the bubble is above about the middle of the screen, it starts again at the bottom
        // with a new x.
        if (b.y < H / 2 - r.Random(8)) {
            b.y = H;
            b.x = r.Random(W + 32) - 64;
        }
        b.x += r.Random(2) - b.speed + 3;
        // A bubble past the right edge comes back in from x -32.
        if (b.x > W) b.x = -32;
    }
}

// ---------------------------------------------------------------------------------
// Scene 11: the ending

void TMainForm::StartSceneEnd() {
    FrameStyle = 1;
    PlayMusic("highscore.mid", true);
    ScrollCounter = 0;
    // The previous picture is dropped before loading, so a failed load leaves none. SceneEndFrame
    // then shows the blinking "Congratulations!" instead.
    EndingPicture.reset();
    std::optional<std::vector<uint8_t>> file = ReadWholeFile("zog.bmp");
    if (!file) {
        companion::ErrorLog("file \"zog.bmp\" not found");
        return;
    }
    try {
        auto picture = std::make_unique<TPictureCollectionItem>();
        picture->SetPicture(TPicture::FromDib(TDIB::ReadBmpFile(*file)));
        // The picture is stored only after SetPicture succeeds. A decoding error leaves
        // EndingPicture empty.
        EndingPicture = std::move(picture);
    } catch (const std::exception& e) {
        companion::ErrorLog(std::string("zog.bmp: ") + e.what());
    }
}

void TMainForm::SceneEndFrame() {
    surface.Fill(0);
    DrawMenuBackground();
    // SubScene runs three stages: 0 is the princess, 1 is the ending picture, and anything above 1
    // is the credits. Each of the first two stages advances when SceneTransition(20) reports true.
    switch (SubScene) {
        case 0:
            DrawBorder();
            if (const TPictureCollectionItem* princess = Image(1, "princess"))
                princess->Draw(surface, 100, 100, ((FrameCounter / 10) & 1) ^ 1);
            DrawPicture("logo_sleep", 15, 170);
            DrawText({3, 40, 45, "I LOVE YOU"}, {40, 45, "I LOVE YOU", clYellow, 16});
            DrawText({3, 160, 100, "MY"}, {160, 100, "MY", clYellow, 16});
            DrawText({3, 160, 140, "HERO"}, {160, 140, "HERO", clYellow, 16});
            DrawBlinkingPrompt();
            UpdateSceneClock();
            if (SceneTransition(20)) SubScene = 1;
            break;
        case 1:
            if (EndingPicture)
                EndingPicture->Draw(surface, 0, 0, 0);
            else if ((SceneTime / 600) % 2 == 0)
                DrawText({4, 80, 110, "Congratulations!"}, {80, 110, "Congratulations!", clWhite, 12});
            DrawBorder();
            DrawBlinkingPrompt();
            UpdateSceneClock();
            if (SceneTransition(20)) SubScene = 2;
            break;
        default: {
            const auto& credits = Credits();
            for (size_t i = 0; i < credits.size(); ++i) {
                int y = 15 * static_cast<int>(i) - ScrollCounter / 3 + 160;
                if (y > 10 && y < 240) DrawSceneText(20, y, credits[i].text, credits[i].colour, credits[i].size);
            }
            // A second pass draws the pictures over the text. It has no y limit, so a picture
            // shows even when its own line is outside the text band.
            for (size_t i = 0; i < credits.size(); ++i) {
                if (!*credits[i].picture) continue;
                int y = 15 * static_cast<int>(i) - ScrollCounter / 3 + 160;
                try {
                    if (const TPictureCollectionItem* p = Image(1, credits[i].picture))
                        p->Draw(surface, credits[i].pictureX + 20, credits[i].pictureY + y, 0);
                } catch (...) {
                    companion::ErrorLog("当试图画Credit[i].pic.Name时发生错误");
                }
            }
            // 1296 frames scroll the credits 432 px, leaving the last line at 15 * 22 + 160 - 432
            // = 58. The scene then calls Delay(5000) and goes to the title.
            if (ScrollCounter >= 1296) {
                companion::Delay(5000);
                ChangeScene(SceneTitle);
            } else {
                ++ScrollCounter;
            }
            DrawBorder();
            break;
        }
    }
}
