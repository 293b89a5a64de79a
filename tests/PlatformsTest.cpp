// Platforms and scenery on a small hand-built level: the lifts' paths, riding them, walls
// that stop a rider, the spring's throw, water, trees, the airship, rain and snow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/Sprite_Factory_Method_Create.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/SuperSprite1.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/enemies/Enemy1.h"
#include "sprites/objects/platforms/Pedal4.h"
#include "sprites/objects/platforms/Pedal5.h"
#include "sprites/objects/platforms/Pedal7.h"
#include "sprites/objects/platforms/Spring.h"
#include "sprites/objects/scenery/AirShip.h"
#include "sprites/objects/scenery/RainPoint.h"
#include "sprites/objects/scenery/SnowFlake.h"
#include "sprites/objects/scenery/Tree.h"
#include "sprites/objects/scenery/Water.h"
#include "sprites/objects/triggers/Obstacle.h"
#include "support/SpriteTestHost.h"

namespace {

constexpr int kPedalW = 48, kPedalH = 12;

// The pictures of this family at the sizes the pack gives them.
void AddFamilyPictures(SpriteTestHost& host) {
    host.AddPicture(2, "pedal", kPedalW, kPedalH);
    host.AddPicture(2, "pedal2", kPedalW, kPedalH);
    host.AddPicture(2, "Spring", 16, 32, 4);
    host.AddPicture(2, "water1", 320, 16, 16);
    host.AddPicture(2, "Tree1", 32, 48);
    host.AddPicture(2, "Tree2", 32, 64);
    host.AddPicture(2, "Tree3", 32, 64);
    host.AddPicture(2, "Tree4", 32, 48, 4);
    host.AddPicture(2, "AirShip-toleft", 64, 32, 2);
    host.AddPicture(1, "RainPoint", 3, 6);
    host.AddPicture(1, "SnowFlake", 7, 7);
}

TSprite* Make(SpriteTestHost& host, int id, double x, double y) {
    TSprite* s = CreateSpriteById(&host.engine_, id);
    if (s == nullptr) return nullptr;
    s->X = x;
    s->Y = y;
    if (auto* p = dynamic_cast<TPedal7*>(s)) {
        p->CenterX = x;
        p->CenterY = y;
    }
    return s;
}

// A hero standing with its feet on the top of whatever is at y (small: 16 x 16).
TTavioSprite* HeroAt(SpriteTestHost& host, double x, double feetY) {
    host.level_.StartCol = 0;
    host.level_.StartRow = 0;
    auto* hero = new TTavioSprite(&host.engine_);
    hero->X = x;
    hero->Y = feetY - hero->Height;
    hero->PlaceProbes();
    return hero;
}

}  // namespace

TEST(Platforms, EachIdBuildsItsClassWithThePlatformPicture) {
    SpriteTestHost host;
    AddFamilyPictures(host);
    const std::pair<int, const char*> ids[] = {{4, "TSpring"},  {30, "TTree1"},  {31, "TTree2"},  {32, "TTree3"},
                                               {33, "TTree4"},  {36, "TAirShip"}, {37, "TWater"},  {60, "TPedal1"},
                                               {61, "TPedal2"}, {62, "TPedal3"}, {63, "TPedal4"}, {64, "TPedal5"},
                                               {65, "TPedal6"}, {66, "TPedal7"}};
    for (auto [id, name] : ids) {
        TSprite* s = CreateSpriteById(&host.engine_, id);
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(s->ClassName(), name);
        if (id >= 60) {
            auto* p = dynamic_cast<TPedal*>(s);
            ASSERT_NE(p, nullptr) << name;
            EXPECT_EQ(p->Width, kPedalW);
            EXPECT_EQ(p->Z(), 2);
            EXPECT_TRUE(p->CanTrample);
            EXPECT_TRUE(p->SolidForProbes());
        }
    }
    // The sky levels show the cloud.
    for (const char* level : {"3-1-4", "3-3-2", "1-3"}) {
        host.level_.LevelName = level;
        auto* p = dynamic_cast<TPedal*>(CreateSpriteById(&host.engine_, 60));
        ASSERT_NE(p, nullptr);
        const bool cloud = std::string(level) != "1-3";
        EXPECT_EQ(p->Image, &host.lists_[1].Find(cloud ? "pedal2" : "pedal")) << level;
    }
}

TEST(Platforms, EachKindFollowsItsPath) {
    struct Case {
        int id;
        double x0, y0;
        int frames;
        double x, y;
    };
    const Case cases[] = {
        {60, 100, 100, 50, 100, 50},   // rising lift
        {60, 100, -9, 2, 100, 250},    // above -10: back in at the bottom
        {61, 100, 100, 50, 100, 150},  // falling lift
        {61, 100, 249, 2, 100, -10},   // below 250: back in at the top
        {62, 100, 100, 120, 100, -20}, // up 120
        {62, 100, 100, 180, 100, 40},  // then down
        {62, 100, 100, 240, 100, 100}, // a whole round trip
        {63, 100, 100, 100, 200, 100}, // right 100
        {63, 100, 100, 150, 150, 100}, // then back
        {63, 100, 100, 200, 100, 100},
        {64, 100, 100, 30, 70, 100},   // drifts left until stepped on
        {65, 100, 100, 13, 113, 87},   // weaves right while climbing
        {65, 100, 100, 98, 86, 2},     // top of the climb, at the left of the weave
        {65, 100, 100, 196, 100, 99},  // one cycle: one pixel higher
        {65, 100, 100, 392, 100, 98},
    };
    for (const Case& c : cases) {
        SpriteTestHost host;
        AddFamilyPictures(host);
        TSprite* s = Make(host, c.id, c.x0, c.y0);
        ASSERT_NE(s, nullptr);
        host.Frames(c.frames);
        EXPECT_EQ(double(s->X), c.x) << "id " << c.id << " after " << c.frames;
        EXPECT_EQ(double(s->Y), c.y) << "id " << c.id << " after " << c.frames;
    }
}

TEST(Platforms, TheCirclingPlatformGoesRoundItsCentreAndTheCentreScrolls) {
    for (const double scroll : {0.0, 2.0}) {
        SpriteTestHost host;
        AddFamilyPictures(host);
        host.MakeBackground();
        host.bg_->ScrollDX = scroll;
        auto* p = static_cast<TPedal7*>(Make(host, 66, 100, 100));
        for (int n = 1; n <= 70; ++n) {
            host.Frame();
            const double cx = 100 - scroll * n;
            ASSERT_NEAR(double(p->X), cx + 30 * std::cos(0.05 * n), 1e-9) << n;
            ASSERT_NEAR(double(p->Y), 100 + 30 * std::sin(0.05 * n), 1e-9) << n;
        }
    }
}

TEST(Platforms, TheDriftingPlatformStopsAndFallsUnderTheHeroAndLeavesBelow) {
    SpriteTestHost host;
    AddFamilyPictures(host);
    host.MakeBackground();
    auto* p = static_cast<TPedal5*>(Make(host, 64, 100, 150));
    host.Frames(3);
    EXPECT_EQ(double(p->X), 97);
    // The hero drops onto it.
    auto* hero = HeroAt(host, 110, 140);
    host.Frames(12);
    EXPECT_EQ(p->Direction, 0);
    EXPECT_EQ(p->FallState, TFallState::Falling);
    const double x = p->X, y = p->Y;
    host.Frames(10);
    EXPECT_EQ(double(p->X), x);
    EXPECT_NEAR(double(p->Y), y + 16, 1e-9);  // 1.6 pixels a frame
    EXPECT_GT(double(hero->Y), 140.0);        // the hero goes down with it
    // It falls until it is gone below 320; its height is read only while it is there.
    int frames = 0;
    double lastY = p->Y;
    while (frames < 200) {
        host.Frame();
        ++frames;
        if (Gone(p)) break;
        lastY = p->Y;
    }
    EXPECT_TRUE(Gone(p));
    EXPECT_GT(lastY, 300.0);
}

namespace {

// A walker (the toad) standing still, its feet on the top of whatever is at y.
TEnemy1* WalkerAt(SpriteTestHost& host, double x, double feetY) {
    host.AddPicture(3, "Enemy-toad", 16, 16, 2);
    auto* walker = new TEnemy1(&host.engine_);
    walker->CanWalk = false;
    walker->X = x;
    walker->Y = feetY - walker->Height;
    return walker;
}

}  // namespace

// The hero, a walker and a walking item stand on each kind of platform and go wherever it
// goes, sideways and up and down, for a whole cycle of its path (the endless lifts and the
// drifting platform: as far as the screen lets them). Whether the rider or the platform
// moves first in a frame does not matter.
TEST(Platforms, EveryKindCarriesWhoStandsOnIt) {
    struct Case {
        int id;
        int frames;
        double shiftX;  // where the plank is put, from where the rider stands (the circling
                        // platform starts its circle its radius right of its centre)
    };
    const Case cases[] = {{60, 100, 0}, {61, 60, 0},  {62, 240, 0}, {63, 200, 0},
                          {64, 30, 0},  {65, 196, 0}, {66, 126, -30}};
    for (const Case& c : cases) {
        for (const char* kind : {"hero", "walker", "item"}) {
            for (const bool riderFirst : {true, false}) {
                SCOPED_TRACE("id " + std::to_string(c.id) + " " + kind +
                             (riderFirst ? ", rider made first" : ", platform made first"));
                const bool walker = std::string(kind) == "walker", item = std::string(kind) == "item";
                SpriteTestHost host;
                AddFamilyPictures(host);
                host.MakeBackground();
                const double px = 120, py = 140;
                HostLevel().JumpImpulse = BaseJump - 6;  // bounds the walker's fall as in play
                TSprite* rider = nullptr;
                TSprite* p = nullptr;
                auto makeRider = [&] {
                    if (walker) {
                        rider = WalkerAt(host, px + 16, py);
                    } else if (item) {
                        // A walking item (the base of the mushrooms and the star), held still.
                        auto* w = new TSuperSprite1(&host.engine_);
                        w->Width = 16;
                        w->Height = 16;
                        w->HSpeed = 0;
                        w->X = px + 16;
                        w->Y = py - 16;
                        w->PlaceProbes();
                        rider = w;
                    } else {
                        rider = HeroAt(host, px + 16, py);
                    }
                };
                auto holdStill = [&] {
                    if (item) static_cast<TSuperSprite1*>(rider)->Direction = TFacing::None;
                };
                if (!riderFirst) p = Make(host, c.id, px + c.shiftX, py);
                makeRider();
                if (riderFirst) p = Make(host, c.id, px + c.shiftX, py);
                ASSERT_NE(p, nullptr);
                // Landed on the plank (the circling one starts its circle away under it).
                for (int i = 0; i < 30; ++i) {
                    holdStill();
                    host.Frame();
                }
                ASSERT_NEAR(double(rider->Y) + rider->Height, double(p->Y), 1.0);
                const double rx0 = rider->X, ry0 = rider->Y, px0 = p->X, py0 = p->Y;
                double worst = 0;
                for (int i = 0; i < c.frames; ++i) {
                    holdStill();
                    host.Frame();
                    ASSERT_FALSE(Gone(rider)) << i;
                    worst = std::max(worst, std::abs(double(rider->Y) + rider->Height - p->Y));
                }
                // Its feet never leave the plank's top, and it went as far as the plank.
                EXPECT_LE(worst, 1.0);
                EXPECT_NEAR(double(rider->X) - rx0, double(p->X) - px0, 1e-6);
                EXPECT_NEAR(double(rider->Y) - ry0, double(p->Y) - py0, 1e-6);
                if (c.id == 64 && !walker && !item) {
                    EXPECT_EQ(static_cast<TPedal5*>(p)->FallState, TFallState::Falling);
                }
            }
        }
    }
}

// A wall stops a rider where it stands and the plank slides on out from under it: a pillar
// hanging down to just above the shuttle's plank (its bottom at y 128, the plank's top at
// 140), and the floor below.
TEST(Platforms, ARiderMeetingAWallStaysAndThePlankSlidesAway) {
    for (const bool walker : {false, true}) {
        SCOPED_TRACE(walker ? "walker" : "hero");
        SpriteTestHost host;
        AddFamilyPictures(host);
        host.MakeBackground();
        host.Floor(12, 0, 39);  // ground top at y 192
        for (int r = 0; r <= 7; ++r) host.Floor(r, 11, 11);  // the pillar: x 176 .. 191
        HostLevel().JumpImpulse = BaseJump - 6;
        TSprite* rider = walker ? static_cast<TSprite*>(WalkerAt(host, 120, 140))
                                : static_cast<TSprite*>(HeroAt(host, 120, 140));
        auto* shuttle = static_cast<TPedal4*>(Make(host, 63, 100, 140));
        double furthest = 0;
        for (int i = 0; i < 120; ++i) {
            host.Frame();
            ASSERT_LE(double(rider->X) + rider->Width, 176.0) << i;  // never into the pillar
            furthest = std::max(furthest, double(rider->X));
        }
        EXPECT_EQ(furthest, 160.0);  // its right side against the pillar
        EXPECT_GE(double(rider->X), 158.0);
        EXPECT_EQ(double(shuttle->X), 180.0);  // 100 right, then 20 back
        EXPECT_NEAR(double(rider->Y) + rider->Height, 192.0, 1.0);  // it dropped to the floor
    }
}

// The circling platform goes on round its circle after its angle passes 360 radians.
TEST(Platforms, TheCirclingPlatformKeepsCirclingPast360Radians) {
    SpriteTestHost host;
    AddFamilyPictures(host);
    host.MakeBackground();
    auto* p = static_cast<TPedal7*>(Make(host, 66, 100, 100));
    p->Angle = 359.99;
    double x = p->X, y = p->Y;
    host.Frame();  // to 360.04
    for (int i = 0; i < 5; ++i) {
        x = p->X;
        y = p->Y;
        host.Frame();
        EXPECT_LE(std::hypot(double(p->X) - x, double(p->Y) - y), 30 * 0.05 + 1e-9) << i;
        EXPECT_NEAR(std::hypot(double(p->X) - 100, double(p->Y) - 100), 30.0, 1e-9) << i;
    }
    EXPECT_LT(p->Angle, 2 * 3.14159266);
}

TEST(Platforms, TheShuttlePushesWhatIsNeitherTheLevelNorAPhysicsSprite) {
    SpriteTestHost host;
    AddFamilyPictures(host);
    host.MakeBackground();
    auto* shuttle = static_cast<TPedal4*>(Make(host, 63, 100, 100));
    auto* marker = new TObstacle(&host.engine_);
    marker->X = 110;
    marker->Y = 96;  // overlaps the plank
    host.Frames(10);
    EXPECT_EQ(double(marker->X), 120);
    shuttle->Cycle = 150;  // on the way back
    host.Frames(5);
    EXPECT_EQ(double(marker->X), 115);
    EXPECT_EQ(double(host.bg_->X), 0);  // the level itself never moves
}

namespace {

struct SpringLevel {
    SpringLevel() {
        AddFamilyPictures(host);
        host.MakeBackground();
        host.Floor(12, 0, 39);  // ground top at y 192
        // The hero first, as in a level: it moves before everything the map makes.
        hero = HeroAt(host, 100, 120);  // 40 above the plate, falling
        spring = static_cast<TSpring*>(Make(host, 4, 100, 160));  // 32 high, on the ground
        host.Frames(1);
    }
    // Frames until the spring throws (or -1), watching when it loads.
    int UntilThrown(int limit = 120) {
        for (int i = 1; i <= limit; ++i) {
            host.Frame();
            if (spring->Loaded && loadedAt < 0) loadedAt = i;
            if (loadedAt > 0 && !spring->Loaded) return i;
        }
        return -1;
    }
    // The highest the hero's feet get above the plate after the throw.
    double Apex() {
        double top = 1e9;
        for (int i = 0; i < 200; ++i) {
            host.Frame();
            top = std::min(top, double(hero->Y) + hero->Height);
        }
        return spring->Y - top;
    }
    SpriteTestHost host;
    TSpring* spring = nullptr;
    TTavioSprite* hero = nullptr;
    int loadedAt = -1;
};

}  // namespace

TEST(Platforms, TheSpringThrowsTheHeroHigherWithTheHighJumpButton) {
    struct Case {
        bool highJump;
        int32_t speed;  // JumpImpulse div 2 + JumpImpulse
        double apex;    // the sum of (speed - 1) .. 1 fifths of a pixel
    };
    for (const Case c : {Case{false, 30, 87.0}, Case{true, 39, 148.2}}) {
        SCOPED_TRACE(c.highJump ? "Shift held" : "no button");
        SpringLevel l;
        if (c.highJump) l.host.Hold(Bit(Button(5)));
        const int thrown = l.UntilThrown();
        ASSERT_GT(thrown, 0);
        // Loaded in the frame the falling hero's feet reach the plate, thrown once the
        // press has run through its four patterns, two frames each: eight frames later.
        EXPECT_EQ(thrown - l.loadedAt, 8);
        EXPECT_EQ(l.hero->VSpeed, c.speed);
        EXPECT_TRUE(l.hero->ControlOn);
        EXPECT_FALSE(l.spring->Loaded);
        EXPECT_EQ(l.spring->FramePos, 0);
        EXPECT_EQ(l.host.Count(l.host.sounds_, "Jump"), 1);
        EXPECT_NEAR(l.Apex(), c.apex, 1.0);
    }
}

TEST(Platforms, APressedSpringHoldsTheHeroOnItsPlate) {
    SpringLevel l;
    for (int i = 0; i < 60 && !l.spring->Loaded; ++i) l.host.Frame();
    ASSERT_TRUE(l.spring->Loaded);
    EXPECT_FALSE(l.hero->ControlOn);
    l.host.Hold(Bit(isRight));
    const double x0 = l.hero->X;
    int pressed = 0;
    while (l.spring->Loaded && pressed < 20) {
        // The feet ride the plate down; Right does not walk off.
        EXPECT_EQ(double(l.hero->Y) + l.hero->Height, l.spring->Y + TSpring::PlateDrop(l.spring->DrawFrameIndex()));
        EXPECT_EQ(double(l.hero->X), x0);
        l.host.Frame();
        ++pressed;
    }
    EXPECT_EQ(pressed, 8);
    EXPECT_EQ(l.hero->VState, TVState::Rising);
    EXPECT_TRUE(l.hero->ControlOn);
}

TEST(Platforms, AHeroWhoJumpsOffThePressedSpringIsNotThrownAndItRearmsLater) {
    SpringLevel l;
    for (int i = 0; i < 60 && !l.spring->Loaded; ++i) l.host.Frame();
    ASSERT_TRUE(l.spring->Loaded);
    l.host.Frame();
    l.host.Hold(Bit(isUp));  // a jump of its own, from the plate
    l.host.Frame();
    l.host.Hold(0);
    EXPECT_EQ(l.hero->VState, TVState::Rising);
    EXPECT_EQ(l.hero->VSpeed, 19);
    l.host.Frames(6);
    EXPECT_FALSE(l.spring->Loaded);
    EXPECT_TRUE(l.hero->ControlOn);
    EXPECT_LT(l.hero->VSpeed, 20);  // only its own jump
    // Back down onto the plate: loaded again.
    bool again = false;
    for (int i = 0; i < 80 && !again; ++i) {
        l.host.Frame();
        again = l.spring->Loaded;
    }
    EXPECT_TRUE(again);
}

TEST(Platforms, SomethingStandingBesideTheSpringDoesNotLoadIt) {
    SpriteTestHost host;
    AddFamilyPictures(host);
    host.MakeBackground();
    host.Floor(12, 0, 39);
    auto* spring = static_cast<TSpring*>(Make(host, 4, 100, 160));
    auto* hero = HeroAt(host, 60, 192);
    host.Hold(Bit(isRight));  // walks through its foot
    for (int i = 0; i < 50; ++i) {
        host.Frame();
        ASSERT_FALSE(spring->Loaded) << i;
    }
    EXPECT_GT(double(hero->X), 110.0);
}

// Water is scenery: in a normal level the hero jumps through it as through air; the level
// "2-2" is where the hero swims, one pixel a frame.
TEST(Platforms, WaterIsOnlyDrawnTheWaterLevelMakesTheHeroSwim) {
    struct Case {
        const char* level;
        bool water;
        double rise;  // pixels up, 10 frames after pressing Up
    };
    for (const Case c : {Case{"1-1", false, 29}, Case{"1-1", true, 29}, Case{"2-2", true, 10}}) {
        SCOPED_TRACE(std::string(c.level) + (c.water ? " with water" : ""));
        SpriteTestHost host;
        AddFamilyPictures(host);
        host.level_.LevelName = c.level;
        host.MakeBackground();
        host.Floor(12, 0, 39);
        auto* hero = HeroAt(host, 100, 192);
        if (c.water) {
            auto* w = static_cast<TWater*>(Make(host, 37, 0, 160));
            EXPECT_EQ(w->FrameCount, 16);
            EXPECT_TRUE(w->FrameLooped);
        }
        host.Frames(3);
        const double y0 = hero->Y;
        host.Hold(Bit(isUp));
        host.Frames(10);
        EXPECT_NEAR(y0 - hero->Y, c.rise, 1e-9);
    }
}

TEST(Platforms, TheWaterSurfaceRunsAndFollowsTheScroll) {
    SpriteTestHost host;
    AddFamilyPictures(host);
    host.MakeBackground();
    host.bg_->ScrollDX = 1;
    auto* w = static_cast<TWater*>(Make(host, 37, 32, 16));
    host.Frames(5);
    EXPECT_EQ(double(w->X), 27);
    EXPECT_NEAR(w->FramePos, 8.0, 1e-9);  // 1.6 patterns a frame
}

TEST(Platforms, TreesStandStillOnlyTheFourthSwaysAndTheAirshipDriftsAway) {
    SpriteTestHost host;
    AddFamilyPictures(host);
    host.MakeBackground();
    std::vector<TSprite*> trees;
    for (int id = 30; id <= 33; ++id) trees.push_back(Make(host, id, 16.0 * id, 100));
    host.Frames(30);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(static_cast<TTree*>(trees[static_cast<size_t>(i)])->FramePos, 0) << i;
    EXPECT_EQ(static_cast<TTree*>(trees[3])->DrawFrameIndex(), 2);  // 0.08 patterns a frame

    auto* ship = static_cast<TAirShip*>(Make(host, 36, 10, 20));
    EXPECT_EQ(ship->Z(), 2);
    host.Frames(100);
    EXPECT_NEAR(double(ship->X), 10 - 32, 1e-9);  // 0.32 pixels a frame
    int frames = 100;
    while (!Gone(ship) && frames < 400) {
        host.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 232);  // the first frame left of -64, its width
}

TEST(Platforms, ASnowFlakeLandsAndStays61Frames) {
    SpriteTestHost host;
    AddFamilyPictures(host);
    host.MakeBackground();
    host.Floor(12, 0, 39);
    auto* flake = new TSnowFlake(&host.engine_);
    flake->X = 100;
    flake->Y = 170;
    flake->Alpha = 90;
    int frames = 0;
    while (!flake->Landed && frames < 200) {
        host.Frame();
        ++frames;
    }
    ASSERT_TRUE(flake->Landed);
    EXPECT_GE(double(flake->Y) + flake->Height, 192.0);
    const double x = flake->X, y = flake->Y;
    for (int i = 1; i <= 60; ++i) {
        host.Frame();
        ASSERT_EQ(host.engine_.SpriteCount, 2) << i;  // the background and the flake
        ASSERT_EQ(double(flake->X), x);
        ASSERT_EQ(double(flake->Y), y);
        ASSERT_EQ(flake->Age, i);
    }
    host.Frame();
    EXPECT_EQ(host.engine_.SpriteCount, 1);
}

TEST(Platforms, RainWrapsIntoTheScreenAndEndsAtTheBottom) {
    SpriteTestHost host;
    AddFamilyPictures(host);
    host.MakeBackground();
    host.bg_->ScrollDX = 2;
    std::vector<TRainPoint*> drops;
    for (int i = 0; i < 40; ++i) {
        auto* d = new TRainPoint(&host.engine_);
        d->X = i * 16;  // 0 .. 624: half of them start beyond the screen's right edge
        d->Y = 0;
        drops.push_back(d);
    }
    for (int f = 1; f < 80; ++f) {
        host.Frame();
        for (TRainPoint* d : drops) {
            ASSERT_GE(double(d->X), 0.0);
            ASSERT_LE(double(d->X), 320.0);
            ASSERT_EQ(double(d->Y), 3.0 * f);
        }
    }
    host.Frame();  // y 240: gone
    EXPECT_EQ(host.engine_.SpriteCount, 1);
}

// The spring is ground only at its plate: a hero jumping up beside it (overlapping its side)
// rises as on open ground, above the plate, and comes down onto the plate, which throws it.
TEST(Platforms, JumpingUpBesideTheSpringRisesAsOnOpenGroundAndLandsOnThePlate) {
    SpriteTestHost host;
    AddFamilyPictures(host);
    host.MakeBackground();
    host.Floor(12, 0, 39);
    auto* hero = HeroAt(host, 88, 192);  // its right side overlaps the spring's left
    auto* spring = static_cast<TSpring*>(Make(host, 4, 100, 160));
    host.Frames(12);
    host.Hold(Bit(isUp));
    host.Frame();
    host.Hold(0);
    double top = hero->Y;
    while (hero->VState == TVState::Rising) {
        host.Frame();
        top = std::min(top, double(hero->Y));
    }
    EXPECT_NEAR(176 - top, 38.0, 1e-9);  // the standing jump of the open ground
    bool loaded = false;
    for (int i = 0; i < 20 && !loaded; ++i) {
        host.Frame();
        loaded = spring->Loaded;
    }
    EXPECT_TRUE(loaded);
}
