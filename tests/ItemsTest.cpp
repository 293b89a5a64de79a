// Items and score pop-ups: what each one looks like, how it moves, how long it lives and
// what picking it up pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "data/GameState.h"
#include "sprites/LevelGlobals.h"
#include "sprites/objects/items/Bonus.h"
#include "sprites/objects/items/Bonus100.h"
#include "sprites/objects/items/Bonus1000.h"
#include "sprites/objects/items/Bonus1UP.h"
#include "sprites/objects/items/Bonus200.h"
#include "sprites/objects/items/Bonus2000.h"
#include "sprites/objects/items/Bonus400.h"
#include "sprites/objects/items/Bonus800.h"
#include "sprites/objects/items/BonusCoin.h"
#include "support/SpriteTestHost.h"

namespace {

// Adds every pop-up picture to list 1, each of its own width so a test sees which was taken.
void AddPopupPictures(SpriteTestHost& host) {
    int w = 10;
    for (const char* n : {"Bonus100", "Bonus200", "Bonus400", "Bonus800", "Bonus1000", "Bonus2000", "Bonus1UP"})
        host.AddPicture(1, n, w++, 8);
}

}  // namespace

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
        ASSERT_EQ(host.engine_.SpriteCount, 2) << c.name;  // the background and the pop-up
        EXPECT_EQ(b->Y, 220 - (c.life - 1)) << c.name;
        host.Frame();
        EXPECT_EQ(host.engine_.SpriteCount, 1) << c.name;
    }
}

TEST(Items, ScorePopUpsFollowTheScroll) {
    SpriteTestHost host;
    AddPopupPictures(host);
    host.MakeBackground();
    host.bg_->ScrollDX = 2;
    auto* b = new TBonus400(&host.engine_);
    b->X = 100;
    b->Y = 100;
    host.Frames(5);
    EXPECT_EQ(b->X, 90);
    EXPECT_EQ(b->Y, 95);
}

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
    EXPECT_FALSE(c->IsDead());
    host.Frame();  // the 40th frame: the pop-up takes its place
    EXPECT_EQ(host.engine_.SpriteCount, 2);
    auto* pop = dynamic_cast<TBonus200*>(host.engine_.Items(1));
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->X, 100);
    EXPECT_EQ(pop->Y, 152);
    EXPECT_EQ(HostGame().player.score, 0);  // the block paid; neither pop-up does
    host.Frames(21);
    EXPECT_EQ(host.engine_.SpriteCount, 1);
}
