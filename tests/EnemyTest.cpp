// Enemies on a hand-built level: what stepping on each kind does, what a hit does, who
// hurts the hero, the walker's turning, wedging and removal, the poker pot's timing and
// the cloud's band.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/PowerStatus.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/Sprite_Factory_Method_Create.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/enemies/Enemy1.h"
#include "sprites/objects/enemies/EnemyAcaleph.h"
#include "sprites/objects/enemies/EnemyCloud.h"
#include "sprites/objects/enemies/EnemyFish.h"
#include "sprites/objects/enemies/EnemyFlower.h"
#include "sprites/objects/enemies/EnemyFly1.h"
#include "sprites/objects/enemies/EnemyHedgePig.h"
#include "sprites/objects/enemies/EnemyPoker.h"
#include "sprites/objects/enemies/EnemyPokers.h"
#include "support/SpriteTestHost.h"

namespace {

// The enemies' pictures at the sizes of the shipped art, two patterns each.
struct Picture {
    const char* name;
    int w, h, patterns;
};
constexpr Picture kPictures[] = {
    {"Enemy-toad", 16, 16, 2},       {"Enemy-Attacker", 16, 16, 2},   {"Enemy-hedgepig", 16, 16, 2},
    {"Enemy-hedgepig_b", 16, 16, 2}, {"poker", 16, 16, 2},            {"pokers", 32, 24, 2},
    {"Enemy-Cloud", 32, 24, 2},      {"Enemy-Cloud2", 32, 24, 2},     {"Enemy-Flower1", 16, 24, 2},
    {"Enemy-Flower2", 16, 24, 2},    {"Enemy-Fish", 16, 16, 2},       {"Enemy-Acaleph", 16, 24, 2},
    {"TortoiseFly", 16, 24, 2},      {"TortoiseFlyb", 16, 24, 2},     {"Enemy-FireballUp", 16, 16, 2},
    {"Enemy-FireballDown", 16, 16, 2}, {"FireStick", 96, 96, 16},
};

// A floor along row 12 (y 192): walkers stand on it at y 176.
struct EnemyLevel {
    EnemyLevel() {
        for (const Picture& p : kPictures) host.AddPicture(3, p.name, p.w, p.h, p.patterns);
        host.AddPicture(1, "Explosion", 16, 16, 4);
        host.AddPicture(1, "Bonus100", 16, 8);
        host.MakeBackground();
        host.Floor(12, 0, 39);
        HostLevel().JumpImpulse = 20;
    }
    // A sprite of the factory's class name at (x, y).
    TSprite* Make(const char* kind, double x, double y) {
        TSprite* s = CreateSpriteByName(&host.engine_, kind);
        EXPECT_NE(s, nullptr) << kind;
        if (s != nullptr) {
            s->X = x;
            s->Y = y;
        }
        return s;
    }
    // Live sprites of exactly that class.
    std::vector<TSprite*> All(const std::string& cls) {
        std::vector<TSprite*> out;
        for (TSprite* s : *host.engine_.Children())
            if (!Gone(s) && s->ClassName() == cls) out.push_back(s);
        return out;
    }
    int Sounds(const std::string& name) const { return host.Count(host.sounds_, name); }

    SpriteTestHost host;
};

}  // namespace

// The hero falls onto each kind from just above it.
TEST(Enemy, WhatSteppingOnEachKindDoes) {
    struct Case {
        const char* kind;
        double x, y;        // where the enemy is
        bool bounces;       // the hero is thrown up
        int score;          // points for the step
        const char* popup;  // the pop-up that shows them, or none
        bool hurts;         // the hero is hurt instead
    };
    const Case cases[] = {
        {"TEnemy1", 100, 176, true, 100, "TBonus100", false},
        {"TEnemyPoker", 100, 176, true, 100, "TBonus100", false},
        {"TEnemyFly1", 100, 176, true, 100, "TBonus", false},
        {"TEnemyCloud", 150, 100, true, 500, nullptr, false},
        {"TEnemyTortoiseFly2", 100, 120, true, 100, "TBonus", false},
        {"TEnemyHedgePig", 100, 176, false, 0, nullptr, true},
        {"TEnemyFlower", 100, 168, false, 0, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EnemyLevel l;
        l.host.level_.StartCol = 2;
        l.host.level_.StartRow = 2;
        auto* hero = new TTavioSprite(&l.host.engine_);
        auto* enemy = dynamic_cast<TEnemy*>(l.Make(c.kind, c.x, c.y));
        ASSERT_NE(enemy, nullptr);
        l.host.Frame();  // the cloud sways into its band and becomes solid
        // A hopping attacker rising into the hero from below would hurt it: wait for its fall.
        if (auto* w = dynamic_cast<TEnemy1*>(enemy))
            for (int i = 0; i < 40 && w->VState != TVState::Falling; ++i) l.host.Frame();
        // One pixel above it, falling: the feet reach it in this frame.
        hero->X = enemy->X + 4;
        hero->Y = enemy->Y - hero->Height - 1;
        hero->VState = TVState::Falling;
        hero->VSpeed = 14;
        bool bounced = false;
        std::set<std::string> popups;
        for (int i = 0; i < 12 && hero->State == THeroState::Normal && HostGame().player.score == 0; ++i) {
            l.host.Frame();
            // (A hurt small hero rises too: the start of its death jump.)
            bounced = bounced || (hero->State == THeroState::Normal && hero->VState == TVState::Rising);
            for (const char* p : {"TBonus", "TBonus100"})
                if (!l.All(p).empty()) popups.insert(p);
        }
        l.host.Frame();
        bounced = bounced || (hero->State == THeroState::Normal && hero->VState == TVState::Rising);
        EXPECT_EQ(bounced, c.bounces);
        EXPECT_EQ(HostGame().player.score, c.score);
        EXPECT_EQ(popups, c.popup ? std::set<std::string>{c.popup} : std::set<std::string>{});
        EXPECT_EQ(hero->State, c.hurts ? THeroState::Dying : THeroState::Normal);
        EXPECT_EQ(l.Sounds("hit_or_kick"), c.score > 0 ? 1 : 0);
        // A foe that hurt the hero was not stomped (unless it has already left the level
        // with the dying hero, as walkers do).
        if (c.hurts && !Gone(enemy)) {
            EXPECT_EQ(enemy->FMode, emNormal);
        }
    }
}

TEST(Enemy, SteppingOnTheAttackerLeavesAPlainWalkerGoingTheSameWay) {
    EnemyLevel l;
    l.host.level_.StartCol = 2;
    l.host.level_.StartRow = 2;
    auto* hero = new TTavioSprite(&l.host.engine_);
    auto* flyer = dynamic_cast<TEnemyFly1*>(l.Make("TEnemyFly1", 100, 176));
    l.host.Frame();
    flyer->Direction = TFacing::Right;
    flyer->OnTrample();
    flyer->OnTrample();  // the foot probe's second test in the same frame
    const std::vector<TSprite*> walkers = l.All("TEnemy1");
    ASSERT_EQ(walkers.size(), 1u);
    auto* walker = static_cast<TEnemy1*>(walkers[0]);
    EXPECT_EQ(walker->X, flyer->X);
    EXPECT_EQ(walker->Y, flyer->Y);
    EXPECT_EQ(walker->Direction, TFacing::Right);
    EXPECT_EQ(walker->HSpeed, flyer->HSpeed);
    EXPECT_EQ(HostGame().player.score, 100);
    EXPECT_EQ(l.All("TBonus").size(), 1u);
    EXPECT_EQ(l.Sounds("hit_or_kick"), 1);
    l.host.Frame();
    EXPECT_TRUE(l.All("TEnemyFly1").empty());
    // The same landing can neither step on it nor be hurt by it; then it is a walker again.
    EXPECT_FALSE(walker->CollideEnabled);
    hero->X = walker->X;
    hero->Y = walker->Y - 8;
    l.host.Frames(2);
    EXPECT_EQ(hero->State, THeroState::Normal);
    EXPECT_EQ(walker->FMode, emNormal);
    hero->X = 250;
    l.host.Frames(TEnemy1::kSpareFrames);
    EXPECT_TRUE(walker->CollideEnabled);
    // A bullet's hit kills an attacker like a walker: it falls, 100 points.
    auto* other = dynamic_cast<TEnemyFly1*>(l.Make("TEnemyFly1", 200, 100));
    other->Hit();
    EXPECT_EQ(other->FMode, emFalling);
    EXPECT_EQ(HostGame().player.score, 200);
}

// Hits as the hero's bullets deal them.
TEST(Enemy, WhatAHitDoes) {
    struct Case {
        const char* kind;
        int hits;
        std::vector<std::string> sounds;  // in order
        int score;
        int32_t mode;
        bool collides;   // still collides afterwards
        bool removed;    // gone in the same frame
        const char* picture;  // its picture afterwards
    };
    const Case cases[] = {
        {"TEnemy1", 1, {"hit_or_kick"}, 100, emFalling, false, false, "Enemy-toad"},
        {"TEnemyFly1", 1, {"hit_or_kick"}, 100, emFalling, false, false, "Enemy-Attacker"},
        {"TEnemyHedgePig", 1, {"hit_or_kick"}, 100, emFalling, false, false, "Enemy-hedgepig"},
        {"TEnemyPoker", 1, {"hit_or_kick"}, 100, emFalling, false, false, "poker"},
        {"TEnemyCloud", 1, {"kickboss"}, 100, emNormal, true, false, "Enemy-Cloud2"},
        {"TEnemyCloud", 2, {"kickboss", "kickboss"}, 200, emNormal, true, false, "Enemy-Cloud2"},
        {"TEnemyCloud", 3, {"kickboss", "kickboss", "hit_or_kick"}, 700, emFalling, false, false, "Enemy-Cloud2"},
        {"TEnemyFlower", 1, {"hit_or_kick"}, 100, emStunned, false, true, "Enemy-Flower1"},
        {"TEnemyFish", 1, {"hit_or_kick"}, 100, emStunned, false, false, "Explosion"},
        {"TEnemyAcaleph", 1, {"hit_or_kick"}, 100, emStunned, false, false, "Explosion"},
        {"TEnemyTortoiseFly2", 1, {"hit_or_kick"}, 0, emNormal, false, false, "TortoiseFly"},
        {"TEnemyFireBall", 1, {"hit_or_kick"}, 0, emNormal, false, false, "Enemy-FireballUp"},
        {"TEnemyFireStick", 1, {"hit_or_kick"}, 0, emNormal, false, false, "FireStick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " x" + std::to_string(c.hits));
        EnemyLevel l;
        auto* e = dynamic_cast<TEnemy*>(l.Make(c.kind, 150, 100));
        ASSERT_NE(e, nullptr);
        l.host.Frame();
        l.host.sounds_.clear();
        for (int i = 0; i < c.hits; ++i) e->Hit();
        EXPECT_EQ(l.host.sounds_, c.sounds);
        EXPECT_EQ(HostGame().player.score, c.score);
        EXPECT_EQ(e->FMode, c.mode);
        EXPECT_EQ(e->CollideEnabled, c.collides);
        EXPECT_EQ(Gone(e), c.removed);
        EXPECT_EQ(e->ImageName, c.picture);
        EXPECT_EQ(e->FLife, (std::string(c.kind) == "TEnemyCloud" ? 3 : 0) - c.hits);
    }
}

TEST(Enemy, AKilledWalkerFallsStraightOutOfTheLevel) {
    EnemyLevel l;
    auto* w = dynamic_cast<TEnemy1*>(l.Make("TEnemy1", 100, 176));
    l.host.Frames(3);
    const double x = w->X;
    w->Hit();
    for (int i = 1; w->Y <= 240 && i < 40; ++i) {
        const double y = w->Y;
        l.host.Frame();
        if (Gone(w)) break;
        EXPECT_EQ(w->Y - y, 3);
        EXPECT_EQ(w->X, x);
    }
    EXPECT_TRUE(l.All("TEnemy1").empty());
}

// Stomped, a walker lies flat where it stood (its flattened picture, its feet on the same
// line) for kFlatFrames, then drops 3 pixels a frame; its pop-up is drawn over the hero
// that rises from it. A kind without a flattened picture drops at once.
TEST(Enemy, AStompedWalkerLiesFlatBeforeItDropsAndItsPopUpShowsOverTheHero) {
    struct Case {
        const char* kind;
        bool flat;
    };
    for (const Case c : {Case{"TEnemy1", true}, Case{"TEnemyPoker", false}}) {
        SCOPED_TRACE(c.kind);
        EnemyLevel l;
        l.host.AddPicture(3, "Enemy-toad-flat", 16, 16);
        auto* hero = new TTavioSprite(&l.host.engine_);
        auto* w = dynamic_cast<TEnemy1*>(l.Make(c.kind, 100, 176));
        ASSERT_NE(w, nullptr);
        w->MoveEnabled = true;
        l.host.Frame();
        hero->X = w->X + 4;
        hero->Y = w->Y - hero->Height - 1;
        hero->VState = TVState::Falling;
        hero->VSpeed = 14;
        for (int i = 0; i < 12 && w->FMode != emFalling; ++i) l.host.Frame();
        ASSERT_EQ(w->FMode, emFalling);
        EXPECT_EQ(HostGame().player.score, 100);
        const auto popups = l.All("TBonus100");
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_GT(popups[0]->Z(), hero->Z());
        const double bottom = w->Y + w->Height;
        int lying = 0;
        while (!Gone(w) && w->Y + w->Height == bottom && lying < 100) {
            if (c.flat) {
                EXPECT_EQ(w->ImageName, "Enemy-toad-flat");
            }
            l.host.Frame();
            ++lying;
        }
        // (The stomp may come before or after the walker's own step in that frame.)
        if (c.flat) {
            EXPECT_GE(lying, TEnemy1::kFlatFrames);
            EXPECT_LE(lying, TEnemy1::kFlatFrames + 1);
        } else {
            EXPECT_LE(lying, 1);
        }
        ASSERT_FALSE(Gone(w));
        const double y = w->Y;
        l.host.Frame();
        EXPECT_EQ(w->Y - y, 3);  // then it drops as a killed walker does
        EXPECT_EQ(hero->State, THeroState::Normal);
    }
}

TEST(Enemy, SwimmersExplodeFor13FramesAndDriftLeft) {
    for (const char* kind : {"TEnemyFish", "TEnemyAcaleph"}) {
        SCOPED_TRACE(kind);
        EnemyLevel l;
        auto* e = dynamic_cast<TEnemy*>(l.Make(kind, 150, 100));
        l.host.Frame();
        e->Hit();
        EXPECT_FALSE(e->FrameLooped);
        EXPECT_EQ(e->FramePos, 0);
        const double x = e->X;
        l.host.Frames(12);
        ASSERT_FALSE(Gone(e));
        if (std::string(kind) == "TEnemyFish") {
            EXPECT_NEAR(x - e->X, 12 * 2.4, 1e-9);
        }
        l.host.Frame();
        EXPECT_TRUE(l.All(kind).empty());
    }
}

TEST(Enemy, AWalkerBlockedOnBothSidesStandsKeepsItsWayAndRisesOutOfTheGround) {
    EnemyLevel l;
    // Two wall cells side by side over the floor; the walker's left probe sits in the left
    // one, its right probe in the right one, its foot probe in both.
    l.host.Floor(11, 4, 5);
    l.host.Floor(10, 4, 5);
    auto* w = dynamic_cast<TEnemy1*>(l.Make("TEnemy1", 79, 170));
    l.host.Frames(2);  // the probes are placed, then read
    const double x = w->X, y = w->Y;
    for (int i = 1; i <= 3; ++i) {
        l.host.Frame();
        EXPECT_EQ(w->HSpeed, 0);
        EXPECT_EQ(w->X, x);
        EXPECT_EQ(w->Direction, TFacing::Left);
        EXPECT_EQ(w->Y, y - i);  // wedged: up a pixel a frame
    }
}

TEST(Enemy, WalkersTurnAtWallsAndOnlyFastOnesBump) {
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast);
        EnemyLevel l;
        l.host.Floor(11, 2, 2);  // walls at x 32..47 and 160..175
        l.host.Floor(11, 10, 10);
        auto* w = dynamic_cast<TEnemy1*>(l.Make("TEnemy1", 100, 176));
        w->FastMode = fast;
        int turns = 0;
        TFacing way = w->Direction;
        for (int i = 0; i < 300; ++i) {
            l.host.Frame();
            if (w->Direction != way) ++turns;
            way = w->Direction;
            ASSERT_GT(w->X, 40);
            ASSERT_LT(w->X, 160);
        }
        EXPECT_GE(turns, fast ? 6 : 2);
        EXPECT_EQ(l.Sounds("bump"), fast ? turns : 0);
        EXPECT_EQ(w->Y, 176);  // on its floor all the way
    }
}

TEST(Enemy, WalkersLeavingTheRectangleAreRemovedInThatFrame) {
    struct Case {
        double x, y;
        bool stays;
    };
    for (const Case c : {Case{-10, 100, true}, Case{-10.5, 100, false}, Case{640, 100, true}, Case{640.5, 100, false},
                         Case{100, -10, true}, Case{100, -10.5, false}, Case{100, 240, true}, Case{100, 240.5, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EnemyLevel l;
        auto* w = dynamic_cast<TEnemy1*>(l.Make("TEnemy1", c.x, c.y));
        w->CanWalk = false;
        l.host.engine_.Move(16);  // its first frame: still in the air, no fall yet
        EXPECT_EQ(Gone(w), !c.stays);
    }
}

TEST(Enemy, WalkersLeaveWithTheHeroAndTheLevel) {
    struct Case {
        THeroState hero;
        SceneNo scene, nextScene;
        bool stays;
    };
    for (const Case c : {Case{THeroState::Normal, SceneMain, SceneNone, true}, Case{THeroState::Hurt, SceneMain, SceneNone, true},
                         Case{THeroState::Dying, SceneMain, SceneNone, false},
                         Case{THeroState::Leaving, SceneMain, SceneNone, false},
                         Case{THeroState::Normal, SceneGameOver, SceneNone, false},
                         Case{THeroState::Normal, SceneMain, SceneGameOver, false},
                         Case{THeroState::Normal, SceneMain, SceneHighScore, true}}) {
        EnemyLevel l;
        auto* hero = new TTavioSprite(&l.host.engine_);
        auto* w = l.Make("TEnemy1", 100, 176);
        hero->State = c.hero;
        l.host.scene_ = c.scene;
        l.host.nextScene_ = c.nextScene;
        hero->MoveEnabled = false;
        l.host.engine_.Move(16);
        EXPECT_EQ(Gone(w), !c.stays) << int(c.hero) << " " << int(c.scene) << " " << int(c.nextScene);
    }
}

TEST(Enemy, AWalkerLandsAndHopsAsItsKindSays) {
    EnemyLevel l;
    auto* hero = new TTavioSprite(&l.host.engine_);
    hero->MoveEnabled = false;
    hero->X = 20;
    // The hedgehog turns toward the hero when it lands and shows the picture of its way.
    auto* h = dynamic_cast<TEnemyHedgePig*>(l.Make("TEnemyHedgePig", 100, 120));
    h->Direction = TFacing::Right;
    l.host.Frame();
    EXPECT_EQ(h->ImageName, "Enemy-hedgepig_b");
    l.host.Frames(40);
    EXPECT_EQ(h->Direction, TFacing::Left);
    EXPECT_EQ(h->ImageName, "Enemy-hedgepig");
    EXPECT_EQ(h->VState, TVState::Ground);
    // The attacker hops again each time it lands, half the jump power high.
    auto* f = dynamic_cast<TEnemyFly1*>(l.Make("TEnemyFly1", 200, 176));
    int hops = 0;
    TVState last = f->VState;
    for (int i = 0; i < 120; ++i) {
        l.host.Frame();
        if (f->VState == TVState::Rising && last != TVState::Rising) {
            ++hops;
            EXPECT_EQ(f->VSpeed, HostLevel().JumpImpulse / 2);
        }
        last = f->VState;
    }
    EXPECT_GE(hops, 4);
}

TEST(Enemy, ThePokerPotReleasesEvery51FramesWhileInsideTheWindow) {
    struct Case {
        int32_t timer;  // SpawnTimer as it comes into the window
        int first;      // frame of its first poker
    };
    for (const Case c : {Case{51, 1}, Case{60, 1}, Case{0, 52}, Case{20, 32}}) {
        SCOPED_TRACE(c.timer);
        EnemyLevel l;
        auto* pot = new TEnemyPokers(&l.host.engine_);
        pot->X = 100;
        pot->Y = 168;
        pot->SpawnTimer = c.timer;
        std::vector<int> releases;
        size_t seen = 0;
        for (int frame = 1; frame <= c.first + 102; ++frame) {
            l.host.Frame();
            const auto pokers = l.All("TEnemyPoker");
            if (pokers.size() > seen) {
                releases.push_back(frame);
                auto* p = static_cast<TEnemyPoker*>(pokers.back());
                if (releases.size() == 1) {
                    EXPECT_EQ(p->X, 100 - 16);
                    EXPECT_EQ(p->Y, 168 + 12 - 8);
                    EXPECT_EQ(p->Z(), 1);
                    EXPECT_TRUE(p->PixelTest);
                }
            }
            seen = pokers.size();
        }
        EXPECT_EQ(releases, (std::vector<int>{c.first, c.first + 51, c.first + 102}));
        EXPECT_TRUE(pot->Active);
    }
    // Outside the window (x 50 or less, 280 or more) it releases nothing and its timer
    // starts over now and then.
    for (const double x : {50.0, 280.0}) {
        EnemyLevel l;
        auto* pot = new TEnemyPokers(&l.host.engine_);
        pot->X = x;
        pot->Y = 168;
        int32_t top = 0;
        bool reset = false;
        for (int frame = 0; frame < 2000; ++frame) {
            const int32_t before = pot->SpawnTimer;
            l.host.Frame();
            top = std::max(top, pot->SpawnTimer);
            reset = reset || pot->SpawnTimer < before;
        }
        EXPECT_FALSE(pot->Active);
        EXPECT_TRUE(l.All("TEnemyPoker").empty());
        EXPECT_TRUE(reset);
        EXPECT_LE(top, 950);
    }
}

TEST(Enemy, TheCloudDropsHedgehogsOnlyInsideItsBand) {
    // Swaying right through the band from x 100 (the cosine turns positive at step 192).
    {
        EnemyLevel l;
        auto* cloud = dynamic_cast<TEnemyCloud*>(l.Make("TEnemyCloud", 100, 40));
        cloud->CloudTime = 192 * 15;
        EXPECT_FALSE(cloud->CollideEnabled);
        std::vector<int> drops;
        size_t seen = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            l.host.Frame();
            ASSERT_GT(cloud->X, 90);
            ASSERT_LT(cloud->X, 270);
            EXPECT_TRUE(cloud->CollideEnabled);
            EXPECT_EQ(cloud->ImageName, "Enemy-Cloud2");
            const auto hedgehogs = l.All("TEnemyHedgePig");
            if (hedgehogs.size() > seen) {
                drops.push_back(frame);
                EXPECT_EQ(hedgehogs.back()->X, cloud->X - 16);
                EXPECT_EQ(hedgehogs.back()->Y, 40 + 12 - 8);
            }
            seen = hedgehogs.size();
        }
        EXPECT_EQ(drops, std::vector<int>{52});
        EXPECT_EQ(cloud->SpawnCount, 1);
    }
    // Swaying left out at x 20: never solid, never drops, harmless to a hero inside it.
    {
        EnemyLevel l;
        l.host.level_.StartCol = 2;
        l.host.level_.StartRow = 2;
        auto* hero = new TTavioSprite(&l.host.engine_);
        auto* cloud = dynamic_cast<TEnemyCloud*>(l.Make("TEnemyCloud", 20, 40));
        cloud->CloudTime = 128 * 15;
        for (int frame = 0; frame < 60; ++frame) {
            hero->X = cloud->X + 8;
            hero->Y = cloud->Y + 4;
            hero->VSpeed = 0;
            l.host.Frame();
            ASSERT_LE(cloud->X, 90);
        }
        EXPECT_FALSE(cloud->CollideEnabled);
        EXPECT_EQ(cloud->ImageName, "Enemy-Cloud");
        EXPECT_TRUE(l.All("TEnemyHedgePig").empty());
        EXPECT_EQ(hero->State, THeroState::Normal);
    }
    // Its sway: 4 x cos(2 pi k / 256) pixels a frame, k = CloudTime div 15.
    EXPECT_DOUBLE_EQ(TEnemyCloud::Cosine(0), 1.0);
    EXPECT_NEAR(TEnemyCloud::Cosine(64), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(TEnemyCloud::Cosine(128), -1.0);
}

TEST(Enemy, TheFlowerSinksFiftyPixelsAndRisesAgainBehindTheTiles) {
    EnemyLevel l;
    auto* f = dynamic_cast<TEnemyFlower*>(l.Make("TEnemyFlower", 128, 160));
    f->AfterPlace();
    EXPECT_EQ(f->X, 136);
    EXPECT_EQ(f->Y, 152);
    EXPECT_EQ(f->Z(), -2);
    EXPECT_FALSE(f->CanTrample);
    double lowest = f->Y;
    for (int i = 0; i < 100; ++i) {
        l.host.Frame();
        lowest = std::max(lowest, double(f->Y));
    }
    EXPECT_EQ(lowest, 202);
    EXPECT_EQ(f->Y, 152);
    EXPECT_EQ(f->BobCount, 0u);
    // The level's skin picks its look; an unknown skin logs and takes the first.
    for (const auto& [skin, picture] : std::vector<std::pair<int, std::string>>{{1, "Enemy-Flower2"}, {7, "Enemy-Flower1"}}) {
        packtest::LogMarker log;
        l.host.skins_.EnemyFlower_Skin = static_cast<uint8_t>(skin);
        auto* g = dynamic_cast<TEnemyFlower*>(l.Make("TEnemyFlower", 0, 0));
        EXPECT_EQ(g->ImageName, picture);
        EXPECT_EQ(log.Since().empty(), skin == 1);
    }
}

TEST(Enemy, TheJellyfishPulsesAfterTheHeroAndSinksNoLowerThan174) {
    EnemyLevel l;
    auto* hero = new TTavioSprite(&l.host.engine_);
    hero->MoveEnabled = false;
    hero->X = 40;
    hero->Y = 0;  // above it: it only rises and sinks by its pulse
    auto* j = dynamic_cast<TEnemyAcaleph*>(l.Make("TEnemyAcaleph", 150, 155));  // bottom at 179
    double lowestBottom = 0;
    for (int i = 1; i <= 200; ++i) {
        const double x = j->X;
        l.host.Frame();
        const int32_t n = j->PulseCount;
        EXPECT_EQ(j->FramePos, n <= 20 ? 0 : 1);
        EXPECT_EQ(x - j->X, n <= 20 ? 1 : 0);  // toward the hero, only while swimming
        if (i > 20) lowestBottom = std::max(lowestBottom, double(j->Y + j->Height));
    }
    EXPECT_EQ(lowestBottom, 174);  // its sinking stops there
    // Following the hero down in its swimming half can take it lower.
    hero->Y = 230;
    l.host.Frames(80);
    EXPECT_GT(j->Y + j->Height, 174);
}

TEST(Enemy, HoveringAndFixedKindsMoveOnTheSpot) {
    EnemyLevel l;
    auto* hero = new TTavioSprite(&l.host.engine_);
    hero->MoveEnabled = false;
    hero->X = 200;
    auto* t = dynamic_cast<TEnemy*>(l.Make("TEnemyTortoiseFly2", 100, 100));
    auto* b = dynamic_cast<TEnemy*>(l.Make("TEnemyFireBall", 150, 200));
    auto* s = dynamic_cast<TEnemy*>(l.Make("TEnemyFireStick", 40, 40));
    double tTop = 100, bTop = 200;
    for (int i = 0; i < 60; ++i) {
        l.host.Frame();
        tTop = std::min(tTop, double(t->Y));
        bTop = std::min(bTop, double(b->Y));
    }
    EXPECT_EQ(t->ImageName, "TortoiseFlyb");  // facing the hero on its right
    EXPECT_EQ(b->ImageName, "Enemy-FireballDown");
    EXPECT_EQ(b->Z(), -2);
    l.host.Frames(60);
    EXPECT_EQ(tTop, 40);
    EXPECT_EQ(t->Y, 100);
    EXPECT_EQ(bTop, 100);
    EXPECT_EQ(s->X, 40);
    EXPECT_EQ(s->Y, 40);
    EXPECT_NEAR(s->FrameSpeed, 0.025, 1e-12);
    hero->X = 20;
    l.host.Frames(1);
    l.host.Frames(1);
    EXPECT_EQ(t->ImageName, "TortoiseFly");
}

// The level keeps no enemy that has been left behind off the left edge or fallen out.
TEST(Enemy, KindsWithoutARemovalRuleGoOnceLeftBehind) {
    for (const char* kind : {"TEnemyTortoiseFly2", "TEnemyFireBall", "TEnemyFireStick", "TEnemyFlower"}) {
        SCOPED_TRACE(kind);
        EnemyLevel l;
        auto* e = l.Make(kind, 10, 100);
        l.host.bg_->ScrollDX = 2;
        int frames = 0;
        while (!l.All(kind).empty() && frames < 200) {
            l.host.Frame();
            ++frames;
            if (!l.All(kind).empty()) {
                ASSERT_GE(e->X + e->Width, 0);
            }
        }
        EXPECT_LT(frames, 200);
    }
    EnemyLevel l;
    auto* cloud = dynamic_cast<TEnemyCloud*>(l.Make("TEnemyCloud", 150, 100));
    cloud->OnTrample();
    l.host.Frames(60);
    EXPECT_TRUE(l.All("TEnemyCloud").empty());
}
