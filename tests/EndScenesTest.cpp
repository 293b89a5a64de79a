// The ending and the underwater passage played headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "companion/Companion.h"
#include "support/HeadlessGame.h"
#include "app/scenes/EndingScene.h"
#include "sprites/engine/LevelGlobals.h"

namespace {

const TPictureCollectionItem* EndingPictureOf(TMainForm& f) {
    return static_cast<const TEndingScene*>(f.Scenes().Object(SceneEnd))->EndingPicture();
}

CommandLine AtScene(int scene) {
    CommandLine o;
    o.scene = scene;
    return o;
}

bool Logged(const std::string& message) {
    const auto& log = companion::LoggedMessages();
    return std::find(log.begin(), log.end(), message) != log.end();
}

// Holds the first button until the running wipe has finished (the scene moves on).
void Wipe(HeadlessGame& game) {
    game.Machine().Scripted().SetHeld(Bit(Button(1)));
    game.Frames(16);
    game.Machine().Scripted().SetHeld(0);
    game.Frames(1);
}

TEST(EndScenes, CreditsScrollThenHoldFiveSecondsBeforeTheTitle) {
    HeadlessGame game(AtScene(11));
    game.Frames(1);
    TMainForm& f = game.Form();
    ASSERT_EQ(f.Scenes().Scene, 11);
    EXPECT_EQ(f.Draw().FrameStyle, 1);
    ASSERT_NE(EndingPictureOf(f), nullptr);  // the shipped zog.bmp
    Wipe(game);
    EXPECT_EQ(f.Scenes().SubScene, 1);
    Wipe(game);
    ASSERT_EQ(f.Scenes().SubScene, 2);
    long frames = 0;
    uint32_t start = game.Machine().GetClock().Ticks();
    while (f.Scenes().Scene == 11 && frames < 5000) {
        game.Frames(1);
        ++frames;
    }
    EXPECT_EQ(f.Scenes().Scene, SceneTitle);
    EXPECT_GE(frames, 1296);
    EXPECT_LE(frames, 1300);
    EXPECT_GE(game.Machine().GetClock().Ticks() - start, 1296u * 20u + 5000u);
    EXPECT_EQ(f.Draw().FrameStyle, 1);  // stays for every scene afterwards
    EXPECT_EQ(EndingPictureOf(f), nullptr);
}

TEST(EndScenes, WithoutTheEndingPictureTheEndingSaysCongratulations) {
    HeadlessGame game(AtScene(11), [](GameDir& dir) { std::filesystem::remove(dir / "zog.bmp"); });
    game.Frames(1);
    EXPECT_TRUE(Logged("file \"zog.bmp\" not found"));
    EXPECT_EQ(EndingPictureOf(game.Form()), nullptr);
    Wipe(game);
    EXPECT_EQ(game.Form().Scenes().SubScene, 1);
    game.Frames(2);  // draws the blinking text instead of the picture, and goes on
    EXPECT_EQ(game.Form().Scenes().Scene, 11);
}

TEST(EndScenes, TheWaterPassageLeadsToTheLevelCard) {
    HeadlessGame game(AtScene(8));
    game.Frames(30);
    EXPECT_EQ(game.Form().Scenes().Scene, SceneWater);
    // The water below the waves has one colour, taken from the front wave's bottom edge.
    Surface& s = game.Screen();
    EXPECT_EQ(s.Pixel(0, 239), s.Pixel(0, 120 + 30 - 2));
    Wipe(game);
    EXPECT_EQ(game.Form().Scenes().Scene, SceneGameOver);
}

}  // namespace
