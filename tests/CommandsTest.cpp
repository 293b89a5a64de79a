// Menu commands, keys and typed commands of the main form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/MainMenu.h"
#include "data/ProfileFile.h"
#include "data/Settings.h"
#include "media/scripted/ScriptedDialogs.h"
#include "data/GameState.h"
#include "data/PowerStatus.h"
#include "support/HeadlessGame.h"
#include "sprites/engine/LevelGlobals.h"

namespace {

void Type(TMainForm& f, std::string_view text) {
    for (char c : text) f.FormKeyPress(static_cast<char32_t>(c));
}

// The blank in " dbug" restarts the typed buffer, so the code is read on its own; the earlier
// "xdbu" does not count. On success the form reports "Debug Mode" through ErrorText and empties
// TypedBuffer.
TEST(Commands, DebugCodeEnablesTheDebugMenu) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    ASSERT_FALSE(f.Menu.Enabled("MenuDebug"));
    Type(f, "xdbu");  // wrong: not at the start of the buffer
    EXPECT_FALSE(f.Menu.Enabled("MenuDebug"));
    Type(f, " dbug");
    EXPECT_TRUE(f.Menu.Enabled("MenuDebug"));
    EXPECT_EQ(f.ErrorText, "Debug Mode");
    EXPECT_EQ(f.TypedBuffer, "");
}

// Neither four-character sequence below turns the debug menu on. Only the exact code typed after a
// blank does that.
TEST(Commands, DebugCodeMustBeTheFirstOccurrenceAtIndexSix) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    // Four characters found elsewhere in the table do not count.
    Type(f, " qwXz");
    EXPECT_FALSE(f.Menu.Enabled("MenuDebug"));
    Type(f, " bug4");
    EXPECT_FALSE(f.Menu.Enabled("MenuDebug"));
}

// A command matches only the whole buffer. Typing appends and a blank restarts it, which is why "
// showmenu" works where "showmenu" typed after "hidemenu" did not. A command leaves its own text
// in the buffer.
TEST(Commands, HideAndShowMenuWorkAfterABlank) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    Window& w = game.Machine().GetWindow();
    Type(f, "hidemenu");  // nothing typed before: works at once
    EXPECT_FALSE(w.MenuVisible());
    Type(f, "showmenu");  // appended to "hidemenu": no command
    EXPECT_FALSE(w.MenuVisible());
    Type(f, " showmenu");
    EXPECT_TRUE(w.MenuVisible());
    EXPECT_EQ(f.TypedBuffer, "showmenu");  // the buffer is not cleared after a command
}

// The first 31 characters are kept as typed. The next keypress finds the buffer over thirty and
// empties it instead of appending, so "b" is dropped and the following "hidemenu" starts clean and
// takes effect.
TEST(Commands, TypedBufferOverThirtyIsClearedByTheNextCharacter) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    Type(f, std::string(31, 'a'));
    EXPECT_EQ(f.TypedBuffer.size(), 31u);
    Type(f, "b");
    EXPECT_EQ(f.TypedBuffer, "");
    Type(f, "hidemenu");
    EXPECT_FALSE(game.Machine().GetWindow().MenuVisible());
}

// Starting at SceneLetter and running one frame puts the form in the letter scene before anything
// is typed. The typed code only requests SceneQuiz through NextScene; the switch, with QuizID set
// to 1, happens on the next frame.
TEST(Commands, QuizCodeOnlyFromTheLetter) {
    CommandLine o;
    o.scene = SceneLetter;
    HeadlessGame game(o);
    game.Frames(1);
    TMainForm& f = game.Form();
    Type(f, " divevov");
    EXPECT_EQ(f.Scenes().NextScene, SceneQuiz);
    game.Frames(1);
    EXPECT_EQ(f.Scenes().Scene, SceneQuiz);
    EXPECT_EQ(HostGame().QuizID, 1);
    // NextScene is cleared by hand so the second check sees only what the second typing does.
    f.Scenes().NextScene = SceneNone;
    Type(f, " divevov");  // elsewhere it is just typing
    EXPECT_EQ(f.Scenes().NextScene, 0);
}

// Each case runs in a fresh game with six levels and the player on level 5, so a rejected or
// cancelled answer leaves 5. The first box is always the prompt; a second appears only for
// out-of-range or non-integer input. For example "7" and "-1" fall outside 0..5, while "0" is
// accepted.
TEST(Commands, LevelNumberBoxChecksItsInput) {
    struct Case {
        const char* answer;
        int level;       // player.level afterwards
        const char* box; // the second box, if any
    };
    const Case cases[] = {
        {"3", 3, nullptr},
        {"0", 0, nullptr},
        {"7", 5, "关卡编号超出范围"},  // beyond the last of six levels
        {"-1", 5, "关卡编号超出范围"},
        {"abc", 5, "'abc' is not a valid integer value"},
        {"<cancel>", 5, nullptr},
    };
    for (const Case& c : cases) {
        HeadlessGame game;
        TMainForm& f = game.Form();
        f.SetLevelCount(6);
        HostGame().player.level = 5;
        // LevelJumpByNumber is a debug item, so the debug menu is switched on directly rather than
        // by typing the code.
        f.Menu.SetEnabled("MenuDebug", true);
        // The answer is queued before the click because the number box reads it while the click is
        // being handled.
        game.Machine().Boxes().PushAnswer(c.answer);
        ASSERT_TRUE(f.MenuClick("LevelJumpByNumber"));
        EXPECT_EQ(HostGame().player.level, c.level) << c.answer;
        const auto& boxes = game.App().GetPlatform().Boxes().Boxes();
        ASSERT_GE(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "关卡编号");
        if (c.box) {
            ASSERT_EQ(boxes.size(), 2u) << c.answer;
            EXPECT_EQ(boxes[1], c.box);
        } else {
            EXPECT_EQ(boxes.size(), 1u) << c.answer;
        }
    }
}

// While MenuDebug is disabled a debug item is refused: MenuClick returns false and the level stays
// 0. Once it is enabled, the same click jumps to level 13.
TEST(Commands, DebugItemsNeedTheDebugMenu) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    HostGame().player.level = 0;
    EXPECT_FALSE(f.MenuClick("LevelJump13"));
    EXPECT_EQ(HostGame().player.level, 0);
    f.Menu.SetEnabled("MenuDebug", true);
    EXPECT_TRUE(f.MenuClick("LevelJump13"));
    EXPECT_EQ(HostGame().player.level, 13);
    EXPECT_TRUE(f.MenuClick("SceneJumpEnd"));
    EXPECT_EQ(f.Scenes().NextScene, SceneEnd);
    // One frame lets the end scene start and set FrameStyle to 1; N01 then puts it back to 0.
    game.Frames(1);
    EXPECT_EQ(f.Draw().FrameStyle, 1);  // the ending sets the border style
    EXPECT_TRUE(f.MenuClick("N01"));
    EXPECT_EQ(f.Draw().FrameStyle, 0);
    EXPECT_TRUE(f.MenuClick("BulletLaser"));
    EXPECT_EQ(HostGame().player.BulletType, "Laser");
    EXPECT_TRUE(f.MenuClick("BulletNil"));
    EXPECT_EQ(HostGame().player.BulletType, "");
}

// Alt+Return asks first, and a "no" leaves the check mark, the window and the timer as they were,
// with one box shown. F4 with "yes" goes full screen and hides the cursor. Leaving full screen
// asks nothing, so the box count only reaches 2.
TEST(Commands, FullScreenAsksFirstAndADeclineChangesNothing) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    Window& w = game.Machine().GetWindow();
    game.Machine().Boxes().PushAnswer("no");
    f.FormKeyDown({Key::Return, false, false, /*alt*/ true});
    EXPECT_FALSE(f.Menu.Checked("OptionFullScreen"));
    EXPECT_FALSE(w.FullScreen());
    EXPECT_TRUE(f.DXTimer.Enabled());  // the surface was never finalised
    ASSERT_EQ(game.App().GetPlatform().Boxes().Boxes().size(), 1u);
    EXPECT_EQ(game.App().GetPlatform().Boxes().Boxes()[0],
              "本程序特为小窗口模式而设计在全屏方式下画面效果不理想且未经测试，是否一定要采用全屏方式");

    game.Machine().Boxes().PushAnswer("yes");
    EXPECT_TRUE(f.ShortcutKey({Key::F4}));
    EXPECT_TRUE(f.Menu.Checked("OptionFullScreen"));
    EXPECT_TRUE(w.FullScreen());
    EXPECT_FALSE(w.CursorVisible());
    EXPECT_TRUE(f.DXTimer.Enabled());
    f.ShortcutKey({Key::F4});  // back: no question asked
    EXPECT_FALSE(w.FullScreen());
    EXPECT_TRUE(w.CursorVisible());
    EXPECT_EQ(game.App().GetPlatform().Boxes().Boxes().size(), 2u);

    // Without the warning the switch is immediate.
    f.MenuClick("OptionFullScreenHint");
    // OptionFullScreenHint starts checked, so the click before this one unchecks the warning. This
    // switch therefore shows no box, and the count stays at 2.
    f.MenuClick("OptionFullScreen");
    EXPECT_TRUE(w.FullScreen());
    EXPECT_EQ(game.App().GetPlatform().Boxes().Boxes().size(), 2u);
}

// Both items flip on each use. OptionSound starts checked, and F5 reaches it the same way a menu
// click would.
TEST(Commands, HideCursorAndTheSoundSwitchAreCheckMarks) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    f.MenuClick("OptionHideCursor");
    EXPECT_FALSE(game.Machine().GetWindow().CursorVisible());
    f.MenuClick("OptionHideCursor");
    EXPECT_TRUE(game.Machine().GetWindow().CursorVisible());
    EXPECT_TRUE(f.Menu.Checked("OptionSound"));
    f.ShortcutKey({Key::F5});
    EXPECT_FALSE(f.Menu.Checked("OptionSound"));
}

// The record is filled first so that every field GameStart resets starts away from its default.
// The click sets life 3 and time 6000, and clears level, score, coin and QuizRight. Name, FStatus
// (expected as fsFire) and BulletType stay as they were.
TEST(Commands, NewGameResetsTheRecordButKeepsNameAndPower) {
    HeadlessGame game;
    game.Frames(1);
    HostGame().player = TPlayer{"ANN", 900, 40, 1, 7, 10, 2, "Laser"};
    HostGame().ShowLetter = false;
    HostGame().QuizRight = 4;
    game.Form().MenuClick("GameStart");
    EXPECT_EQ(game.Form().Scenes().NextScene, SceneTitle);
    EXPECT_TRUE(HostGame().ShowLetter);
    EXPECT_EQ(HostGame().player.life, 3);
    EXPECT_EQ(HostGame().player.level, 0);
    EXPECT_EQ(HostGame().player.score, 0);
    EXPECT_EQ(HostGame().player.coin, 0);
    EXPECT_EQ(HostGame().player.time, 6000);
    EXPECT_EQ(HostGame().QuizRight, 0);
    EXPECT_EQ(HostGame().player.name, "ANN");
    EXPECT_EQ(HostGame().player.FStatus, fsFire);
    EXPECT_EQ(HostGame().player.BulletType, "Laser");
}

// A 99999 entry is added first to prove the reset replaces a changed table. Afterwards all five
// rows hold "---" with scores 30000 down to 2000.
TEST(Commands, ResetHighScoreRestoresTheDefaults) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    f.Settings.HighScores.Enter("ME", 99999);
    f.MenuClick("OptionResetHighScore");
    const int scores[] = {30000, 20000, 10000, 5000, 2000};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.Settings.HighScores[i].name, "---");
        EXPECT_EQ(f.Settings.HighScores[i].score, scores[i]);
    }
}

// After GameExit the form asks to close, so the application's next Step returns false and no third
// frame runs; FramesRun stays at 2.
TEST(Commands, ExitClosesTheRun) {
    HeadlessGame game;
    game.Frames(2);
    game.Form().MenuClick("GameExit");
    EXPECT_TRUE(game.Form().CloseRequested());
    EXPECT_FALSE(game.App().Step());
    EXPECT_EQ(game.FramesRun(), 2);
}

// The first game, in its own scope, shows the menu disabled by default. The second is built with a
// setup callback that writes an empty "zog.dpr" into its folder before start, and that file alone
// enables the debug menu.
TEST(Commands, DeveloperFileEnablesTheDebugMenu) {
    {
        HeadlessGame game;
        EXPECT_FALSE(game.Form().Menu.Enabled("MenuDebug"));
    }
    HeadlessGame game({}, [](GameDir& dir) { std::ofstream(dir / "zog.dpr") << ""; });
    EXPECT_TRUE(game.Form().Menu.Enabled("MenuDebug"));
}

// N30 writes three 320 by 240 bitmaps at three bytes a pixel. Each is 54 header bytes plus
// 320*3*240 = 230400 pixel bytes, 230454 in all. Rows of 960 bytes need no padding, since 960 is a
// multiple of four.
TEST(Commands, PreRenderedBackgroundsAreSavedAsBitmaps) {
    HeadlessGame game;
    game.Form().Menu.SetEnabled("MenuDebug", true);
    game.Form().MenuClick("N30");
    for (int i = 0; i < 3; ++i) {
        std::string name = game.Dir() / ("Bmp_PreGradFill" + std::to_string(i) + ".bmp");
        ASSERT_TRUE(std::filesystem::exists(name)) << name;
        EXPECT_EQ(std::filesystem::file_size(name), 54u + 320u * 3u * 240u);
    }
    // PreGradFill2's first pixel column is pure blue: bottom-up rows, BGR order.
    std::ifstream f(game.Dir() / "Bmp_PreGradFill2.bmp", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), {});
    // Byte 54 is the first pixel after the header, the first pixel of the bottom row. In BGR
    // order, 255,0,0 is pure blue.
    EXPECT_EQ(static_cast<unsigned char>(bytes[54]), 255);
    EXPECT_EQ(static_cast<unsigned char>(bytes[55]), 0);
    EXPECT_EQ(static_cast<unsigned char>(bytes[56]), 0);
}

// The menu is built without a game, and each listed item's caption, shortcut, check mark and
// enabled state is checked. The ASSERT stops on a null Find result before it is dereferenced.
TEST(MenuTree, HoldsTheItemsWithTheirInitialStates) {
    MenuModel m;
    BuildMainMenu(m);
    struct Case {
        const char* name;
        const char* caption;
        Key shortcut;
        bool checked;
        bool enabled;
    };
    const Case cases[] = {
        {"GameStart", "New game", Key::Unknown, false, true},
        {"OptionFullScreen", "Full Screen", Key::F4, false, true},
        {"OptionSound", "Sound", Key::F5, true, true},
        {"WaterWave1", "Wave", Key::Unknown, true, false},
        {"OptionFullScreenHint", "在切换到全屏前警告", Key::Unknown, true, true},
        {"OptionShowLogo", "Show LOGO", Key::Unknown, true, true},
        {"N18", "Show Error Info", Key::Unknown, true, false},
        {"OptionFPSLimit_40FPS", "40 FPS", Key::Unknown, true, true},
        {"OptionShowFPS", "Show FPS", Key::F6, false, true},
        {"MenuDebug", "Debug", Key::Unknown, false, false},
        {"OptionShowTavioCollision", "显示Tavio碰撞检测", Key::F7, false, true},
        {"OptionShowBox", "显示外包框", Key::F8, false, true},
        {"OptionShowSpriteCount", "显示精灵数：1关卡、2当前", Key::F9, false, true},
        {"Option_ErrorLog", "Error Log", Key::Unknown, true, true},
        {"Menu_SetTavioStatus2", "GrowUp and Fire", Key::F10, false, false},
        {"OptionGod", "God mode", Key::Unknown, false, false},
        {"OptionZogPortraitStyle_zog", "传统ZOG风格", Key::Unknown, true, true},
        {"OptionForward", "禁止画面后退", Key::Unknown, true, true},
        {"MenuVer", "ver", Key::Unknown, false, false},
        {"SaveResPack1", "生成资源包", Key::Unknown, false, true},
        {"MenuAbout", "About...", Key::F1, false, true},
        {"MenuTavioStory", "Tavio' Story", Key::Unknown, false, true},
        {"HelpOnline1", "VO Dodazi Online", Key::Unknown, false, true},
    };
    for (const Case& c : cases) {
        const MenuItem* i = m.Find(c.name);
        ASSERT_NE(i, nullptr) << c.name;
        EXPECT_EQ(i->caption, c.caption) << c.name;
        EXPECT_EQ(i->shortcut, c.shortcut) << c.name;
        EXPECT_EQ(i->checked, c.checked) << c.name;
        EXPECT_EQ(i->enabled, c.enabled) << c.name;
    }
    // Top-level order and the scene and level jumps.
    ASSERT_EQ(m.Root().items.size(), 4u);
    EXPECT_EQ(m.Root().items[0]->caption, "Game");
    EXPECT_EQ(m.Root().items[3]->caption, "Help");
    // FindMenuRow searches the row table the menu is built from. The quiz jump's row carries the
    // argument 10.
    ASSERT_NE(FindMenuRow("SceneJumpQuiz"), nullptr);
    EXPECT_EQ(FindMenuRow("SceneJumpQuiz")->arg, 10);
    EXPECT_STREQ(FindMenuRow("LevelJump11")->caption, "11切换到ani01(1-1过关动画)关");
    // Every named item is unique.
    std::set<std::string> names;
    // insert returns false for a name already seen, so any duplicate fails and is reported by
    // name.
    for (const MenuItem* i : m.NamedItems()) EXPECT_TRUE(names.insert(i->name).second) << i->name;
}

// Checking background 5 clears background 2, and clicking 5 again leaves none forced.
TEST(MenuTree, ForcedBackgroundsAreExclusiveToggles) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    f.Menu.SetEnabled("MenuDebug", true);
    f.MenuClick("Option_ForceBackGround_2");
    f.MenuClick("Option_ForceBackGround_5");
    EXPECT_FALSE(f.Menu.Checked("Option_ForceBackGround_2"));
    EXPECT_TRUE(f.Menu.Checked("Option_ForceBackGround_5"));
    f.MenuClick("Option_ForceBackGround_5");  // clicking the forced one again frees it
    EXPECT_FALSE(f.Menu.Checked("Option_ForceBackGround_5"));
}

}  // namespace

namespace {

TEST(Commands, OnlineHelpOpensTheGuideBesideTheGame) {
    HeadlessGame game;
    ASSERT_TRUE(game.Form().MenuClick("HelpOnline1"));
    ASSERT_EQ(game.Machine().OpenedUrls().size(), 1u);
    std::string url = game.Machine().OpenedUrls()[0];
    EXPECT_EQ(url, "file://" + (game.Dir() / "README.md"));
    EXPECT_TRUE(std::filesystem::exists(url.substr(7)));
}

}  // namespace

namespace {

// The typed handles read the marks of the items their rows name, and a click reaches
// the value frames read without any lookup by name.
TEST(MenuTable, BindsEveryOptionToItsItem) {
    // BuildMainMenu, given TGameOptions, binds each option handle to its item. The cases use
    // pointers to members, so one loop checks every option listed.
    MenuModel m;
    TGameOptions o;
    ASSERT_NO_THROW(BuildMainMenu(m, &o));
    struct Case {
        TOption TGameOptions::* option;
        const char* item;
    };
    const Case cases[] = {
        {&TGameOptions::Snow, "OptionSnow"},
        {&TGameOptions::ShowBox, "OptionShowBox"},
        {&TGameOptions::ForceRealSky, "Option_ForceBackGround_5"},
        {&TGameOptions::PortraitZog3, "OptionZogPortraitStyle_zog3"},
        {&TGameOptions::GreetingBox, "N19"},
        {&TGameOptions::Pause, "GamePause"},
    };
    for (const Case& c : cases) {
        TOption& option = o.*c.option;
        ASSERT_TRUE(option.Bound()) << c.item;
        // The mark is written by item name through the model and read through the handle, showing
        // both see one state in each direction.
        m.SetChecked(c.item, true);
        EXPECT_TRUE(option.Checked()) << c.item;
        m.SetChecked(c.item, false);
        EXPECT_FALSE(option.Checked()) << c.item;
    }
    // Radio items set through their handle clear the rest of their group.
    o.PortraitZog3.SetChecked(true);
    EXPECT_FALSE(o.PortraitZog.Checked());
    EXPECT_TRUE(m.Checked("OptionZogPortraitStyle_zog3"));
}

TEST(MenuTable, EveryRowHasAUniqueNameAndItsRowIsFound) {
    // Rows with an empty name are skipped. For each named row, FindMenuRow must return that very
    // row's address, not just a row with the same name.
    std::set<std::string> names;
    for (const TMenuRow& row : MainMenuRows()) {
        if (*row.name == '\0') continue;
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_EQ(FindMenuRow(row.name), &row) << row.name;
    }
    EXPECT_EQ(FindMenuRow("OptionSnowy"), nullptr);  // a misspelt name finds nothing
}

// The menu's kept marks read and write "zog.ini" as the game always has: a file in the
// game's own layout comes back byte for byte, and a new file holds the same lines in the
// same order.
TEST(MenuTable, TheKeptMarksKeepTheSettingsFileAsItWas) {
    // The text uses the game's layout: CRLF lines, [ini] first, then kEntries hero sections with
    // scores counting down from 900. Storing into the loaded file must give the text back
    // unchanged.
    TSettings settings;
    DeclareSavedOptions(settings);
    ScriptedDialogs boxes;
    std::string text = "[ini]\r\nenable=1\r\nplugin=1\r\n";
    for (int n = 0; n < THighScoreTable::kEntries; ++n)
        text += "[hero" + std::to_string(n) + "]\r\nname=P" + std::to_string(n) + "\r\nscore=" +
                std::to_string(900 - n) + "\r\n";
    ProfileFile ini(kSettingsFileName, text);
    ASSERT_TRUE(LoadSettings(settings, ini, boxes));
    EXPECT_TRUE(settings.Option("plugin"));
    StoreSettings(settings, ini);
    EXPECT_EQ(ini.Text(), text);

    settings.SetOption("plugin", false);
    // A fresh file gets the hero sections first, then [ini] with plugin before enable. plugin is
    // written as 0 because it was just set false.
    ProfileFile fresh(kSettingsFileName, "");
    StoreSettings(settings, fresh);
    std::string expected;
    for (int n = 0; n < THighScoreTable::kEntries; ++n)
        expected += "[hero" + std::to_string(n) + "]\r\nname=P" + std::to_string(n) + "\r\nscore=" +
                    std::to_string(900 - n) + "\r\n";
    expected += "[ini]\r\nplugin=0\r\nenable=1\r\n";
    EXPECT_EQ(fresh.Text(), expected);
}

// OptionMoreLevel flips the saved "plugin" value and the MoreLevel option together, starting from
// whatever the value was.
TEST(MenuTable, ClickingTheSettingsMarkChangesTheFileValue) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    f.Menu.SetEnabled("MenuDebug", true);
    const bool before = f.Settings.Option("plugin");
    ASSERT_TRUE(f.MenuClick("OptionMoreLevel"));
    EXPECT_EQ(f.Settings.Option("plugin"), !before);
    EXPECT_EQ(f.Options.MoreLevel.Checked(), !before);
}

}  // namespace
