// The frame loop's scene machine: changes, the wipe, the idle rotation, the message
// line, pause and the frame-rate items, played on the real game headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>
#include <sstream>

#include "app/GradientFill.h"
#include "app/SceneMachine.h"
#include "media/scripted/VirtualClock.h"
#include "data/GameState.h"
#include "support/HeadlessGame.h"
#include "sprites/engine/LevelGlobals.h"

namespace {

// A scene that writes down what the machine asks of it.
class LoggingScene final : public TScene {
public:
    LoggingScene(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void Start() override { log_.push_back(name_ + " start"); }
    void Frame() override { log_.push_back(name_ + " frame"); }
    void End() override { log_.push_back(name_ + " end"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// The machine on its own, with scenes of the test's making: the change protocol, the
// scene clock, the idle rotation and the wipe's sound, without the form around it.
TEST(SceneMachine, RunsTheScenesItIsGivenByTheProtocol) {
    VirtualClock clock(1000);
    DXInput input;
    Surface surface(320, 240);
    std::vector<std::string> log, waves;
    TSceneMachine m({&clock, &input, &surface, [] {}, [&](const std::string& w) { waves.push_back(w); }});
    m.Add(SceneTitle, std::make_unique<LoggingScene>("title", log));
    m.Add(SceneQuiz, std::make_unique<LoggingScene>("quiz", log));

    m.Request(SceneTitle);
    m.Frame();  // no scene yet: only the change runs
    EXPECT_EQ(log, (std::vector<std::string>{"title start"}));
    EXPECT_EQ(m.Scene, SceneTitle);
    EXPECT_EQ(m.NextScene, SceneNone);

    clock.Advance(40);
    m.UpdateClock();
    EXPECT_EQ(m.SceneTime, 40);
    m.SubScene = 3;
    input.SetStates(Bit(isLeft));
    m.Request(SceneQuiz);
    m.Frame();  // the old scene's frame, its end, then the new one's start
    EXPECT_EQ(log, (std::vector<std::string>{"title start", "title frame", "title end", "quiz start"}));
    EXPECT_EQ(m.SubScene, 0);
    EXPECT_EQ(m.SceneTime, 0);
    EXPECT_EQ(m.LastTick, 1040u);
    EXPECT_EQ(input.States(), 0u);

    // Idle, a scene outside the rotation stays; the title hands over to the high scores,
    // which this machine has no object for: it runs nothing there.
    m.IdleFrames = 3601;
    m.Frame();
    EXPECT_EQ(m.Scene, SceneQuiz);
    EXPECT_EQ(m.IdleFrames, 0);
    m.Change(SceneTitle);
    m.IdleFrames = 3601;
    log.clear();
    m.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"title frame", "title end"}));
    EXPECT_EQ(m.Scene, SceneHighScore);
    EXPECT_EQ(m.Object(SceneHighScore), nullptr);
    m.Frame();
    EXPECT_EQ(log.size(), 2u);

    // Outside the level the wipe waits for Button1, then starts with its sound.
    EXPECT_FALSE(m.Transition(2));
    EXPECT_TRUE(waves.empty());
    input.SetStates(Bit(isButton1));
    int frames = 1;
    while (!m.Transition(2) && frames < 100) ++frames;
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(waves, (std::vector<std::string>{"SceneMov"}));
    EXPECT_FALSE(m.FadeActive);
}

TEST(SceneMachine, FirstFrameEntersTheTitle) {
    HeadlessGame game;
    EXPECT_EQ(game.Form().Scenes().Scene, SceneNone);
    EXPECT_EQ(game.Form().Scenes().NextScene, SceneTitle);
    game.Frames(1);
    EXPECT_EQ(game.Form().Scenes().Scene, SceneTitle);
    EXPECT_EQ(game.Form().Scenes().NextScene, 0);
    EXPECT_EQ(game.Form().Scenes().SubScene, 0);
}

TEST(SceneMachine, OneChangePerFrameAndTheLaterRequestWins) {
    HeadlessGame game;
    game.Frames(1);
    game.Form().Scenes().NextScene = SceneStory;
    game.Form().Scenes().NextScene = SceneHighScore;  // overwrites the first request
    game.Frames(1);
    EXPECT_EQ(game.Form().Scenes().Scene, SceneHighScore);
    EXPECT_EQ(game.Form().Scenes().SceneTime, 0);
}

TEST(SceneMachine, ChangeResetsSubSceneAndClearsInputButNotARunningWipe) {
    HeadlessGame game;
    game.Frames(1);
    game.Machine().Scripted().SetHeld(Bit(Button(1)));
    game.Frames(3);  // the wipe starts on the first frame the button is seen
    ASSERT_TRUE(game.Form().Scenes().FadeActive);
    int level = game.Form().Scenes().FadeLevel;
    game.Form().Scenes().SubScene = 2;
    game.Form().Scenes().Change(SceneStory);
    EXPECT_EQ(game.Form().Scenes().SubScene, 0);
    EXPECT_TRUE(game.Form().Scenes().FadeActive);
    EXPECT_EQ(game.Form().Scenes().FadeLevel, level);
    EXPECT_FALSE(game.Form().Input.Has(isButton1));
}

TEST(SceneMachine, WipeLastsSixteenFramesThenTheSceneMovesOn) {
    CommandLine o;
    HeadlessGame game(o);
    game.Frames(1);
    HostGame().ShowLetter = true;
    game.Machine().Scripted().SetHeld(Bit(Button(1)));
    // Frame 1 starts the wipe; sixteen frames of drawing later the logo gives way.
    int frames = 0;
    while (game.Form().Scenes().SubScene == 0 && frames < 100) {
        game.Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(game.Form().Scenes().SubScene, 1);
    EXPECT_FALSE(game.Form().Scenes().FadeActive);
    // In the title proper the next wipe leads to the letter.
    frames = 0;
    while (game.Form().Scenes().Scene == SceneTitle && frames < 100) {
        game.Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(game.Form().Scenes().Scene, SceneLetter);
}

TEST(SceneMachine, WithoutTheLetterTheLogoLeadsIntoPlay) {
    HeadlessGame game;
    game.Frames(1);
    HostGame().ShowLetter = false;
    game.Machine().Scripted().SetHeld(Bit(Button(1)));
    game.Frames(16);
    EXPECT_EQ(game.Form().Scenes().Scene, SceneMain);
}

TEST(SceneMachine, WipeDrawsAGrowingPrefixOfTheBlueToBlackGradient) {
    HeadlessGame game;
    game.Frames(1);
    game.Machine().Scripted().SetHeld(Bit(Button(1)));
    game.Frames(1);  // FadeLevel 0 drawn: band 0 only, then 16
    ASSERT_TRUE(game.Form().Scenes().FadeActive);
    EXPECT_EQ(game.Form().Scenes().FadeLevel, 16);
    game.Frames(1);  // bands 0..16 drawn, over the menu background
    Surface& s = game.Screen();
    // Band 16 spans MulDiv(16, 320, 256) .. MulDiv(17, 320, 256) = 20 .. 21.
    EXPECT_EQ(s.Pixel(20, 100), s.ColorMatch(GradientBandColor(RGB(0, 0, 255), RGB(0, 0, 0), 16)));
}

TEST(SceneMachine, IdleRotationVisitsTheAttractScenesAndTypingResetsIt) {
    HeadlessGame game;
    game.Frames(1);
    ASSERT_EQ(game.Form().Scenes().Scene, SceneTitle);
    // The count is checked after it is raised: a scene moves on in the frame whose
    // count passes 3600, and the count starts again from 0 there.
    const uint8_t expected[] = {SceneHighScore, SceneStory, SceneHelp, SceneTitle};
    long idle = game.Form().Scenes().IdleFrames;
    for (uint8_t next : expected) {
        uint8_t from = game.Form().Scenes().Scene;
        long frames = 0;
        while (game.Form().Scenes().Scene == from && frames < 10000) {
            game.Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, 3601 - idle);
        EXPECT_EQ(game.Form().Scenes().Scene, next);
        idle = 0;
    }
    // A typed character restarts the count.
    game.Frames(3000);
    game.Form().FormKeyPress(U'x');
    game.Frames(3000);
    EXPECT_EQ(game.Form().Scenes().Scene, SceneTitle);
    game.Frames(601);
    EXPECT_EQ(game.Form().Scenes().Scene, SceneHighScore);
}

TEST(SceneMachine, IdleRotationLeavesOtherScenesAlone) {
    CommandLine o;
    o.scene = SceneGameOver;
    HeadlessGame game(o);
    game.Frames(3602);
    EXPECT_EQ(game.Form().Scenes().Scene, SceneGameOver);
    EXPECT_LE(game.Form().Scenes().IdleFrames, 2);
}

TEST(SceneMachine, MessageLineGoes241FramesAfterItsLastClear) {
    HeadlessGame game;
    game.Frames(1);
    // The age counts from the last clear, not from the setting.
    game.Form().ErrorTextAge = 0;
    game.Frames(200);
    game.Form().SetErrorText("hello");
    game.Frames(40);
    EXPECT_EQ(game.Form().ErrorText, "hello");
    game.Frames(1);  // the 241st frame after the clear
    EXPECT_EQ(game.Form().ErrorText, "");
    EXPECT_EQ(game.Form().ErrorTextAge, 0);
}

TEST(SceneMachine, PauseOnlyInALevelAndNoOverlayWhilePaused) {
    CommandLine o;
    o.scene = SceneMain;
    HeadlessGame game(o);
    game.Frames(1);
    ASSERT_EQ(game.Form().Scenes().Scene, SceneMain);
    game.Form().MenuClick("OptionShowFPS");
    game.Form().SetErrorText("visible");
    game.Frames(1);
    auto inked = [&] {
        // Overlay text is white on the black level surface.
        for (int y = 38; y < 80; ++y)
            for (int x = 0; x < 100; ++x)
                if (game.Screen().Pixel(x, y) != 0) return true;
        return false;
    };
    EXPECT_TRUE(inked());
    game.Form().FormKeyDown({Key::Escape});
    EXPECT_TRUE(game.Form().Paused());
    EXPECT_EQ(game.Machine().GetWindow().Caption(), "ZOG   Pause");
    game.Screen().Fill(0);
    game.Frames(1);
    EXPECT_FALSE(inked());
    // In a window as in full screen the paused level says so on the screen: the sign's
    // white frame in the middle.
    ASSERT_FALSE(game.Machine().GetWindow().FullScreen());
    auto sign = [&] { return game.Screen().Pixel(128, 108) != 0 && game.Screen().Pixel(191, 131) != 0; };
    EXPECT_TRUE(sign());
    game.Form().FormKeyDown({Key::Pause});
    EXPECT_FALSE(game.Form().Paused());
    EXPECT_EQ(game.Machine().GetWindow().Caption(), "ZOG");
    // The key help pauses too, and stays as drawn: no sign over it.
    game.Frames(1);
    ASSERT_TRUE(game.Form().MenuClick("MenuKeyboard"));
    ASSERT_TRUE(game.Form().Paused());
    game.Screen().Fill(0);
    game.Frames(1);
    EXPECT_FALSE(sign());
    game.Form().FormKeyDown({Key::Escape});

    // Outside a level the pause keys and item do nothing.
    game.Form().Scenes().Change(SceneTitle);
    game.Form().FormKeyDown({Key::Escape});
    game.Form().MenuClick("GamePause");
    EXPECT_FALSE(game.Form().Paused());
}

TEST(SceneMachine, SpeedLimitItemsSetTheTimerInterval) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    struct Case {
        const char* item;
        uint32_t interval;
    };
    EXPECT_EQ(f.DXTimer.Interval(), 20u);
    EXPECT_TRUE(f.Menu.Checked("OptionFPSLimit_40FPS"));
    for (Case c : {Case{"OptionFPSLimit_30FPS", 31}, Case{"OptionFPSLimit_40FPS", 20},
                   Case{"OptionFPSLimit_unlimited", 0}, Case{"OptionFPSLimit_30FPS", 31}}) {
        ASSERT_TRUE(f.MenuClick(c.item));
        EXPECT_EQ(f.DXTimer.Interval(), c.interval) << c.item;
        EXPECT_TRUE(f.Menu.Checked(c.item));
        int checked = f.Menu.Checked("OptionFPSLimit_30FPS") + f.Menu.Checked("OptionFPSLimit_40FPS") +
                      f.Menu.Checked("OptionFPSLimit_unlimited");
        EXPECT_EQ(checked, 1);
    }
    // "unlimited" also takes the maker's logo away.
    EXPECT_FALSE(f.Menu.Checked("OptionShowLogo"));
    // Clicking the checked radio item keeps it checked.
    f.MenuClick("OptionFPSLimit_30FPS");
    EXPECT_TRUE(f.Menu.Checked("OptionFPSLimit_30FPS"));
}

TEST(SceneMachine, HeadlessClockAdvancesByTheIntervalAndTheRateIsMeasured) {
    HeadlessGame game;
    game.Frames(1);
    uint32_t t0 = game.Machine().GetClock().Ticks();
    game.Frames(100);
    EXPECT_EQ(game.Machine().GetClock().Ticks() - t0, 2000u);
    EXPECT_EQ(game.Form().DXTimer.FrameRate(), 50);
    game.Form().MenuClick("OptionFPSLimit_30FPS");
    game.Frames(100);
    EXPECT_EQ(game.Form().DXTimer.FrameRate(), 32);  // 1000 / 31 ms, whole frames
}

TEST(SceneMachine, StartUpWaitsForTheNextWholeSecond) {
    HeadlessGame game;
    uint32_t t = game.Machine().GetClock().Ticks();
    EXPECT_EQ(t % 1000, 0u);
    EXPECT_GE(t, 1000u);
    EXPECT_LE(t, 2000u);
}

TEST(SceneMachine, GameOverCardChoosesTheNextSceneByLivesAndScore) {
    struct Case {
        int life;
        int score;
        uint8_t scene;
    };
    // The lowest default high score is 2000; an equal score does not enter the table.
    // With no lives and no high score scene 4 starts a new game, which asks for the
    // title at the end of the same frame.
    for (Case c : {Case{2, 0, SceneMain}, Case{0, 2001, SceneInput}, Case{0, 2000, SceneTitle}}) {
        CommandLine o;
        o.scene = SceneGameOver;
        HeadlessGame game(o);
        game.Frames(1);
        HostGame().player.life = c.life;
        HostGame().player.score = c.score;
        game.Machine().Scripted().SetHeld(Bit(Button(1)));
        uint32_t before = game.Machine().GetClock().Ticks();
        game.Frames(1);
        EXPECT_EQ(game.Form().Scenes().Scene, c.scene) << c.life << " " << c.score;
        // The fade to black blocks 600 ms of the clock.
        EXPECT_GE(game.Machine().GetClock().Ticks() - before, 600u);
    }
}

TEST(SceneMachine, NameEntryTypesLettersAndEntersTheTable) {
    CommandLine o;
    o.scene = SceneInput;
    HeadlessGame game(o);
    game.Frames(1);
    TMainForm& f = game.Form();
    EXPECT_EQ(HostGame().player.name, "");
    f.FormKeyDown({Key::Z, /*shift*/ true});
    f.FormKeyDown({Key::O});
    f.FormKeyDown({Key::G, true, false, false, /*caps*/ true});  // Shift with Caps Lock: lower case
    f.FormKeyDown({Key::X});
    f.FormKeyDown({Key::Backspace});
    f.FormKeyDown({Key::Tab});  // ignored
    EXPECT_EQ(HostGame().player.name, "Zog");
    HostGame().player.score = 25000;
    game.Machine().Scripted().SetHeld(Bit(Button(2)));
    game.Frames(1);
    EXPECT_EQ(f.Scenes().Scene, SceneHighScore);
    EXPECT_EQ(f.Settings.HighScores[1].name, "Zog");
    EXPECT_EQ(f.Settings.HighScores[1].score, 25000);
    EXPECT_EQ(f.Settings.HighScores[4].score, 5000);
}

// Digits join letters; a long name stops where the table would run it into the scores,
// and the settings file keeps exactly the name the table shows.
TEST(SceneMachine, NameEntryTakesDigitsStopsAtTheTableWidthAndSavesWhatItShows) {
    CommandLine o;
    o.scene = SceneInput;
    HeadlessGame game(o);
    game.Frames(1);
    TMainForm& f = game.Form();
    f.FormKeyDown({Key::Num4});
    f.FormKeyDown({Key::Keypad2});
    EXPECT_EQ(HostGame().player.name, "42");
    for (int i = 0; i < 48; ++i) f.FormKeyDown({Key::W, /*shift*/ true});
    const std::string name = HostGame().player.name;
    ASSERT_GT(name.size(), 4u);
    ASSERT_LT(name.size(), 50u);
    EXPECT_EQ(name, "42" + std::string(name.size() - 2, 'W'));
    EXPECT_TRUE(f.Draw().NameFitsHighScoreTable(name));
    EXPECT_FALSE(f.Draw().NameFitsHighScoreTable(name + "W"));
    f.FormKeyDown({Key::Num1});  // no room left: nothing is added
    EXPECT_EQ(HostGame().player.name, name);
    // Narrow letters fit more of them, up to the same width.
    f.FormKeyDown({Key::Backspace});
    f.FormKeyDown({Key::I});
    EXPECT_EQ(HostGame().player.name.back(), 'i');

    HostGame().player.score = 99999;
    game.Machine().Scripted().SetHeld(Bit(Button(2)));
    game.Frames(2);
    ASSERT_EQ(f.Scenes().Scene, SceneHighScore);
    const std::string shown = HostGame().player.name;
    EXPECT_EQ(f.Settings.HighScores[0].name, shown);
    game.App().Finish();
    std::ifstream ini(game.Dir() / "zog.ini");
    std::stringstream text;
    text << ini.rdbuf();
    const std::size_t at = text.str().find("name=" + shown);
    ASSERT_NE(at, std::string::npos) << text.str();
    const char after = text.str()[at + 5 + shown.size()];
    EXPECT_TRUE(after == '\r' || after == '\n') << text.str();
}

// A paused level keeps its last picture; in full screen, where no caption shows the pause,
// a small framed sign stands in the middle of it.
// A paused level keeps its last picture and carries the pause sign in the middle, in a
// window (where a still picture alone would look like a game that hangs) as in full screen.
TEST(SceneMachine, PauseShowsASignOverTheLastPictureWindowedAndFullScreen) {
    CommandLine o;
    o.scene = SceneMain;
    HeadlessGame game(o);
    TMainForm& f = game.Form();
    for (bool fullScreen : {false, true}) {
        SCOPED_TRACE(fullScreen ? "full screen" : "window");
        f.platform.GetWindow().SetFullScreen(fullScreen);
        game.Frames(5);
        const std::vector<uint16_t> last(game.Screen().Pixels(), game.Screen().Pixels() + 320 * 240);
        ASSERT_TRUE(f.MenuClick("GamePause"));
        game.Frames(3);
        const Surface& s = game.Screen();
        EXPECT_EQ(s.Row(108)[128], s.ColorMatch(clWhite));   // the plate's frame
        EXPECT_EQ(s.Row(131)[191], s.ColorMatch(clWhite));
        EXPECT_EQ(s.Row(110)[130], s.ColorMatch(RGB(0, 0, 96)));  // its face
        int white = 0;  // the word on the face
        for (int y = 110; y < 130; ++y)
            for (int x = 130; x < 190; ++x) white += s.Row(y)[x] == s.ColorMatch(clWhite);
        EXPECT_GT(white, 20);
        // Everything around the plate is the last picture.
        int changed = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                if ((x < 128 || x >= 192 || y < 108 || y >= 132) && s.Row(y)[x] != last[static_cast<size_t>(y * 320 + x)])
                    ++changed;
        EXPECT_EQ(changed, 0);
        ASSERT_TRUE(f.MenuClick("GamePause"));
    }
}

TEST(SceneMachine, QuizCountsElevenAnswersThenPlays) {
    CommandLine o;
    o.scene = SceneQuiz;
    HeadlessGame game(o);
    game.Frames(1);
    TMainForm& f = game.Form();
    HostGame().player.coin = 0;
    const Key answers[] = {Key::Num2, Key::Num1, Key::Num2, Key::Num3, Key::Num3, Key::Num2,
                           Key::Num2, Key::Num4, Key::Num3, Key::Num3};
    for (Key k : answers) f.FormKeyDown({k});
    f.FormKeyDown({Key::Keypad3});  // the numeric pad does not answer
    EXPECT_EQ(HostGame().QuizID, 11);
    EXPECT_EQ(f.Scenes().Scene, SceneQuiz);
    f.FormKeyDown({Key::Num3});
    EXPECT_EQ(f.Scenes().Scene, SceneMain);
    EXPECT_EQ(HostGame().QuizRight, 10);
    EXPECT_EQ(HostGame().QuizWrong, 1);
    EXPECT_EQ(HostGame().player.coin, 50);
}

TEST(SceneMachine, LevelSceneSwitchesTheMenusOnAndOff) {
    CommandLine o;
    o.scene = SceneMain;
    HeadlessGame game(o);
    TMainForm& f = game.Form();
    EXPECT_TRUE(f.Menu.Enabled("MenuHighScore"));
    EXPECT_FALSE(f.Menu.Enabled("OptionGod"));
    game.Frames(1);
    EXPECT_FALSE(f.Menu.Enabled("MenuHighScore"));
    EXPECT_FALSE(f.Menu.Enabled("MenuTavioStory"));
    for (const char* cheat : {"OptionGod", "MenuSuicide", "Menu_playerlife0", "Menu_playerlife99",
                              "Menu_SetTavioStatus2"})
        EXPECT_TRUE(f.Menu.Enabled(cheat)) << cheat;
    // "High Score" and "Tavio' Story" do nothing while a level is played.
    EXPECT_FALSE(f.MenuClick("MenuHighScore"));
    EXPECT_EQ(f.Scenes().NextScene, 0);
    f.Scenes().NextScene = SceneTitle;
    game.Frames(1);
    EXPECT_TRUE(f.Menu.Enabled("MenuHighScore"));
    EXPECT_FALSE(f.Menu.Enabled("OptionGod"));
}

}  // namespace
