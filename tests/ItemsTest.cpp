// Items and score pop-ups: what each one looks like, how it moves, how long it lives and
// what picking it up pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "data/GameState.h"
#include "data/PowerStatus.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/objects/items/Bonus.h"
#include "sprites/objects/items/Bonus100.h"
#include "sprites/objects/items/Bonus1000.h"
#include "sprites/objects/items/Bonus1UP.h"
#include "sprites/objects/items/Bonus200.h"
#include "sprites/objects/items/Bonus2000.h"
#include "sprites/objects/items/Bonus400.h"
#include "sprites/objects/items/Bonus800.h"
#include "sprites/objects/items/BonusCoin.h"
#include "sprites/objects/items/Coin.h"
#include "sprites/objects/items/Flower.h"
#include "sprites/objects/items/Mushroom.h"
#include "sprites/objects/items/Mushroom_1up.h"
#include "sprites/objects/items/Star.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/bricks/Brick_mushroom.h"
#include "sprites/objects/bricks/Brick_quiz.h"
#include "sprites/objects/bricks/Brick_quiz_mushroom.h"
#include "support/SpriteTestHost.h"

namespace {

// Adds every pop-up picture to list 1, each of its own width so a test sees which was taken.
void AddPopupPictures(SpriteTestHost& host) {
    // Widths run 10 to 16 in list order: Bonus100 is 10 and Bonus1UP is 16.
    int w = 10;
    for (const char* n : {"Bonus100", "Bonus200", "Bonus400", "Bonus800", "Bonus1000", "Bonus2000", "Bonus1UP"})
        host.AddPicture(1, n, w++, 8);
}

}  // namespace

// Each pop-up stays for life - 1 frames, rising a pixel per frame, and is removed on the next
// frame; lives are 21 or 201 frames, and TBonus takes the width-10 picture, the same as TBonus100.
TEST(Items, ScorePopUpsRiseAPixelAFrameForTheirLifeAndGo) {
    struct Case {
        const char* name;
        std::function<TBonus*(TSprite*)> make;
        int width;  // which picture it took (see AddPopupPictures)
        int life;   // frames it is seen
    };
    const Case cases[] = {
        {"TBonus", [](TSprite* p) { return new TBonus(p); }, 10, 21},
        {"TBonus100", [](TSprite* p) { return new TBonus100(p); }, 10, 21},
        {"TBonus200", [](TSprite* p) { return new TBonus200(p); }, 11, 21},
        {"TBonus400", [](TSprite* p) { return new TBonus400(p); }, 12, 201},
        {"TBonus800", [](TSprite* p) { return new TBonus800(p); }, 13, 201},
        {"TBonus1000", [](TSprite* p) { return new TBonus1000(p); }, 14, 21},
        {"TBonus2000", [](TSprite* p) { return new TBonus2000(p); }, 15, 201},
        {"TBonus1UP", [](TSprite* p) { return new TBonus1UP(p); }, 16, 21},
    };
    for (const Case& c : cases) {
        SpriteTestHost host;
        AddPopupPictures(host);
        host.MakeBackground();
        TBonus* b = c.make(&host.engine_);
        b->X = 100;
        b->Y = 220;
        EXPECT_EQ(b->Width, c.width) << c.name;
        EXPECT_EQ(HostGame().player.score, 0) << c.name;  // a pop-up never pays
        host.Frames(c.life - 1);
        // The pop-up is still counted after life - 1 frames.
        ASSERT_EQ(host.engine_.SpriteCount, 2) << c.name;  // the background and the pop-up
        EXPECT_EQ(b->Y, 220 - (c.life - 1)) << c.name;
        host.Frame();
        // Only the background remains.
        EXPECT_EQ(host.engine_.SpriteCount, 1) << c.name;
    }
}

TEST(Items, ScorePopUpsFollowTheScroll) {
    SpriteTestHost host;
    AddPopupPictures(host);
    host.MakeBackground();
    // With ScrollDX 2, five frames move the pop-up 10 pixels left, against the scroll, while it
    // still rises 5.
    host.bg_->ScrollDX = 2;
    auto* b = new TBonus400(&host.engine_);
    b->X = 100;
    b->Y = 100;
    host.Frames(5);
    EXPECT_EQ(b->X, 90);
    EXPECT_EQ(b->Y, 95);
}

// The block's coin takes the four-frame "Coin_popup" picture, rises 2 pixels a frame for 19
// frames, falls 40 pixels back, and on frame 40 becomes a TBonus200 that lasts 21 frames.
TEST(Items, ACoinFromABlockJumpsFallsBackAndLeavesA200PopUp) {
    SpriteTestHost host;
    AddPopupPictures(host);
    host.AddPicture(1, "Coin_popup", 16, 16, 4);
    host.MakeBackground();
    auto* c = new TBonusCoin(&host.engine_);
    c->X = 100;
    c->Y = 150;
    EXPECT_EQ(c->FrameCount, 4);
    double top = c->Y;
    for (int i = 0; i < 39; ++i) {
        host.Frame();
        top = std::min(top, double(c->Y));
    }
    EXPECT_EQ(top, 150 - 38);  // 19 frames up by 2
    EXPECT_EQ(c->Y, 150 - 38 + 40);
    EXPECT_FALSE(Gone(c));
    host.Frame();  // the 40th frame: the pop-up takes its place
    EXPECT_EQ(host.engine_.SpriteCount, 2);
    // Index 0 is the background, so the pop-up is at index 1.
    auto* pop = dynamic_cast<TBonus200*>(host.engine_.Items(1));
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->X, 100);
    EXPECT_EQ(pop->Y, 152);
    // The score stays 0 because the coin itself pays nothing.
    EXPECT_EQ(HostGame().player.score, 0);  // the block paid; neither pop-up does
    host.Frames(21);
    EXPECT_EQ(host.engine_.SpriteCount, 1);
}

namespace {

// Every item picture and a floor along row 12 (y 192); the hero stands at column 5.
struct ItemLevel {
    // The level has a floor on row 12 (columns 0..39) and every item picture; the hero starts at
    // column 5 and five frames pass before a test begins.
    explicit ItemLevel(uint8_t status = fsSmall) {
        AddPopupPictures(host);
        host.AddPicture(1, "Coin_popup", 16, 16, 4);
        for (const char* n : {"mushroom", "mushroom_1up", "coin", "coin2"}) host.AddPicture(2, n, 16, 16);
        host.AddPicture(2, "flower", 16, 16, 4);
        host.AddPicture(2, "star", 16, 16, 4);
        for (const char* n : {"brick_underground", "brick_quiz_underground", "brick_quiz_final"}) host.AddPicture(6, n, 16, 16);
        host.MakeBackground();
        host.Floor(12, 0, 39);
        HostGame().player.FStatus = status;
        host.level_.StartCol = 5;
        // A hero that is not small starts a row higher.
        host.level_.StartRow = status == fsSmall ? 11 : 10;
        hero = new TTavioSprite(&host.engine_);
        host.Frames(5);
    }
    template <class T>
    T* At(double x, double y) {
        // The sprite is built with the engine as its parent and is not deleted here.
        auto* s = new T(&host.engine_);
        s->X = x;
        s->Y = y;
        return s;
    }
    template <class T>
    T* First() {
        // Sprites for which Gone is true are skipped, so they are neither returned nor counted.
        for (int i = 0; i < host.engine_.Count(); ++i)
            if (auto* s = dynamic_cast<T*>(host.engine_.Items(i)); s != nullptr && !Gone(s)) return s;
        return nullptr;
    }
    template <class T>
    int CountOf() {
        int n = 0;
        for (int i = 0; i < host.engine_.Count(); ++i)
            if (auto* s = dynamic_cast<T*>(host.engine_.Items(i)); s != nullptr && !Gone(s)) ++n;
        return n;
    }
    SpriteTestHost host;
    TTavioSprite* hero = nullptr;
};

}  // namespace

// Each case places an item on the hero or just under it; two frames later it checks the score,
// lives, power state, sounds and exactly one pop-up, and ten frames after that checks the score
// was not paid again.
TEST(Items, PickupsPayAndChangeTheHeroAsEachKindSays) {
    struct Case {
        const char* what;
        uint8_t status;
        std::function<TSprite*(ItemLevel&)> place;  // on the hero
        int score, life;
        uint8_t statusAfter;
        std::vector<std::string> sounds;
        std::function<int(ItemLevel&)> popups;
    };
    const Case cases[] = {
        {"mushroom, small", fsSmall, [](ItemLevel& l) { return l.At<TMushroom>(l.hero->X, l.hero->Y); }, 1000, 3, fsBig,
         {"PowerUp"}, [](ItemLevel& l) { return l.CountOf<TBonus1000>(); }},
        {"mushroom, fire: big without fire", fsFire, [](ItemLevel& l) { return l.At<TMushroom>(l.hero->X, l.hero->Y + 16); }, 1000, 3, fsBig,
         {"PowerUp"}, [](ItemLevel& l) { return l.CountOf<TBonus1000>(); }},
        {"flower, big", fsBig, [](ItemLevel& l) { return l.At<TFlower>(l.hero->X, l.hero->Y + 16); }, 1000, 3, fsFire,
         {"pipe"}, [](ItemLevel& l) { return l.CountOf<TBonus1000>(); }},
        {"extra life", fsSmall, [](ItemLevel& l) { return l.At<TMushroom_1up>(l.hero->X, l.hero->Y); }, 0, 4, fsSmall,
         {"1up"}, [](ItemLevel& l) { return l.CountOf<TBonus1UP>(); }},
        {"coin", fsSmall, [](ItemLevel& l) { return l.At<TCoin>(l.hero->X, l.hero->Y); }, 200, 3, fsSmall,
         {"coin from brick"}, [](ItemLevel& l) { return 1 - l.CountOf<TBonus>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemLevel l(c.status);
        // Only a fire hero is given the "FireBall" bullet type.
        HostGame().player.BulletType = c.status == fsFire ? "FireBall" : "";
        l.host.sounds_.clear();
        TSprite* item = c.place(l);
        l.host.Frames(2);
        // Passes if the item is gone or no item of the four kinds remains.
        EXPECT_TRUE(Gone(item) || l.CountOf<TMushroom>() + l.CountOf<TFlower>() + l.CountOf<TCoin>() +
                                              l.CountOf<TMushroom_1up>() == 0);
        EXPECT_EQ(HostGame().player.score, c.score);
        EXPECT_EQ(HostGame().player.life, c.life);
        EXPECT_EQ(HostGame().player.FStatus, c.statusAfter);
        EXPECT_EQ(l.host.sounds_, c.sounds);
        // The coin case counts 1 - CountOf<TBonus>, so it passes only if the pickup left no TBonus
        // at all.
        EXPECT_EQ(c.popups(l), 1);
        l.host.Frames(10);
        EXPECT_EQ(HostGame().player.score, c.score);  // paid once
    }
}

// After two frames the star is gone, the hero is in the Star state, "pipe" has played once, and
// InvincibleTime is still above 590.
TEST(Items, TheStarMakesTheHeroInvincibleFor600Frames) {
    ItemLevel l;
    l.At<TStar>(l.hero->X, l.hero->Y - 4);
    l.host.sounds_.clear();
    l.host.Frames(2);
    EXPECT_EQ(l.CountOf<TStar>(), 0);
    EXPECT_EQ(l.hero->State, THeroState::Star);
    EXPECT_EQ(l.host.Count(l.host.sounds_, "pipe"), 1);
    EXPECT_GT(l.hero->InvincibleTime, 590);
}

// A top is recorded when Y rises and then starts to fall; the star rests at y 176 on the floor, so
// each top must be more than 30 pixels above that.
TEST(Items, TheStarBouncesAlong) {
    ItemLevel l;
    // The hero is moved to x 10, far from the star's path.
    l.hero->X = 10;
    auto* star = l.At<TStar>(120, 150);
    std::vector<double> tops;
    double top = star->Y, lastY = star->Y;
    bool rising = false;
    for (int i = 0; i < 300; ++i) {
        l.host.Frame();
        if (star->Y < lastY && !rising) rising = true;
        if (star->Y > lastY && rising) {
            rising = false;
            tops.push_back(lastY);
        }
        top = std::min(top, double(star->Y));
        lastY = star->Y;
    }
    ASSERT_GE(tops.size(), 3u);  // it keeps bouncing
    for (double t : tops) EXPECT_LT(t, 176 - 30);
    // In 300 frames the star must also travel more than 100 pixels to the right.
    EXPECT_GT(star->X, 120 + 100);  // and moving on
}

// Four quiz blocks at x 176..224 give the mushroom a top to walk along after it leaves the bumped
// block at x 160.
TEST(Items, AMushroomRisesOutOfItsBlockAndWalks) {
    ItemLevel l;
    l.hero->X = 10;
    auto* block = new TBrick_mushroom(&l.host.engine_);
    block->X = 160;
    block->Y = 128;
    // A row of blocks to walk along.
    for (int i = 1; i <= 4; ++i) {
        auto* b = new TBrick_quiz(&l.host.engine_);
        b->X = 160 + 16 * i;
        b->Y = 128;
    }
    block->OnHeadBump();
    l.host.Frame();
    auto* m = l.First<TMushroom>();
    ASSERT_NE(m, nullptr);
    // The mushroom appears at x 160 and walks one pixel during the frame, giving 161.
    EXPECT_EQ(m->X, 161);  // made before the frame: it has walked a pixel
    EXPECT_LT(m->Y + m->Height, 128 + 16);  // starts overlapping the block's top
    EXPECT_GT(m->Y + m->Height, 128);
    l.host.Frames(20);
    EXPECT_LE(m->Y + m->Height, 128);  // out of it, on top
    EXPECT_GE(m->Y + m->Height, 128 - 3);
    const double x = m->X;
    l.host.Frames(30);
    EXPECT_GT(m->X, x + 20);  // walking right along the blocks
    EXPECT_LE(m->Y + m->Height, 128);
    EXPECT_GE(m->Y + m->Height, 128 - 3);
}

// With a big hero the bumped block gives a flower, which rises out of the block and then keeps its
// place at x 160.
TEST(Items, AFlowerRisesOutOfItsBlockAndStaysStill) {
    ItemLevel l(fsBig);
    l.hero->X = 10;
    auto* block = new TBrick_quiz_mushroom(&l.host.engine_);
    block->X = 160;
    block->Y = 128;
    block->OnHeadBump();
    l.host.Frame();
    TFlower* f = l.First<TFlower>();
    ASSERT_NE(f, nullptr);
    EXPECT_GT(f->Y + f->Height, 128);  // born inside the block's top
    l.host.Frames(30);
    // Out of it (the block's bump lifted it a little further), and then still.
    const double y = f->Y;
    EXPECT_LE(y + f->Height, 128);
    EXPECT_GE(y + f->Height, 128 - 4);
    l.host.Frames(30);
    EXPECT_EQ(f->Y, y);
    EXPECT_EQ(f->X, 160);
}

// The coin touches both the hero and the block just above him in the same frame, yet is paid only
// once: one coin and 200 points.
TEST(Items, ACoinTouchingTheHeroAndABlockAtOnceIsPaidOnce) {
    ItemLevel l;
    auto* block = new TBrick_quiz(&l.host.engine_);
    block->X = l.hero->X;
    block->Y = l.hero->Y - 12;
    l.At<TCoin>(l.hero->X, l.hero->Y - 8);
    l.host.Frame();
    EXPECT_EQ(l.CountOf<TCoin>(), 0);
    EXPECT_EQ(HostGame().player.coin, 1);
    EXPECT_EQ(HostGame().player.score, 200);
}

// A coin resting on a block is not taken until the block is bumped; the bump then pays the block's
// coin and the resting coin, 200 points each.
TEST(Items, ABumpedBlockCollectsTheCoinOnItsTop) {
    ItemLevel l;
    l.hero->X = 10;
    auto* block = new TBrick_quiz(&l.host.engine_);
    block->X = 160;
    block->Y = 128;
    l.At<TCoin>(160, 112);
    l.host.Frames(3);
    EXPECT_EQ(l.CountOf<TCoin>(), 1);  // resting on the block: only its edge touches
    block->OnHeadBump();
    l.host.Frames(3);
    EXPECT_EQ(l.CountOf<TCoin>(), 0);
    EXPECT_EQ(HostGame().player.coin, 2);  // the block's coin and the coin on top
    EXPECT_EQ(HostGame().player.score, 400);
}

// Skin 1 gives "coin2", skin 0 gives "coin", and skin 7 gives "coin" and adds one entry to boxes_,
// which is cleared beforehand so only the coin's own construction is counted.
TEST(Items, LevelCoinsTakeTheLevelsCoinSkin) {
    for (int skin : {0, 1, 7}) {
        ItemLevel l;
        l.host.skins_.Coin_Skin = static_cast<uint8_t>(skin);
        l.host.boxes_.clear();
        TCoin coin(&l.host.engine_);
        EXPECT_EQ(coin.ImageName, skin == 1 ? "coin2" : "coin");
        EXPECT_EQ(l.host.boxes_.size(), skin == 7 ? 1u : 0u);
    }
}

// With the floor removed at columns 30..39 (x 480..639), the three walking items placed there fall
// out of the 240-pixel-high level and must all be removed within 200 frames, paying nothing.
TEST(Items, WalkingItemsThatFallOutOfTheLevelAreRemoved) {
    ItemLevel l;
    l.hero->X = 10;
    // Over the floor's end: the level is 15 rows (240 pixels) high.
    for (int c = 30; c <= 39; ++c) l.host.bg_->SetSolid(c, 12, false);
    l.At<TMushroom>(560, 150);
    l.At<TMushroom_1up>(580, 150);
    l.At<TStar>(600, 150);
    int frames = 0;
    while (l.CountOf<TMushroom>() + l.CountOf<TMushroom_1up>() + l.CountOf<TStar>() > 0 && frames < 200) {
        l.host.Frame();
        ++frames;
    }
    EXPECT_LT(frames, 200);
    EXPECT_EQ(HostGame().player.score, 0);
}
