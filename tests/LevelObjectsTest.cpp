// The objects that end a level: exits and warp points, the flag pole and its flag,
// fireworks and the hero's bubbles.
#include <gtest/gtest.h>

#include "data/GameState.h"
#include "app/level/LevelSession.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/Sprite_Factory_Method_Create.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/hero/Bubble.h"
#include "sprites/objects/effects/Firework.h"
#include "sprites/objects/items/Bonus2000.h"
#include "sprites/objects/items/Bonus400.h"
#include "sprites/objects/items/Bonus800.h"
#include "sprites/objects/triggers/Exit.h"
#include "sprites/objects/triggers/Flag.h"
#include "sprites/objects/triggers/FlagPole.h"
#include "sprites/objects/triggers/Jump.h"
#include "sprites/objects/triggers/Obstacle.h"
#include "support/SpriteTestHost.h"

namespace {

// The sprites of class T in the engine.
template <class T>
std::vector<T*> All(TSpriteEngine& engine) {
    // Sprites are matched by dynamic_cast, so subclasses count as their base class, and dead
    // sprites are left out even while the engine still holds them.
    std::vector<T*> found;
    for (int i = 0; i < engine.Count(); ++i)
        if (auto* s = dynamic_cast<T*>(engine.Items(i)); s != nullptr && !s->IsDead()) found.push_back(s);
    return found;
}

// A flat level with its floor on row 12 (y 192), the hero started at column 2, row 11, and a flag
// pole at x 200 whose 120-pixel picture spans y 72 to 192.
struct PoleLevel {
    PoleLevel() {
        // The three points pop-ups that the pole or its flag may spawn each get a 16 by 8 picture,
        // alongside the pole's and the flag's own.
        for (const char* n : {"Bonus400", "Bonus800", "Bonus2000"}) host.AddPicture(1, n, 16, 8);
        host.AddPicture(2, "flagPole", 4, 120);
        host.AddPicture(2, "flag", 16, 16);
        host.MakeBackground();
        host.Floor(12, 0, 39);
        host.level_.StartCol = 2;
        host.level_.StartRow = 11;
        hero = new TTavioSprite(&host.engine_);
        pole = new TFlagPole(&host.engine_);
        pole->X = 200;
        pole->Y = 72;  // bottom on the floor at 192
        host.Frames(5);
    }
    SpriteTestHost host;
    TTavioSprite* hero = nullptr;
    TFlagPole* pole = nullptr;
};

}  // namespace

TEST(LevelObjects, WarpPointsGoToTheirNumberAndPipesNeedDown) {
    SpriteTestHost host;
    // Ids 80 to 94 make the warps, and each warp's LevelIndex is its id minus 80; only warps 4, 5,
    // 8, 9 and 13 want Down held, and every warp is invisible.
    for (int n = 0; n <= 14; ++n) {
        auto* s = dynamic_cast<TExit*>(CreateSpriteById(&host.engine_, 80 + n));
        ASSERT_NE(s, nullptr) << n;
        EXPECT_EQ(s->LevelIndex, static_cast<uint32_t>(n));
        EXPECT_EQ(s->NeedDown, n == 4 || n == 5 || n == 8 || n == 9 || n == 13) << n;
        EXPECT_FALSE(s->Visible);
    }
    // Id 6 makes a plain exit with level index 0 that needs no Down, while ids 7 and 8 make the
    // obstacle and the flag pole.
    auto* exit = dynamic_cast<TExit*>(CreateSpriteById(&host.engine_, 6));
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->LevelIndex, 0u);
    EXPECT_FALSE(exit->NeedDown);
    EXPECT_NE(dynamic_cast<TObstacle*>(CreateSpriteById(&host.engine_, 7)), nullptr);
    EXPECT_NE(dynamic_cast<TFlagPole*>(CreateSpriteById(&host.engine_, 8)), nullptr);

    TJump4 pipe(&host.engine_);
    EXPECT_TRUE(pipe.IsExit());
    EXPECT_TRUE(pipe.ExitNeedsDown());
    EXPECT_TRUE(exit->IsExit());
    EXPECT_FALSE(exit->ExitNeedsDown());
    EXPECT_EQ(pipe.TargetLevel(), "1-4");
    EXPECT_EQ(pipe.ExitTarget(), "1-4");
    TJump14 beyond(&host.engine_);
    EXPECT_EQ(beyond.TargetLevel(), "*");
    // After both targets have been asked for, exactly one "Level not found!" box is expected.
    EXPECT_EQ(host.boxes_, std::vector<std::string>{"Level not found!"});
}

TEST(LevelObjects, HeroTakesAnExitAtOnceButAPipeOnlyWithDown) {
    // Runs once with the plain exit TJump1 and once with the pipe TJump5, each placed at 88,168
    // near the hero's start cell.
    for (const bool pipe : {false, true}) {
        SpriteTestHost host;
        host.levels_.push_back("2-1");
        host.MakeBackground();
        host.Floor(12, 0, 39);
        host.level_.StartCol = 5;
        host.level_.StartRow = 11;
        auto* hero = new TTavioSprite(&host.engine_);
        TExit* exit = pipe ? static_cast<TExit*>(new TJump5(&host.engine_)) : new TJump1(&host.engine_);
        exit->X = 88;
        exit->Y = 168;
        host.Frames(5);
        // A plain exit takes the hero within the five settling frames; the pipe leaves him Normal
        // until Down is held.
        EXPECT_EQ(hero->State, pipe ? THeroState::Normal : THeroState::Leaving);
        if (pipe) {
            host.Hold(Bit(isDown));
            host.Frames(2);
            EXPECT_EQ(hero->State, THeroState::Leaving);
            EXPECT_EQ(host.Count(host.sounds_, "pipe"), 1);
        }
        // Only one exit is recorded per run: TJump1 leads to "ani01" and the pipe to "2-1", the
        // single name in the host's level list.
        EXPECT_EQ(host.exits_, std::vector<std::string>{pipe ? "2-1" : "ani01"});
    }
}

TEST(LevelObjects, ExitsStayOnTheirCellWhileTheLevelScrolls) {
    SpriteTestHost host;
    host.MakeBackground();
    // A scroll of 2 pixels a frame for two frames moves the exit from 100 to 96 on both axes, so
    // it keeps its place in the map.
    host.bg_->ScrollDX = 2;
    host.bg_->ScrollDY = 2;
    TJump2 j(&host.engine_);
    j.X = 100;
    j.Y = 100;
    host.Frames(2);
    EXPECT_EQ(j.X, 96);
    EXPECT_EQ(j.Y, 96);
}

TEST(LevelObjects, PoleUpperHalfGives800LowerHalf400AndOnlyOnce) {
    struct Case {
        double heroY;
        int points;
    };
    // The pole spans y 72 to 192 with its middle at 132, so a hero at y 100 touches the upper half
    // and scores 800, and one at 176 touches the lower half and scores 400.
    for (const Case c : {Case{100, 800}, Case{176, 400}}) {
        PoleLevel l;
        ASSERT_FALSE(HostLevel().FlagReached);
        l.hero->X = 194;
        l.hero->Y = c.heroY;
        l.host.Frame();
        EXPECT_TRUE(HostLevel().FlagReached);
        EXPECT_EQ(HostGame().player.score, c.points);
        EXPECT_EQ(l.hero->State, THeroState::Leaving);
        // Touching the pole records one exit with an empty target name and starts the flag music.
        EXPECT_EQ(l.host.exits_, std::vector<std::string>{""});
        EXPECT_EQ(l.host.music_, std::vector<std::string>{"flag.mid"});
        // The pop-up of the points won, at the pole's foot; never a second one.
        const auto high = All<TBonus800>(l.host.engine_);
        const auto low = All<TBonus400>(l.host.engine_);
        ASSERT_EQ(low.size(), 1u);  // a TBonus800 is a TBonus400 too
        EXPECT_EQ(high.size(), c.points == 800 ? 1u : 0u);
        EXPECT_EQ(low[0]->X, 210);
        EXPECT_EQ(low[0]->Y, 192);
        EXPECT_EQ(low[0]->LifeTime, 200);
        // Ten more frames of contact must add no pop-up, no points and no second exit.
        l.host.Frames(10);
        EXPECT_EQ(All<TBonus400>(l.host.engine_).size(), 1u);
        EXPECT_EQ(HostGame().player.score, c.points);
        EXPECT_EQ(l.host.exits_.size(), 1u);
    }
}

TEST(LevelObjects, FlagGives2000AndTheHeroRidesItDown) {
    PoleLevel l;
    TFlag* flag = l.pole->Flag;
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->X, 192);
    EXPECT_EQ(flag->Y, 79);
    // At 180,75 the hero overlaps the flag at 192,79 but stays clear of the pole at x 200.
    l.hero->X = 180;  // touches the flag, not the pole
    l.hero->Y = 75;
    l.host.Frame();
    EXPECT_TRUE(flag->Riding);
    EXPECT_EQ(HostGame().player.score, 2000);
    const auto popups = All<TBonus2000>(l.host.engine_);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->X, 210);
    EXPECT_EQ(popups[0]->Y, 192);
    EXPECT_EQ(All<TBonus400>(l.host.engine_).size(), 1u);  // the flag's own, no pole pop-up
    l.host.Frames(20);
    EXPECT_EQ(l.pole->Lowered, 20);  // the pole moved before the flag was reached
    EXPECT_EQ(l.hero->X, flag->X);
    EXPECT_EQ(l.hero->Y, flag->Y - l.hero->Height);
    l.host.Frames(200);
    EXPECT_EQ(l.pole->Lowered, 120 - 23);  // slides to the foot of the pole and stops
    EXPECT_EQ(HostGame().player.score, 2000);
}

TEST(LevelObjects, FireworkBangsPlaysOnceAndGoes) {
    SpriteTestHost host;
    for (int i = 0; i < 3; ++i) host.AddPicture(1, "fireworks1[" + std::to_string(i) + "]", 32, 32);
    auto* f = new TFirework(&host.engine_);
    EXPECT_EQ(host.sounds_, std::vector<std::string>{"cannon"});
    EXPECT_FALSE(f->Looped());
    EXPECT_TRUE(f->SequenceMode);
    int frames = 0;
    // The 50-frame cap ends the loop even if the firework never dies.
    while (host.engine_.SpriteCount > 0 && frames < 50) {
        host.Frame();
        ++frames;
    }
    EXPECT_EQ(host.engine_.SpriteCount, 0);
    EXPECT_EQ(frames, 5);  // steps at the frame counter's 0 and 4; killed on the last picture
}

TEST(LevelObjects, BubblesRiseAndBurstAtTheSurfaceLine) {
    SpriteTestHost host;
    auto* b = new TBubble(&host.engine_);
    b->X = 100;
    // From y 52 the bubble is still alive after three frames and gone after the fourth, when it
    // reaches the surface line at 48.
    b->Y = 52;
    host.Frames(3);
    EXPECT_FALSE(b->IsDead());
    host.Frame();
    EXPECT_EQ(host.engine_.SpriteCount, 0);  // reached 48
}

TEST(LevelObjects, SwimmingHeroBlowsBubbleBursts) {
    SpriteTestHost host;
    host.MakeBackground();
    // The level is named "2-2", the water level, so the hero swims in it.
    host.level_.LevelName = "2-2";
    host.Floor(12, 0, 39);
    host.level_.StartCol = 5;
    host.level_.StartRow = 11;
    auto* hero = new TTavioSprite(&host.engine_);
    host.Frames(300);
    int bubbles = 0;
    for (int i = 0; i < host.engine_.Count(); ++i) bubbles += dynamic_cast<TBubble*>(host.engine_.Items(i)) != nullptr;
    // Bubbles blown earlier may have burst by frame 300, so the hero's BubbleCount is added to the
    // bubbles still in the engine.
    EXPECT_GT(hero->BubbleCount + bubbles, 0);
}
