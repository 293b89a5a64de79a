// The ending scene and its credits.
#include "app/scenes/EndingScene.h"

#include <array>
#include <string>

#include "app/DrawKit.h"
#include "app/GameAudio.h"
#include "app/SceneMachine.h"
#include "app/scenes/SceneContext.h"
#include "data/GameState.h"
#include "data/Settings.h"
#include "media/platform/InputStates.h"
#include "companion/Companion.h"
#include "data/Dib.h"
#include "data/Picture.h"
#include "data/PictureCollectionItem.h"
#include "media/util/WholeFile.h"

namespace {

// One row of the scrolling credits; each row sits 15 pixels below the one before, and a named
// picture is drawn at its offset from the row's position.
struct TCredit {
    const char* text;
    TColor colour;
    int size;
    const char* picture;  // "" for none
    int pictureX, pictureY;
};

constexpr TColor kGreen = RGB(0, 255, 0);
constexpr TColor kWhite = RGB(255, 255, 255);
constexpr TColor kYellowText = RGB(255, 255, 0);
constexpr const char* kIndent = "             ";

// The texts are function statics that outlive the credits table, whose text fields point into
// their storage; both are built once, on the first call.
const std::array<TCredit, 23>& Credits() {
    static const std::array<std::string, 23> texts = {
        "", "", "ZOG", "",
        "Made by", std::string(kIndent) + "The ZOG team", std::string(kIndent) + "December 2026", "",
        "Drawing engine", std::string(kIndent) + "A 16-bit surface of our own", std::string(kIndent) + "on SDL2", "",
        "Story", std::string(kIndent) + "Tavio and the lanterns of the valley", "",
        "Music and pictures", std::string(kIndent) + "Made here with the ZOG tools", "",
        "Thank you for playing!", "", "", "", "",
    };
    static const std::array<TCredit, 23> credits = [] {
        std::array<TCredit, 23> c{};
        for (size_t i = 0; i < c.size(); ++i) c[i] = {texts[i].c_str(), kWhite, 8, "", 0, 0};
        // The first two empty rows are green at size 10; row 2, the title, is green at 12 and
        // carries logo_sleep 60 pixels above its row.
        c[0].colour = c[1].colour = c[2].colour = kGreen;
        c[0].size = c[1].size = 10;
        c[2] = {texts[2].c_str(), kGreen, 12, "logo_sleep", 100, -60};
        // Rows 4, 8, 12 and 15 are the section headings, in yellow.
        for (size_t heading : {4u, 8u, 12u, 15u}) c[heading].colour = kYellowText;
        c[5].size = 10;  // the maker's name
        // The last row is empty text with a picture; when the scroll stops (counter 1296, 432
        // pixels up) that row sits at y 58, so the picture lands at x 115, y 108.
        c[22].picture = "VODodazi";
        c[22].pictureX = 95;
        c[22].pictureY = 50;
        return c;
    }();
    return credits;
}

}  // namespace

TEndingScene::TEndingScene(TSceneContext& ctx) : ctx_(ctx) {}
TEndingScene::~TEndingScene() = default;

// The scroll and the picture are reset before loading, so a failed load leaves picture_ empty and
// sub-scene 1 falls back to its blinking text.
void TEndingScene::Start() {
    ctx_.draw.FrameStyle = 1;
    ctx_.audio.PlayMusic("highscore.mid", true);
    ScrollCounter = 0;
    picture_.reset();
    // A picture of the ending's size is a few hundred kilobytes; a far larger file is not it.
    constexpr std::uintmax_t kMaxPictureBytes = 64u << 20;
    ReadFailure failure = ReadFailure::None;
    std::optional<std::vector<uint8_t>> file = ReadWholeFile("zog.bmp", kMaxPictureBytes, &failure);
    if (!file) {
        // A missing file goes to the error log, any other read failure only to a warning; either
        // way the scene runs on without the picture.
        if (failure == ReadFailure::Missing)
            companion::ErrorLog("file \"zog.bmp\" not found");
        else
            companion::Warning(ReadFailureText("zog.bmp", failure));
        return;
    }
    try {
        auto picture = std::make_unique<TPictureCollectionItem>();
        picture->SetPicture(TPicture::FromDib(TDIB::ReadBmpFile(*file)));
        // picture_ is set only once decoding has succeeded; a throwing ReadBmpFile or SetPicture
        // leaves it empty.
        picture_ = std::move(picture);
    } catch (const std::exception& e) {
        companion::Warning(std::string("zog.bmp: ") + e.what());
    }
}

void TEndingScene::Frame() {
    ctx_.draw.surface.Fill(0);
    ctx_.draw.DrawMenuBackground();
    switch (ctx_.machine.SubScene) {
        case 0:
            ctx_.draw.DrawBorder();
            // The princess's frame flips every 10 frames: FrameCounter 0 to 9 draws frame 1, 10 to
            // 19 frame 0.
            if (const TPictureCollectionItem* princess = ctx_.draw.Image(ImageListNo::General, "princess"))
                princess->Draw(ctx_.draw.surface, 100, 100, ((ctx_.game.FrameCounter / 10) & 1) ^ 1);
            // The hero who came for her stands beside her, facing her, feet on the same line
            // (the rescued one is 24 pixels tall, from y 100).
            if (const TPictureCollectionItem* hero = ctx_.draw.Image(ImageListNo::Hero, "big_rest"))
                hero->Draw(ctx_.draw.surface, 100 - hero->Width() - 4, 124 - hero->Height(), 0);
            ctx_.draw.DrawPicture("logo_sleep", 15, 170);
            ctx_.draw.DrawText({3, 40, 45, "I LOVE YOU"}, {40, 45, "I LOVE YOU", clYellow, 16});
            ctx_.draw.DrawText({3, 160, 100, "MY"}, {160, 100, "MY", clYellow, 16});
            ctx_.draw.DrawText({3, 160, 140, "HERO"}, {160, 140, "HERO", clYellow, 16});
            ctx_.draw.DrawBlinkingPrompt(ctx_.machine.SceneTime);
            ctx_.machine.UpdateClock();
            if (ctx_.machine.Transition(20)) ctx_.machine.SubScene = 1;
            break;
        case 1:
            if (picture_)
                picture_->Draw(ctx_.draw.surface, 0, 0, 0);
            else if ((ctx_.machine.SceneTime / 600) % 2 == 0)
                ctx_.draw.DrawText({4, 80, 110, "Congratulations!"}, {80, 110, "Congratulations!", clWhite, 12});
            ctx_.draw.DrawBorder();
            ctx_.draw.DrawBlinkingPrompt(ctx_.machine.SceneTime);
            ctx_.machine.UpdateClock();
            if (ctx_.machine.Transition(20)) ctx_.machine.SubScene = 2;
            break;
        default: {
            const auto& credits = Credits();
            for (size_t i = 0; i < credits.size(); ++i) {
                // Each row climbs one pixel every 3 frames from y 160 plus 15 times its index;
                // only rows strictly between y 10 and 240 get their text drawn.
                int y = 15 * static_cast<int>(i) - ScrollCounter / 3 + 160;
                if (y > 10 && y < 240) ctx_.draw.DrawSceneText(20, y, credits[i].text, credits[i].colour, credits[i].size);
            }
            // Pictures are drawn in a second pass, over all the text, and without the text's 10 to
            // 240 check.
            for (size_t i = 0; i < credits.size(); ++i) {
                if (!*credits[i].picture) continue;
                int y = 15 * static_cast<int>(i) - ScrollCounter / 3 + 160;
                try {
                    if (const TPictureCollectionItem* p = ctx_.draw.Image(ImageListNo::General, credits[i].picture))
                        p->Draw(ctx_.draw.surface, credits[i].pictureX + 20, credits[i].pictureY + y, 0);
                } catch (...) {
                    companion::ErrorLog("当试图画Credit[i].pic.Name时发生错误");
                }
            }
            // At 1296 the counter stops growing, and after companion::Delay(5000) the scene hands
            // over to the title.
            if (ScrollCounter >= 1296) {
                companion::Delay(5000);
                ctx_.machine.Change(SceneTitle);
            } else {
                ++ScrollCounter;
            }
            ctx_.draw.DrawBorder();
            break;
        }
    }
}

// Frees the picture; Start loads it again.
void TEndingScene::End() { picture_.reset(); }
