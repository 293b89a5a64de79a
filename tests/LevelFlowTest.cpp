// The level flow played on the real game headless: building a level, the map objects
// coming to life with the camera, the timer, the end of a level with its tally and
// fireworks, and where the game goes next.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "companion/Companion.h"

#include "app/record/StateDump.h"
#include "data/GameState.h"
#include "data/PowerStatus.h"
#include "app/level/LevelSession.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/background/BackGround1.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/TavioSprite.h"
#include "support/HeadlessGame.h"

namespace {

CommandLine AtLevel(int level) {
    CommandLine o;
    o.level = level;
    o.scene = SceneMain;
    return o;
}

int IndexOf(TMainForm& f, const std::string& name) { return FindLevelIndex(*f.MapLib.MapLib, name); }

// Ends the level as the hero would, leaving or dying, with the sequence over.
void EndLevel(THeroState state) {
    ASSERT_NE(HostLevel().Tavio, nullptr);
    HostLevel().Tavio->SetState(state);
    HostLevel().Tavio->StateDone = true;
    HostLevel().Tavio->MoveEnabled = false;  // keep the hero from resetting StateDone
}

// The first frame changes to scene 4 at its end, building the level; play frames
// follow from the second frame on.
TEST(LevelFlow, StartingALevelBuildsHeroSkyAndBackground) {
    HeadlessGame game(AtLevel(0));
    game.Frames(2);
    TMainForm& f = game.Form();
    ASSERT_EQ(f.Scenes().Scene, SceneMain);
    ASSERT_NE(f.Level().Hero(), nullptr);
    ASSERT_NE(f.Level().BackGround, nullptr);
    ASSERT_NE(f.Level().Sky, nullptr);
    EXPECT_EQ(HostGame().player.time, 6000 - 1);
    EXPECT_EQ(f.Audio->Music().file, "back1.mid");
    // The hero stands on its start cell.
    const TMap* level = f.Level().CurrentLevel();
    EXPECT_EQ(double(HostLevel().Tavio->X), level->StartCol * 16.0);
    // Leaving the scene clears the tree.
    f.Scenes().NextScene = SceneTitle;
    game.Frames(1);
    EXPECT_EQ(f.SpriteEngine->SpriteCount, 0);
    EXPECT_EQ(f.Level().BackGround, nullptr);
    EXPECT_EQ(f.Level().Hero(), nullptr);
}

TEST(LevelFlow, EveryColumnBeyondTheFirstScreenComesToLifeOnceAsItEnters) {
    HeadlessGame game(AtLevel(0));
    game.Frames(2);
    TMainForm& f = game.Form();
    auto& entries = f.LevelSprites[0];
    ASSERT_FALSE(entries.empty());
    for (const LevelSprite& e : entries) EXPECT_EQ(e.Created, e.Col <= 20) << e.Col;
    // Run right; the camera moves the level 2 pixels a frame once the hero passes x 150.
    game.Machine().Scripted().SetHeld(Bit(isRight));
    for (int i = 0; i < 200; ++i) {
        game.Frames(1);
        if (HostLevel().Tavio && HostLevel().Tavio->X < 149) continue;
        double x = f.Level().BackGround->X;
        for (const LevelSprite& e : entries) {
            bool entered = e.Col <= 20 || e.Col * 16 <= 320 - x;
            ASSERT_EQ(e.Created, entered) << "column " << e.Col << " at X " << x;
        }
    }
    EXPECT_LT(double(f.Level().BackGround->X), -20.0);
}

TEST(LevelFlow, EnteringALevelAgainBringsItsObjectsBack) {
    HeadlessGame game(AtLevel(0));
    game.Frames(2);
    TMainForm& f = game.Form();
    size_t created = 0;
    for (const LevelSprite& e : f.LevelSprites[0]) created += e.Created;
    ASSERT_GT(created, 0u);
    f.Scenes().NextScene = SceneGameOver;
    game.Frames(1);
    for (const LevelSprite& e : f.LevelSprites[0]) EXPECT_FALSE(e.Created);
    f.Scenes().NextScene = SceneMain;
    game.Frames(2);
    size_t again = 0;
    for (const LevelSprite& e : f.LevelSprites[0]) again += e.Created;
    EXPECT_EQ(again, created);
}

TEST(LevelFlow, TimeRunsDownUnlessUnlimited) {
    HeadlessGame game(AtLevel(0));
    game.Frames(11);
    EXPECT_EQ(HostGame().player.time, 6000 - 10);
    game.Form().Menu.SetEnabled("MenuDebug", true);
    game.Form().MenuClick("Option_unlimitedTime");
    game.Frames(10);
    EXPECT_EQ(HostGame().player.time, 6000 - 10);
    game.Form().MenuClick("Option_unlimitedTime");
    game.Frames(5);
    EXPECT_EQ(HostGame().player.time, 6000 - 15);
}

TEST(LevelFlow, AFastFinishShowsFireworksThenTalliesTheTime) {
    HeadlessGame game(AtLevel(0));
    game.Frames(1);
    TMainForm& f = game.Form();
    f.Level().FNextLevel = IndexOf(f, "ani01");
    EndLevel(THeroState::Leaving);
    int scoreBefore = HostGame().player.score;
    int countBefore = f.SpriteEngine->SpriteCount;
    game.Frames(30);  // fireworks at 10, 20 and 30
    EXPECT_EQ(f.Level().FireworkCount, 30);
    EXPECT_EQ(HostGame().player.score, scoreBefore);
    EXPECT_GE(f.SpriteEngine->SpriteCount, countBefore + 1);
    // The fireworks go on to 51, then every frame turns one shown time unit into points.
    game.Frames(21);
    EXPECT_EQ(f.Level().FireworkCount, 51);
    // (The level timer itself still runs during the tally.)
    int time = HostGame().player.time;
    game.Frames(1);
    EXPECT_EQ(HostGame().player.time, time - 1 - 20);
    EXPECT_EQ(HostGame().player.score, scoreBefore + 100);
    // Once the time is gone: the wipe, then the level card of the next level.
    game.Frames(HostGame().player.time / 20 + 20);
    EXPECT_EQ(f.Scenes().Scene, SceneGameOver);
    EXPECT_EQ(HostGame().player.level, IndexOf(f, "ani01"));
    EXPECT_EQ(HostGame().player.time, 0);
    EXPECT_EQ(HostGame().player.score % 100, 0);
}

TEST(LevelFlow, TallyRulesDependOnTheLevel) {
    struct Case {
        const char* level;
        const char* next;
        bool fireworks;
        bool tally;
    };
    // 0, 2, 4, 6, 7 show fireworks on a fast finish; 8, 9 and 11 and going to 8 or 9 skip
    // the tally; others tally at once.
    const Case cases[] = {
        {"1-2", "1-3", false, true},
        {"ani01", "1-2", false, false},
        {"B_1", "1-1", false, false},
        {"1-1", "B_2", false, false},
        {"1-3", "1-4", true, true},
    };
    for (const Case& c : cases) {
        HeadlessGame game;
        int level = IndexOf(game.Form(), c.level);
        ASSERT_GE(level, 0) << c.level;
        HostGame().player.level = level;
        game.Form().Scenes().NextScene = SceneMain;
        game.Frames(1);
        TMainForm& f = game.Form();
        f.Level().FNextLevel = IndexOf(f, c.next);
        EndLevel(THeroState::Leaving);
        int score = HostGame().player.score;
        game.Frames(1);
        EXPECT_EQ(f.Level().FireworkCount > 0, c.fireworks) << c.level;
        if (c.fireworks) game.Frames(51);
        int tallied = HostGame().player.score - score;
        if (c.tally) {
            EXPECT_GT(tallied, 0) << c.level;
            EXPECT_EQ(tallied % 100, 0) << c.level;  // 100 points per shown time unit
        } else {
            EXPECT_EQ(tallied, 0) << c.level;
            EXPECT_TRUE(f.Scenes().FadeActive) << c.level;  // straight to the wipe
        }
    }
}

TEST(LevelFlow, ADeathCostsALifeAndShowsTheCardOfTheSameLevel) {
    HeadlessGame game(AtLevel(0));
    game.Frames(1);
    HostGame().player.FStatus = fsBig;
    EndLevel(THeroState::Dying);
    game.Frames(16);
    EXPECT_EQ(game.Form().Scenes().Scene, SceneGameOver);
    EXPECT_EQ(HostGame().player.life, 2);
    EXPECT_EQ(HostGame().player.FStatus, fsSmall);
    EXPECT_EQ(HostGame().player.level, 0);
}

TEST(LevelFlow, ADeathWithTheLastLifeGoesToTheGameOverCard) {
    HeadlessGame game(AtLevel(0));
    game.Frames(1);
    HostGame().player.life = 1;
    HostGame().player.score = 0;
    EndLevel(THeroState::Dying);
    game.Frames(16);
    EXPECT_EQ(game.Form().Scenes().Scene, SceneGameOver);
    EXPECT_EQ(HostGame().player.life, 0);
    // The card's button: no high score, so a new game starts from the title.
    game.Machine().Scripted().SetHeld(Bit(Button(1)));
    game.Frames(1);
    EXPECT_EQ(game.Form().Scenes().Scene, SceneTitle);
    EXPECT_EQ(HostGame().player.life, 3);
}

TEST(LevelFlow, LeavingForALevelThatDoesNotExistKeepsTheLevel) {
    HeadlessGame game(AtLevel(1));
    game.Frames(1);
    TMainForm& f = game.Form();
    f.Level().FNextLevel = 999;
    EndLevel(THeroState::Leaving);
    HostGame().player.time = 0;  // nothing to tally
    game.Frames(20);
    EXPECT_EQ(f.Scenes().Scene, SceneMain);
    EXPECT_EQ(HostGame().player.level, 1);
    EXPECT_EQ(f.ErrorText, "FNextLevel参数有误");
}

// A level whose tune is missing starts silent, and says why on screen as well as in the log.
TEST(LevelFlow, AMissingLevelTuneIsShownAsTheErrorText) {
    HeadlessGame game(AtLevel(0), [](GameDir& d) { std::filesystem::remove(d / "back1.mid"); });
    const size_t before = companion::LoggedTotal();
    game.Frames(2);
    TMainForm& f = game.Form();
    ASSERT_EQ(f.Scenes().Scene, SceneMain);
    EXPECT_EQ(f.ErrorText, "播放背景音乐失败可能是BackMusic[player.level]不正确");
    const auto& log = companion::LoggedMessages();
    const size_t fresh = std::min(log.size(), companion::LoggedTotal() - before);
    const auto mentions = std::count_if(log.end() - static_cast<long>(fresh), log.end(), [](const std::string& m) {
        return m.find("播放背景音乐失败可能是BackMusic") != std::string::npos;
    });
    EXPECT_EQ(mentions, 1);
    // The level is played all the same.
    ASSERT_NE(f.Level().Hero(), nullptr);
}

// A Debug-menu jump during play chooses the level built at the next start: the running
// level stays whole (its name, its objects, its rules) until it ends.
TEST(LevelFlow, ADebugJumpTakesEffectAtTheNextLevelStart) {
    struct Case {
        const char* how;
        THeroState end;
    };
    for (const Case c : {Case{"death", THeroState::Dying}, Case{"exit", THeroState::Leaving}}) {
        HeadlessGame game(AtLevel(0));
        TMainForm& f = game.Form();
        game.Frames(10);
        const int water = IndexOf(f, "2-2");
        f.Menu.SetEnabled("MenuDebug", true);
        ASSERT_TRUE(f.MenuClick("LevelJump05"));
        ASSERT_EQ(HostGame().player.level, water);
        game.Frames(30);
        EXPECT_EQ(f.Level().LevelName(), "1-1") << c.how;
        EXPECT_EQ(f.Level().PlayedLevel(), 0) << c.how;
        for (const LevelSprite& e : f.LevelSprites[static_cast<size_t>(water)])
            ASSERT_FALSE(e.Created) << c.how << ": 2-2's object at column " << e.Col << " came to life in 1-1";
        // The rules that go by the level's name (2-2's swimming, its slow camera) see 1-1.
        EXPECT_EQ(f.Level().CurrentLevel()->LevelName, "1-1") << c.how;
        // The end of the level goes to the card of the chosen level, and 1-1 is whole again.
        f.Level().FNextLevel = IndexOf(f, "ani01");
        HostGame().player.time = 0;  // nothing to tally
        EndLevel(c.end);
        game.Frames(20);
        EXPECT_EQ(f.Scenes().Scene, SceneGameOver) << c.how;
        EXPECT_EQ(HostGame().player.level, water) << c.how;
        for (const LevelSprite& e : f.LevelSprites[0]) ASSERT_FALSE(e.Created) << c.how << " column " << e.Col;
        f.Scenes().NextScene = SceneMain;
        game.Frames(2);
        EXPECT_EQ(f.Level().LevelName(), "2-2") << c.how;
    }
}

// Swimming up in 2-2 stops at the foot of the HUD's band: the hero stays in sight.
TEST(LevelFlow, TheSwimmerStaysBelowTheHud) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    HostGame().player.level = IndexOf(f, "2-2");
    f.Scenes().NextScene = SceneMain;
    game.Frames(2);
    ASSERT_NE(HostLevel().Tavio, nullptr);
    double highest = 240;
    for (int i = 0; i < 400; ++i) {
        // Strokes: Up pressed anew every few frames, Right now and then.
        game.Machine().Scripted().SetHeld((i % 6 < 3 ? Bit(isUp) : 0) | (i % 50 < 10 ? Bit(isRight) : 0));
        game.Frames(1);
        ASSERT_NE(HostLevel().Tavio, nullptr);
        highest = std::min(highest, double(HostLevel().Tavio->Y));
    }
    EXPECT_GE(highest, 32.0);
    EXPECT_LE(highest, 40.0) << "the strokes did not take the swimmer up to the band";
}

// The names a player reads: the map's own, except for the internal ones.
TEST(LevelFlow, InternalLevelNamesAreShownAsPlayersNames) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    const std::pair<const char*, const char*> cases[] = {
        {"1-1", "1-1"}, {"2-4", "2-4"}, {"ani01", "On the way"}, {"B_1", "Bonus room"},
        {"B_2", "Bonus room"}, {"B_3", "Bonus room"}, {"Level18", "Level18"},
    };
    for (auto [map, shown] : cases) EXPECT_EQ(f.ShownLevelName(IndexOf(f, map)), shown) << map;
    EXPECT_EQ(f.ShownLevelName(-1), "");
}

TEST(LevelFlow, ExitsFindTheirLevelByNameOrTheDefaultSuccessor) {
    HeadlessGame game(AtLevel(0));
    game.Frames(1);
    TMainForm& f = game.Form();
    f.Level().LevelExit("");
    EXPECT_EQ(f.Level().FNextLevel, IndexOf(f, "ani01"));
    EXPECT_EQ(f.Level().DebugText, std::to_string(IndexOf(f, "ani01")));
    f.Level().LevelExit("1-4");
    EXPECT_EQ(f.Level().FNextLevel, IndexOf(f, "1-4"));
    f.Level().LevelExit("nowhere");
    EXPECT_EQ(f.Level().FNextLevel, -1);
    EXPECT_EQ(f.ErrorText, "找不到指定要进入的关卡 nowhere");
}

TEST(LevelFlow, TheWalkAfterTheFirstLevelPlaysItself) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    HostGame().player.level = IndexOf(f, "ani01");
    f.Scenes().NextScene = SceneMain;
    game.Frames(2);
    EXPECT_FALSE(f.Level().InputEnabled());
    double x = HostLevel().Tavio->X;
    game.Frames(20);
    EXPECT_GT(double(HostLevel().Tavio->X), x);
    EXPECT_EQ(HostLevel().Tavio->Facing, TFacing::Right);
}

TEST(LevelFlow, CheatsActOnTheHero) {
    HeadlessGame game(AtLevel(0));
    game.Frames(1);
    TMainForm& f = game.Form();
    f.Menu.SetEnabled("MenuDebug", true);
    HostGame().player.FStatus = fsSmall;
    ASSERT_TRUE(f.MenuClick("Menu_SetTavioStatus2"));
    EXPECT_EQ(HostGame().player.FStatus, fsFire);
    EXPECT_EQ(HostGame().player.BulletType, "FireBall");
    ASSERT_TRUE(f.MenuClick("OptionGod"));
    EXPECT_EQ(HostLevel().Tavio->State, THeroState::Star);
    EXPECT_EQ(HostLevel().Tavio->InvincibleTime, 1800);
    ASSERT_TRUE(f.MenuClick("OptionGod"));
    EXPECT_EQ(HostLevel().Tavio->State, THeroState::Hurt);
    ASSERT_TRUE(f.MenuClick("MenuSuicide"));
    EXPECT_EQ(HostLevel().Tavio->State, THeroState::Dying);
    ASSERT_TRUE(f.MenuClick("Menu_playerlife99"));
    EXPECT_EQ(HostGame().player.life, 99);
}

}  // namespace

namespace {

bool AnyPixel(Surface& s, const TRect& r, uint16_t pixel) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (s.Pixel(x, y) == pixel) return true;
    return false;
}

TEST(LevelDrawing, TheTimeTurnsRedBelowFiftyShown) {
    HeadlessGame game(AtLevel(0));
    game.Frames(2);
    const uint16_t red = game.Screen().ColorMatch(clRed);
    // The values' row right of the score, where the layout puts the time column.
    const TRect timeText{160, 20, 320, 34};
    HostGame().player.time = 1001;  // 50 shown after this frame's tick
    game.Frames(1);
    EXPECT_FALSE(AnyPixel(game.Screen(), timeText, red));
    HostGame().player.time = 1000;  // 49 shown
    game.Frames(1);
    EXPECT_TRUE(AnyPixel(game.Screen(), timeText, red));
}

TEST(LevelDrawing, FogOnlyUnderABlueSky) {
    struct Case {
        const char* level;
        bool fog;
    };
    for (Case c : {Case{"1-1", true}, Case{"1-2", false}}) {
        HeadlessGame game;
        TMainForm& f = game.Form();
        HostGame().player.level = FindLevelIndex(*f.MapLib.MapLib, c.level);
        f.Scenes().NextScene = SceneMain;
        f.Menu.SetEnabled("MenuDebug", true);
        f.MenuClick("OptionFog");
        f.MenuClick("Option_ForceBackGround_2");  // black behind both levels
        game.Frames(2);
        // An empty stretch of sky in both levels.
        EXPECT_EQ(game.Screen().Pixel(200, 100) == game.Screen().ColorMatch(clWhite), c.fog) << c.level;
        EXPECT_EQ(game.Screen().Pixel(201, 100), 0) << c.level;
    }
}

}  // namespace

namespace {

TEST(LevelFlow, ALevelOfFifteenColumnsOrFewerNeverScrolls) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    HostGame().player.level = FindLevelIndex(*f.MapLib.MapLib, "1-1");
    f.MapLib.MapLib->Map(HostGame().player.level)->SetWidth(15);
    f.Scenes().NextScene = SceneMain;
    game.Machine().Scripted().SetHeld(Bit(isRight));
    for (int i = 0; i < 200; ++i) {
        game.Frames(1);
        if (!f.Level().BackGround) continue;
        ASSERT_EQ(f.Level().BackGround->ScrollDX, 0.0);
        ASSERT_EQ(f.Level().BackGround->ScrollDY, 0.0);  // and 15 rows never scroll down
    }
    EXPECT_EQ(double(f.Level().BackGround->X), 0.0);
    EXPECT_GT(double(HostLevel().Tavio->X), 150.0);  // the hero walks on past the middle
}

}  // namespace

TEST(LevelFlow, TracesShowTheHeroStatesAsTheirNumbers) {
    HeadlessGame game(AtLevel(0));
    game.Frames(2);
    ASSERT_NE(HostLevel().Tavio, nullptr);
    HostGame().player.FStatus = fsFire;
    HostLevel().Tavio->SetState(THeroState::Dying);
    HostLevel().Tavio->VState = TVState::Falling;
    HostLevel().Tavio->Facing = TFacing::Left;
    const nlohmann::json t = TraceRecord(game.Form(), 2, 0, false);
    const std::pair<nlohmann::json, unsigned> want[] = {
        {t["hero"]["state"], 3}, {t["hero"]["vstate"], 2}, {t["hero"]["facing"], 1}, {t["player"]["FStatus"], 2}};
    for (const auto& [value, number] : want) {
        EXPECT_TRUE(value.is_number_unsigned()) << value;
        EXPECT_EQ(value, number);
    }
}
