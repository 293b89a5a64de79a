// Tortoises, shells, cannons, throwers, enemy bullets and the boss on a hand-built level:
// what each step on a tortoise does, what a sliding shell does to what it meets, the
// cannon's and the throwers' timing, who hurts the hero, the boss's lives and its ending,
// and the bridge that drops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/PowerStatus.h"
#include "media/util/Random.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/Sprite_Factory_Method_Create.h"
#include "sprites/engine/CheckSideSprite.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/enemies/Enemy1.h"
#include "sprites/objects/enemies/EnemyBoss.h"
#include "sprites/objects/enemies/EnemyCannon.h"
#include "sprites/objects/enemies/EnemyHammer.h"
#include "sprites/objects/enemies/EnemyShell.h"
#include "sprites/objects/enemies/EnemyTama.h"
#include "sprites/objects/enemies/EnemyTama2.h"
#include "sprites/objects/enemies/EnemyTortoise.h"
#include "sprites/objects/enemies/EnemyTortoiseFly.h"
#include "sprites/objects/enemies/Tortoise_Tama.h"
#include "sprites/objects/platforms/Pedal_boss.h"
#include "support/SpriteTestHost.h"

namespace {

// One picture registered with the host: its list, its name, its size and its number of patterns.
struct Picture {
    int list;
    const char* name;
    int w, h, patterns;
};
// The sizes of the shipped art.
constexpr Picture kPictures[] = {
    {3, "Enemy-toad", 16, 16, 2},        {3, "Tortoise", 16, 24, 2},
    {3, "Tortoiseb", 16, 24, 2},         {3, "Tortoise_Ontrample", 16, 14, 2},
    {3, "TortoiseFly", 16, 24, 2},       {3, "TortoiseFlyb", 16, 24, 2},
    {3, "Enemy-Shell-toLeft", 16, 16, 2}, {3, "Enemy-Shell-toRight", 16, 16, 2},
    {3, "Enemy-Cannon", 16, 32, 1},      {3, "Tortoise_hammer", 16, 24, 2},
    {3, "Tortoise_hammerb", 16, 24, 2},  {3, "hammer", 16, 16, 4},
    {3, "Enemy-Bullet", 24, 12, 2},      {3, "Enemy-Bullet-circleRound", 12, 12, 2},
    {3, "Enemy-Boss", 48, 48, 2},        {2, "pedal_boss", 192, 16, 1},
    {2, "pedal", 48, 12, 1},             {1, "Explosion", 16, 16, 4},
    {1, "Bonus100", 16, 8, 1},           {1, "Bonus200", 16, 8, 1},
    {1, "Bonus400", 16, 8, 1},           {1, "CheckLeftRight_24", 1, 24, 1},
    {1, "CheckLeftRight_14", 1, 14, 1},
};

// A floor along row 12 (y 192): a 24-high tortoise stands on it at y 168.
struct Level {
    Level() {
        // Every sprite here looks up its picture by name, so all pictures are registered before
        // any sprite is made. EveryIdOfTheseKindsCreatesItsClass checks that a made sprite got its
        // width from them.
        for (const Picture& p : kPictures) host.AddPicture(p.list, p.name, p.w, p.h, p.patterns);
        host.MakeBackground();
        // Columns 0 to 39 of row 12 become solid, forming the floor every test stands on.
        host.Floor(12, 0, 39);
        HostLevel().JumpImpulse = 20;
        // A fixed seed makes the random parts, such as the throwers' timing, repeat from run to
        // run.
        Rng().Seed(7);
    }
    template <class T>
    T* Make(const char* kind, double x, double y) {
        // Made through the factory by class name. A null result fails the test here instead of
        // crashing at the caller's first use.
        TSprite* s = CreateSpriteByName(&host.engine_, kind);
        EXPECT_NE(s, nullptr) << kind;
        if (s == nullptr) return nullptr;
        s->X = x;
        s->Y = y;
        // The cast gives null when the made class doesn't derive from T.
        return dynamic_cast<T*>(s);
    }
    std::vector<TSprite*> All(const std::string& cls) {
        std::vector<TSprite*> out;
        // Sprites already Gone are skipped, so a killed sprite drops out of the count at once.
        for (TSprite* s : *host.engine_.Children())
            if (!Gone(s) && s->ClassName() == cls) out.push_back(s);
        return out;
    }
    int Sounds(const std::string& name) const { return host.Count(host.sounds_, name); }
    // Points go to the shared game state, so tests measure the difference from a value read
    // beforehand.
    int& Score() { return HostGame().player.score; }

    SpriteTestHost host;
};

}  // namespace

// Each step on a tortoise, 20 frames apart (past the 15-frame cooldown).
TEST(Tortoise, EachStepTakesItOneStateFurther) {
    // The expected state after each step: mode, facing, speed, points, pop-up class, picture and
    // whether it still collides.
    struct Step {
        int32_t mode;
        TFacing way;
        bool fast;
        int score;  // points for this step
        const char* popup;
        const char* picture;
        bool collides;
    };
    // The steps stun it, then kick it to the right. A step on the sliding shell knocks it out for
    // 400 points. Once falling it no longer collides, so a fourth step scores nothing.
    const Step steps[] = {
        {emStunned, TFacing::None, false, 100, "TBonus", "Tortoise_Ontrample", true},
        {emSliding, TFacing::Right, true, 100, "TBonus", "Tortoise_Ontrample", true},
        {emFalling, TFacing::Right, true, 400, "TBonus400", "Tortoise_Ontrample", false},
        {emFalling, TFacing::Right, true, 0, nullptr, "Tortoise_Ontrample", false},  // knocked out: nothing more
    };
    Level l;
    auto* t = l.Make<TEnemyTortoise>("TEnemyTortoise", 150, 168);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->FMode, emActive);
    EXPECT_EQ(t->ImageName, "Tortoise");
    // It is 24 high, so placing it at y 168 puts its bottom on the floor at 192.
    EXPECT_EQ(t->Height, 24);
    // Lets it land and lets its 15-frame cooldown run out before the first step.
    l.host.Frames(20);
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(++n);
        const int before = l.Score();
        // Counted beforehand, so a step that spawns no pop-up can be checked to leave the count
        // unchanged.
        const size_t pops = l.All("TBonus").size() + l.All("TBonus400").size();
        t->OnTrample();
        EXPECT_EQ(t->FMode, s.mode);
        EXPECT_EQ(t->Direction, s.way);
        EXPECT_EQ(t->FastMode, s.fast);
        EXPECT_EQ(l.Score() - before, s.score);
        if (s.popup != nullptr) EXPECT_EQ(l.All(s.popup).size(), 1u);
        else EXPECT_EQ(l.All("TBonus").size() + l.All("TBonus400").size(), pops);
        EXPECT_EQ(t->ImageName, s.picture);
        EXPECT_EQ(t->CollideEnabled, s.collides);
        EXPECT_TRUE(l.host.boxes_.empty()) << (l.host.boxes_.empty() ? "" : l.host.boxes_[0]);
        // While not falling, the probes must match the 14-high trampled picture, so the shell's
        // sides are tested at its new height.
        for (TCheckSideSprite* p : {t->LeftProbe, t->RightProbe})
            if (p != nullptr && s.mode != emFalling) {
                EXPECT_EQ(p->Height, 14);
            }
        l.host.Frames(25);  // the pop-up has gone too
        // Once knocked out it may fall out of the level, and no later step is tried on it.
        if (Gone(t)) break;
    }
}

TEST(Tortoise, TwoStepsWithinFifteenFramesCountOnce) {
    Level l;
    auto* t = l.Make<TEnemyTortoise>("TEnemyTortoise", 150, 168);
    l.host.Frames(5);
    // The first step stuns it and starts the cooldown.
    t->OnTrample();
    // Steps on each of the next 14 frames fall inside the cooldown and are ignored.
    for (int i = 0; i < 14; ++i) {
        l.host.Frame();
        t->OnTrample();
        ASSERT_EQ(t->FMode, emStunned) << i;
    }
    // The fifteenth frame after the first step ends the cooldown, so this step kicks it. The 200
    // points are the two counted steps at 100 each.
    l.host.Frame();
    t->OnTrample();
    EXPECT_EQ(t->FMode, emSliding);
    EXPECT_EQ(l.Score(), 200);
}

// The hero drops onto a stopped shell from just left or right of its middle: the shell
// slides right whichever side the hero came from; walking into a stopped or a sliding
// shell hurts nobody and moves nothing.
TEST(Tortoise, AKickedShellAlwaysSlidesRightAndShellsDoNotHurt) {
    for (const double dx : {-8.0, 8.0}) {
        SCOPED_TRACE(dx);
        Level l;
        auto* t = l.Make<TEnemyTortoise>("TEnemyTortoise", 150, 168);
        l.host.Frames(3);
        t->OnTrample();
        l.host.Frames(20);  // the shell settles on the floor, the cooldown runs out
        ASSERT_EQ(t->FMode, emStunned);
        auto* hero = new TTavioSprite(&l.host.engine_);
        hero->X = t->X + dx;
        // One pixel above the shell's top and falling at 8, the hero lands within the six frames
        // allowed.
        hero->Y = t->Y - hero->Height - 1;
        hero->VState = TVState::Falling;
        hero->VSpeed = 8;
        for (int i = 0; i < 6 && t->FMode == emStunned; ++i) l.host.Frame();
        EXPECT_EQ(t->FMode, emSliding);
        EXPECT_EQ(t->Direction, TFacing::Right);
        // Dropping onto the shell doesn't hurt the hero.
        EXPECT_EQ(hero->State, THeroState::Normal);
    }
    for (const int32_t mode : {emStunned, emSliding}) {
        SCOPED_TRACE(mode);
        Level l;
        // A 14-high shell rests at 192 - 14 = 178.
        auto* t = l.Make<TEnemyTortoise>("TEnemyTortoise", 150, 178);
        l.host.Frames(3);
        t->OnTrample();
        if (mode == emSliding) {
            // 16 frames clear the cooldown, so the second step kicks it.
            l.host.Frames(16);
            t->OnTrample();
        }
        l.host.Frames(1);
        auto* hero = new TTavioSprite(&l.host.engine_);
        hero->X = t->X + 4;  // inside it, on the floor
        hero->Y = 192 - hero->Height;
        const double x = t->X;
        l.host.Frame();
        EXPECT_EQ(hero->State, THeroState::Normal);
        EXPECT_EQ(t->FMode, mode);
        if (mode == emStunned) {
            // A stopped shell must not be pushed. A sliding one moves anyway, so its X isn't
            // checked.
            EXPECT_EQ(t->X, x);
        }
    }
}

TEST(Tortoise, ASlidingShellKillsEveryEnemyInItsWayButNotTheBossBullets) {
    Level l;
    // The shell starts at x 40 and is kicked to the right, toward the victims at 120, 160 and 200.
    auto* t = l.Make<TEnemyTortoise>("TEnemyTortoise", 40, 178);
    l.host.Frames(3);
    t->OnTrample();
    l.host.Frames(16);
    t->OnTrample();
    ASSERT_EQ(t->FMode, emSliding);
    std::vector<TEnemy*> victims = {l.Make<TEnemy>("TEnemy1", 120, 176), l.Make<TEnemy>("TEnemy1", 160, 176),
                                    l.Make<TEnemy>("TEnemyTortoise", 200, 168)};
    auto* bullet = new TEnemyTama(&l.host.engine_);
    bullet->X = 240;
    bullet->Y = 180;
    const int score = l.Score();
    int frames = 0;
    double last = t->X;
    std::set<TSprite*> popups;
    while (t->X < 250 && frames < 100) {
        l.host.Frame();
        ++frames;
        // Neither a kill nor the bullet costs it speed: it moves 4 pixels every frame.
        EXPECT_NEAR(t->X - last, 4, 1e-9);  // never slowed
        last = t->X;
        // The bullet is put back in the shell's path each frame, so it can't fly out of the way.
        bullet->X = 240;
        // Pop-ups are gathered across frames because each may vanish before the loop ends. Three
        // distinct ones mean one for each victim.
        for (TSprite* p : l.All("TBonus100")) popups.insert(p);
    }
    (void)victims;
    EXPECT_TRUE(l.All("TEnemy1").empty());
    EXPECT_EQ(l.All("TEnemyTortoise").size(), 1u);  // only the shell
    // 100 points for each of the three victims.
    EXPECT_EQ(l.Score() - score, 300);
    EXPECT_EQ(popups.size(), 3u);
    EXPECT_EQ(l.Sounds("hit_or_kick"), 2 + 3);
    // The bullet is left alive and still collidable.
    EXPECT_TRUE(bullet->CollideEnabled);
    EXPECT_EQ(bullet->FMode, emNormal);
}

TEST(Tortoise, ASlidingShellBouncesOffWallsWithABump) {
    Level l;
    l.host.Floor(11, 15, 15);  // a wall at x 240..255
    l.host.Floor(11, 3, 3);    // and one at x 48..63
    auto* t = l.Make<TEnemyTortoise>("TEnemyTortoise", 150, 178);
    l.host.Frames(3);
    t->OnTrample();
    l.host.Frames(16);
    t->OnTrample();
    int turns = 0;
    TFacing way = t->Direction;
    // At 4 pixels a frame, 120 frames cross the gap between the walls several times.
    for (int i = 0; i < 120; ++i) {
        l.host.Frame();
        if (t->Direction != way) ++turns;
        way = t->Direction;
        // These bounds lie between the two walls, so the shell must turn before entering either
        // one.
        ASSERT_GT(t->X, 56);
        ASSERT_LT(t->X, 244);
    }
    EXPECT_GE(turns, 3);
    // Each turn plays exactly one bump.
    EXPECT_EQ(l.Sounds("bump"), turns);
}

TEST(Tortoise, WalkingTortoisesTurnAtObstacleMarkersOtherWalkersDoNot) {
    for (const char* kind : {"TEnemyTortoise", "TEnemy1"}) {
        SCOPED_TRACE(kind);
        Level l;
        // The marker at x 80 stands in the walkers' path, left of their start at 130.
        TSprite* marker = CreateSpriteByName(&l.host.engine_, "TObstacle");
        marker->X = 80;
        marker->Y = 176;
        // TEnemy1 is 16 high, so it stands at 176; the tortoise is 24 high, so it stands at 168.
        auto* w = l.Make<TEnemy1>(kind, 130, std::string(kind) == "TEnemy1" ? 176 : 168);
        double least = w->X;
        for (int i = 0; i < 60; ++i) {
            l.host.Frame();
            least = std::min(least, static_cast<double>(w->X));
        }
        if (std::string(kind) == "TEnemyTortoise") {
            EXPECT_EQ(w->Direction, TFacing::Right);
            // The tortoise turns before reaching the marker and ends facing right, while TEnemy1
            // walks past it.
            EXPECT_GT(least, 80);
        } else {
            EXPECT_LT(least, 80);
        }
    }
}

TEST(Tortoise, TheWingedOnesLoseTheirWingsToAWalkingTortoise) {
    for (const char* kind : {"TEnemyTortoiseFly", "TEnemyTortoiseFly2"}) {
        SCOPED_TRACE(kind);
        Level l;
        // Made in the air, at y 100.
        auto* f = l.Make<TEnemy>(kind, 150, 100);
        l.host.Frames(2);
        const double x = f->X, y = f->Y;
        f->OnTrample();
        // Both calls come in the same frame, and the second adds nothing: the result is 100 points
        // and one pop-up in all.
        f->OnTrample();  // the foot probe's second test in the frame
        EXPECT_TRUE(Gone(f));
        EXPECT_EQ(l.Score(), 100);
        EXPECT_EQ(l.All("TBonus").size(), 1u);
        auto tortoises = l.All("TEnemyTortoise");
        ASSERT_EQ(tortoises.size(), 1u);
        auto* t = dynamic_cast<TEnemyTortoise*>(tortoises[0]);
        // The walking tortoise takes the winged one's exact place and starts active.
        EXPECT_EQ(t->X, x);
        EXPECT_EQ(t->Y, y);
        EXPECT_EQ(t->FMode, emActive);
    }
}

TEST(Cannon, FiresTowardTheHeroEvery151FramesInsideTheWindow) {
    Level l;
    auto* hero = new TTavioSprite(&l.host.engine_);
    hero->X = 40;
    hero->Y = 176;
    auto* c = l.Make<TEnemyCannon>("TEnemyCannon", 150, 100);
    // With its timer at 151 it fires on the first frame, so the shots fall at frames 0, 151 and
    // 302.
    c->SpawnTimer = 151;  // it enters the window ready
    std::vector<int> shots;
    std::vector<TFacing> ways;
    std::vector<std::string> pictures;
    auto step = [&](int i) {
        const auto before = l.All("TEnemyShell");
        l.host.Frame();
        for (TSprite* s : l.All("TEnemyShell"))
            if (std::find(before.begin(), before.end(), s) == before.end()) {
                shots.push_back(i);
                ways.push_back(dynamic_cast<TEnemyShell*>(s)->Direction);
                pictures.push_back(dynamic_cast<TEnemyShell*>(s)->ImageName);
            }
    };
    for (int i = 0; i < 400; ++i) {
        // Before frame 200 the hero at x 40 is left of the cannon at 150. Moving the hero to 260
        // turns the third shot, and its picture, to the right.
        if (i == 200) hero->X = 260;  // the hero passes to its right
        step(i);
    }
    EXPECT_EQ(shots, (std::vector<int>{0, 151, 302}));
    EXPECT_EQ(l.Sounds("cannon"), 3);
    EXPECT_EQ(ways, (std::vector<TFacing>{TFacing::Left, TFacing::Left, TFacing::Right}));
    EXPECT_EQ(pictures, (std::vector<std::string>{"Enemy-Shell-toLeft", "Enemy-Shell-toLeft", "Enemy-Shell-toRight"}));
    // Outside the window it never fires.
    const int fired = l.Sounds("cannon");
    for (int i = 0; i < 400; ++i) {
        // Put back at x 290 every frame, the cannon can't drift into the window, and no shot
        // follows in 400 frames.
        c->X = 290;
        l.host.Frame();
    }
    EXPECT_EQ(l.Sounds("cannon"), fired);
}

TEST(Cannon, ItsShellFliesStopsWhenSteppedOnAndExplodesWhenShot) {
    Level l;
    auto* s = new TEnemyShell(&l.host.engine_);
    s->SetDirection(TFacing::Left);
    s->X = 200;
    s->Y = 100;
    l.host.Frame();
    // A flying shell moves 1.6 pixels a frame in its direction; the message prints FrameSpeed if
    // the check fails.
    EXPECT_DOUBLE_EQ(s->X, 198.4) << s->FrameSpeed;
    l.host.Frame();
    EXPECT_DOUBLE_EQ(s->X, 196.8);
    s->OnTrample();
    // Two steps in one frame count once, for 100 points.
    s->OnTrample();
    EXPECT_EQ(l.Score(), 100);
    EXPECT_EQ(s->Direction, TFacing::None);
    l.host.Frame();
    EXPECT_DOUBLE_EQ(s->X, 196.8);
    // Once stopped, it no longer moves sideways but drops 1.6 pixels a frame.
    EXPECT_DOUBLE_EQ(s->Y, 101.6);
    // A shot turns it into an explosion worth another 100 points.
    s->Hit();
    EXPECT_EQ(s->FMode, emSliding);
    EXPECT_EQ(s->ImageName, "Explosion");
    EXPECT_EQ(l.Score(), 200);
    int frames = 0;
    while (!Gone(s) && frames < 30) {
        l.host.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 14);  // removed in the step after its clock passes 200
}

TEST(Thrower, ThrowsOnlyOnceInsideTheScreenAndTheThirdHammerFliesHighest) {
    // Five seeds cover several random draws of the throw timing.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        Level l;
        Rng().Seed(seed);
        auto* t = l.Make<TTortoise_Tama>("TTortoise_Tama", 290, 168);
        for (int i = 0; i < 300; ++i) {
            // Held at x 290 it stays outside the screen, and in 300 frames it throws nothing.
            t->X = 290;
            l.host.Frame();
        }
        EXPECT_TRUE(l.All("TEnemyHammer").empty());
        // At x 200 it is inside, and its first hammer must come between frame 31 and frame 61.
        t->X = 200;
        int first = -1;
        std::vector<int32_t> speeds;
        for (int i = 1; i <= 400; ++i) {
            const size_t n = l.All("TEnemyHammer").size();
            l.host.Frame();
            auto all = l.All("TEnemyHammer");
            if (all.size() > n) {
                if (first < 0) first = i;
                // The newest hammer's vertical speed, read after the frame in which it appeared.
                speeds.push_back(dynamic_cast<TEnemyHammer*>(all.back())->VSpeed);
            }
        }
        EXPECT_GE(first, 31);
        EXPECT_LE(first, 61);
        ASSERT_GE(speeds.size(), 3u);
        // As thrown, or one less when it has already flown its first frame.
        const int32_t want[] = {10, 10, 20, 6};
        for (size_t i = 0; i < speeds.size() && i < 4; ++i) {
            EXPECT_LE(speeds[i], want[i]) << i;
            EXPECT_GE(speeds[i], want[i] - 1) << i;
        }
        EXPECT_EQ(t->Direction, TFacing::Left);
    }
}

TEST(Thrower, OneStepRemovesItAShotExplodesIt) {
    Level l;
    auto* t = l.Make<TTortoise_Tama>("TTortoise_Tama", 150, 168);
    l.host.Frames(2);
    // Two calls in one frame count once: the thrower is removed, with 200 points and a TBonus200
    // pop-up.
    t->OnTrample();
    t->OnTrample();
    EXPECT_TRUE(Gone(t));
    EXPECT_EQ(l.Score(), 200);
    EXPECT_EQ(l.All("TBonus200").size(), 1u);
    // The TTortoise_Tama1 id makes the same class, with ThrowKind set to 1.
    auto* u = l.Make<TTortoise_Tama>("TTortoise_Tama1", 150, 168);
    EXPECT_EQ(u->ThrowKind, 1);
    l.host.Frames(2);
    // A shot stuns it into an explosion that is gone after 13 frames.
    u->Hit();
    EXPECT_EQ(u->FMode, emStunned);
    EXPECT_EQ(u->ImageName, "Explosion");
    int frames = 0;
    while (!Gone(u) && frames < 30) {
        l.host.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 13);
}

TEST(EnemyBullets, TheCirclingBulletRunsItsAstroidForSixHundredFrames) {
    Level l;
    auto* b = new TEnemyTama2(&l.host.engine_);
    // The bullet circles this centre at radius 50 along an astroid.
    b->CenterX = 150;
    b->CenterY = 100;
    l.host.Frame();
    // At t = 0, cos^3 is 1 and sin^3 is 0, so the first position is 50 pixels right of the centre.
    EXPECT_DOUBLE_EQ(b->X, 200);
    EXPECT_DOUBLE_EQ(b->Y, 100);
    for (int i = 1; i < 599; ++i) {
        l.host.Frame();
        // Frame i stands at t = i / 10.
        const double t = i / 10.0;
        ASSERT_NEAR(b->X, 150 + 50 * std::pow(std::cos(t), 3), 1e-9);
        ASSERT_NEAR(b->Y, 100 + 50 * std::pow(std::sin(t), 3), 1e-9);
    }
    // 599 frames after it was made it is still there; the next frame removes it.
    EXPECT_FALSE(Gone(b));
    l.host.Frame();
    EXPECT_TRUE(Gone(b));
}

// A small hero touched by each: dies; the boss's bullet flies left 3.2 pixels a frame.
TEST(EnemyBullets, HurtTheHero) {
    for (const char* kind : {"TEnemyTama", "TEnemyTama2", "TEnemyHammer"}) {
        SCOPED_TRACE(kind);
        Level l;
        auto* hero = new TTavioSprite(&l.host.engine_);
        hero->X = 100;
        hero->Y = 176;
        // Each bullet is placed over the hero, at x 106 and y 180. The circling one's centre is
        // set so its path begins at 52 + 50 = 102, beside the hero.
        TSprite* s = nullptr;
        if (std::string(kind) == "TEnemyTama") s = new TEnemyTama(&l.host.engine_);
        if (std::string(kind) == "TEnemyTama2") {
            auto* b = new TEnemyTama2(&l.host.engine_);
            b->CenterX = 52;
            b->CenterY = 178;
            s = b;
        }
        if (std::string(kind) == "TEnemyHammer") s = new TEnemyHammer(&l.host.engine_);
        s->X = 106;
        s->Y = 180;
        l.host.Frames(2);
        // Two frames are enough for the touch to start the small hero dying.
        EXPECT_EQ(hero->State, THeroState::Dying);
    }
    Level l;
    auto* b = new TEnemyTama(&l.host.engine_);
    b->X = 200;
    b->Y = 50;
    l.host.Frame();
    // Moving from 200 to 196.8 is 3.2 pixels to the left in one frame.
    EXPECT_DOUBLE_EQ(b->X, 196.8);
}

TEST(Boss, UntouchableUntilInsideThenTwentyHitsDefeatItAndTheLevelEnds) {
    Level l;
    auto* hero = new TTavioSprite(&l.host.engine_);
    hero->X = 40;
    hero->Y = 176;
    // Made at x 320, it walks in from the right.
    auto* b = l.Make<TEnemyBoss>("TEnemyBoss", 320, 144);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->FLife, 20);
    // It can't be hit until it has stopped inside the screen.
    EXPECT_FALSE(b->CollideEnabled);
    int frames = 0;
    while (b->FMode == emNormal && frames < 40) {
        EXPECT_FALSE(b->CollideEnabled);
        l.host.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 10);  // 40 pixels at 4.8, then it stops
    EXPECT_TRUE(b->CollideEnabled);
    // Once it has stopped, it collides and starts firing.
    EXPECT_TRUE(b->Firing);
    // It fires its volley to the left, one bullet every 51 frames.
    l.host.Frames(200);
    EXPECT_GE(l.Sounds("BossFire"), 1);
    // Every boss bullet on screen is left of the boss.
    for (TSprite* s : l.All("TEnemyTama")) EXPECT_LT(s->X, b->X);
    const int score = l.Score();
    // 19 hits take 19 of its 20 lives, each with one sound and 100 points, and it stays active.
    for (int i = 0; i < 19; ++i) b->Hit();
    EXPECT_EQ(l.Sounds("kickboss"), 19);
    EXPECT_EQ(b->FMode, emActive);
    EXPECT_EQ(l.Score() - score, 1900);
    // The last life ends collisions at once; the burst follows on the next frame.
    b->Hit();
    EXPECT_FALSE(b->CollideEnabled);
    l.host.Frame();  // it bursts
    EXPECT_EQ(b->FMode, emSliding);
    EXPECT_EQ(l.All("TBakuhatu").size(), 21u);
    EXPECT_EQ(l.Score() - score, 1900 + 500 + 21000);
    // 188 frames after the burst the level is won: the hero leaves it for what follows.
    int wait = 0;
    while (l.host.exits_.empty() && wait < 300) {
        l.host.Frame();
        ++wait;
    }
    EXPECT_EQ(wait, 188);
    EXPECT_EQ(hero->State, THeroState::Leaving);
    // One exit is requested, and it carries an empty name.
    EXPECT_EQ(l.host.exits_, std::vector<std::string>{""});
    EXPECT_FALSE(Gone(b));  // it stays while the hero leaves
}

TEST(Boss, ASlidingShellTakesALifeInEveryFrameOfOverlap) {
    Level l;
    auto* b = l.Make<TEnemyBoss>("TEnemyBoss", 200, 144);
    // 30 frames let it walk in and stop, so it can be hit.
    l.host.Frames(30);
    ASSERT_TRUE(b->CollideEnabled);
    auto* t = l.Make<TEnemyTortoise>("TEnemyTortoise", 100, 178);
    l.host.Frames(3);
    t->OnTrample();
    l.host.Frames(16);
    t->OnTrample();
    int overlap = 0;
    for (int i = 0; i < 60; ++i) {
        l.host.Frame();
        // Overlap is judged by the two sprites' horizontal spans alone.
        if (t->X + t->Width > b->X && t->X < b->X + b->Width) ++overlap;
    }
    EXPECT_GT(overlap, 5);
    EXPECT_EQ(l.Sounds("kickboss"), 20 - b->FLife);
    // Each overlapping frame costs one life. Two frames of slack allow for the frames at either
    // edge of the overlap.
    EXPECT_GE(20 - b->FLife, overlap - 2);
}

TEST(Boss, TheCutBridgeSlidesItsOwnWidthAndDropsTheBoss) {
    Level l;
    auto* bridge = l.Make<TPedal_boss>("TPedal_boss", 64, 192);
    HostLevel().BridgeCut = true;
    auto* again = l.Make<TPedal_boss>("TPedal_boss", 64, 300);  // a new bridge is whole
    // Making a bridge clears the cut flag.
    EXPECT_FALSE(HostLevel().BridgeCut);
    // The second bridge is removed, so only the first one can hold the boss.
    again->Kill();
    auto* b = l.Make<TEnemyBoss>("TEnemyBoss", 200, 144);
    for (int c = 0; c < 40; ++c) l.host.bg_->SetSolid(c, 12, false);  // only the bridge holds it
    l.host.Frames(40);
    const double y = b->Y;
    l.host.Frames(5);
    // Standing on the whole bridge, the boss doesn't sink.
    EXPECT_EQ(b->Y, y);
    HostLevel().BridgeCut = true;
    for (int i = 0; i < 250; ++i) l.host.Frame();
    // Cut again, the bridge slides left by its own width of 192, from x 64 to -128.
    EXPECT_EQ(bridge->X, 64 - 192);
    EXPECT_EQ(l.Sounds("bossfall"), 1);
    // With nothing under it, the boss falls, plays bossfall once and is removed once it leaves the
    // level.
    EXPECT_TRUE(Gone(b));  // fell out of the level
}

TEST(Tortoise, EveryIdOfTheseKindsCreatesItsClass) {
    // Factory ids paired with the class each one creates.
    const std::pair<int, const char*> ids[] = {{11, "TEnemyTortoiseFly"}, {12, "TEnemyTortoise"},
                                               {16, "TTortoise_Tama"},    {17, "TEnemyBoss"},
                                               {22, "TEnemyCannon"},      {28, "TTortoise_Tama1"},
                                               {69, "TPedal_boss"}};
    for (const auto& [id, name] : ids) {
        Level l;
        TSprite* s = CreateSpriteById(&l.host.engine_, id);
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(s->ClassName(), name);
        EXPECT_GT(s->Width, 0) << name;  // its picture was found
        // FindSpriteId maps the class name back to the same id.
        EXPECT_EQ(FindSpriteId(name), id);
    }
}
