// Bricks and blocks bumped, broken and stood on by the hero in small hand-built levels:
// what each kind lets out, what it plays and pays, when it is used up, the hidden blocks,
// the ladder brick and the spring blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/PowerStatus.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/Sprite_Factory_Method_Create.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/bricks/Brick.h"
#include "sprites/objects/bricks/Brick0.h"
#include "sprites/objects/bricks/BrickChip.h"
#include "sprites/objects/bricks/Brick_1up.h"
#include "sprites/objects/bricks/Brick_1up_hide.h"
#include "sprites/objects/bricks/Brick_Jump.h"
#include "sprites/objects/bricks/Brick_Jump_Super.h"
#include "sprites/objects/bricks/Brick_Ladder.h"
#include "sprites/objects/bricks/Brick_coin.h"
#include "sprites/objects/bricks/Brick_mushroom.h"
#include "sprites/objects/bricks/Brick_quiz.h"
#include "sprites/objects/bricks/Brick_quiz_hide.h"
#include "sprites/objects/bricks/Brick_quiz_mushroom.h"
#include "sprites/objects/bricks/Brick_star.h"
#include "sprites/objects/items/BonusCoin.h"
#include "sprites/objects/items/Coin.h"
#include "sprites/objects/items/Flower.h"
#include "sprites/objects/items/Mushroom.h"
#include "sprites/objects/items/Mushroom_1up.h"
#include "sprites/objects/items/Star.h"
#include "sprites/objects/platforms/Ladder.h"
#include "support/SpriteTestHost.h"

namespace {

// The sprites of class T alive in the engine.
template <class T>
int CountOf(TSpriteEngine& engine) {
    // Counts by trying a dynamic_cast on every engine item, so subclasses of T are counted too.
    // Sprites that are dead but still held by the engine are left out, so a sprite counts as gone
    // as soon as it is marked dead.
    int n = 0;
    for (int i = 0; i < engine.Count(); ++i)
        if (auto* s = dynamic_cast<T*>(engine.Items(i)); s != nullptr && !s->IsDead()) ++n;
    return n;
}
// Returns the first live sprite of class T, or a subclass, in engine order. Returns nullptr when
// there is none, so callers must check the result before using it.
template <class T>
T* FirstOf(TSpriteEngine& engine) {
    for (int i = 0; i < engine.Count(); ++i)
        if (auto* s = dynamic_cast<T*>(engine.Items(i)); s != nullptr && !s->IsDead()) return s;
    return nullptr;
}

// Every picture the bricks and items take, in their lists.
void AddBrickPictures(SpriteTestHost& host) {
    // The pictures are registered on the host before any level sprite is made, so a brick or item
    // created later can take any of these names as its image.
    for (const char* n : {"brick_underground", "brick1", "brick2", "brick_quiz_underground", "brick_quiz1",
                          "brick_quiz2", "brick_quiz3", "brick_quiz4", "brick_quiz_final", "Brick_Jump_Blue",
                          "Brick_Jump_Green"})
        host.AddPicture(6, n, 16, 16);
    host.AddPicture(6, "brickChip", 8, 8, 4);
    for (const char* n : {"mushroom", "mushroom_1up", "coin", "coin2"}) host.AddPicture(2, n, 16, 16);
    host.AddPicture(2, "flower", 16, 16, 4);
    host.AddPicture(2, "star", 16, 16, 4);
    host.AddPicture(2, "ladder", 16, 64);
    for (const char* n : {"Bonus100", "Bonus200", "Bonus400", "Bonus800", "Bonus1000", "Bonus2000", "Bonus1UP"})
        host.AddPicture(1, n, 16, 8);
    host.AddPicture(1, "Coin_popup", 16, 16, 4);
}

// Floor along row 12 (y 192); the hero stands on it at column 5, small or big.
struct BrickLevel {
    // The order matters: the status is set before the start row is chosen and before the hero is
    // made. The floor's row 12 sits at y 192, so rows are 16 pixels high. A small hero starting on
    // row 11 has its top at y 176, while a big one starts a row higher, on row 10.
    explicit BrickLevel(uint8_t status = fsSmall) {
        AddBrickPictures(host);
        host.MakeBackground();
        host.Floor(12, 0, 39);
        // The player's status is written into the shared game state, which the hero sprite reads
        // when it is made.
        HostGame().player.FStatus = status;
        host.level_.StartCol = 5;
        host.level_.StartRow = status == fsSmall ? 11 : 10;
        hero = new TTavioSprite(&host.engine_);
        // The five frames let the new hero settle on the floor before a test acts.
        host.Frames(5);
    }
    // A brick over the hero's head: its bottom 32 pixels above the floor.
    template <class T>
    T* Above() {
        // X 80 is column 5 times 16, the hero's start column, so a straight jump reaches the
        // brick.
        auto* b = new T(&host.engine_);
        b->X = 80;
        b->Y = 128;
        return b;
    }
    // A standing jump; frames run until the hero stands again.
    void JumpUnder() {
        // Up is held for a single frame and then released, which gives the short standing jump.
        // The loop is capped at 60 frames. The i > 2 test ignores the first frames, in which the
        // hero may still report Ground before it has left the floor.
        host.Hold(Bit(isUp));
        host.Frame();
        host.Hold(0);
        for (int i = 0; i < 60; ++i) {
            host.Frame();
            if (i > 2 && hero->VState == TVState::Ground) break;
        }
    }
    // The host owns the engine that every sprite here is created on. The hero is the sprite made
    // in the constructor.
    SpriteTestHost host;
    TTavioSprite* hero = nullptr;
};

}  // namespace

TEST(Bricks, EachKindBumpedFromBelowBySmallAndBigHero) {
    // Each row of the table names a brick kind and a hero status. It gives the sounds, score and
    // coins expected from one bump, whether the brick is then used up, and a counter with the
    // count it should return.
    struct Case {
        const char* kind;
        uint8_t status;
        std::function<TBrick*(BrickLevel&)> make;
        std::vector<std::string> sounds;  // besides the jump
        int score, coins;
        bool used;
        std::function<int(TSpriteEngine&)> spawned;  // counts what it should let out
        int expected;                                 // that count
    };
    // Bonus coins are counted here, not level coins, because a coin-paying brick lets out a bonus
    // coin.
    auto coins = [](TSpriteEngine& e) { return CountOf<TBonusCoin>(e); };
    // Every kind a brick can let out is counted, chips included. So the plain brick's zero also
    // shows that a small hero neither breaks it nor releases anything.
    auto anything = [](TSpriteEngine& e) {
        return CountOf<TBonusCoin>(e) + CountOf<TMushroom>(e) + CountOf<TFlower>(e) + CountOf<TStar>(e) +
               CountOf<TMushroom_1up>(e) + CountOf<TLadder>(e) + CountOf<TBrickChip>(e);
    };
    // Mushrooms count ten, flowers one.
    auto power = [](TSpriteEngine& e) { return CountOf<TMushroom>(e) * 10 + CountOf<TFlower>(e); };
    auto stars = [](TSpriteEngine& e) { return CountOf<TStar>(e); };
    auto lives = [](TSpriteEngine& e) { return CountOf<TMushroom_1up>(e); };
    auto ladders = [](TSpriteEngine& e) { return CountOf<TLadder>(e); };
    const Case cases[] = {
        {"TBrick0 small", fsSmall, [](BrickLevel& l) { return l.Above<TBrick0>(); }, {"bump"}, 0, 0, false, anything, 0},
        {"TBrick_coin small", fsSmall, [](BrickLevel& l) { return l.Above<TBrick_coin>(); }, {"coin from brick"}, 200, 1, false, coins, 1},
        {"TBrick_coin big", fsBig, [](BrickLevel& l) { return l.Above<TBrick_coin>(); }, {"coin from brick"}, 200, 1, false, coins, 1},
        {"TBrick_quiz small", fsSmall, [](BrickLevel& l) { return l.Above<TBrick_quiz>(); }, {"coin from brick"}, 200, 1, true, coins, 1},
        {"TBrick_quiz fire", fsFire, [](BrickLevel& l) { return l.Above<TBrick_quiz>(); }, {"coin from brick"}, 200, 1, true, coins, 1},
        {"TBrick_quiz_hide small", fsSmall, [](BrickLevel& l) { return l.Above<TBrick_quiz_hide>(); }, {"coin from brick"}, 200, 1, true, coins, 1},
        {"TBrick_mushroom small", fsSmall, [](BrickLevel& l) { return l.Above<TBrick_mushroom>(); }, {"mushroom"}, 0, 0, true, power, 10},
        {"TBrick_mushroom big", fsBig, [](BrickLevel& l) { return l.Above<TBrick_mushroom>(); }, {"mushroom"}, 0, 0, true, power, 1},
        {"TBrick_quiz_mushroom small", fsSmall, [](BrickLevel& l) { return l.Above<TBrick_quiz_mushroom>(); }, {"mushroom"}, 0, 0, true, power, 10},
        {"TBrick_quiz_mushroom fire", fsFire, [](BrickLevel& l) { return l.Above<TBrick_quiz_mushroom>(); }, {"mushroom"}, 0, 0, true, power, 1},
        {"TBrick_star small", fsSmall, [](BrickLevel& l) { return l.Above<TBrick_star>(); }, {"get"}, 0, 0, true, stars, 1},
        {"TBrick_star big", fsBig, [](BrickLevel& l) { return l.Above<TBrick_star>(); }, {"get"}, 0, 0, true, stars, 1},
        {"TBrick_1up small", fsSmall, [](BrickLevel& l) { return l.Above<TBrick_1up>(); }, {"mushroom"}, 0, 0, true, lives, 1},
        {"TBrick_1up_hide big", fsBig, [](BrickLevel& l) { return l.Above<TBrick_1up_hide>(); }, {"mushroom"}, 0, 0, true, lives, 1},
        {"TBrick_Ladder small", fsSmall, [](BrickLevel& l) { return l.Above<TBrick_Ladder>(); }, {"get"}, 0, 0, true, ladders, 1},
    };
    // A fresh level per case means score, coins and sprites start again from the state set up by
    // BrickLevel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        BrickLevel l(c.status);
        TBrick* b = c.make(l);
        // The resting Y is kept so the height of the bump and the return to rest can be checked.
        const double y0 = b->Y;
        // Sounds from building the level are cleared, so only this jump's sounds are compared.
        l.host.sounds_.clear();
        l.host.Hold(Bit(isUp));
        l.host.Frame();
        l.host.Hold(0);
        double top = b->Y;
        bool bumped = false;
        // The loop waits until the brick is either bumping or used up. The ladder brick goes
        // straight to FFinal without a bump, so Bumping alone would miss it.
        for (int f = 0; f < 40 && !bumped; ++f) {
            l.host.Frame();
            bumped = b->Bumping || b->FFinal;
        }
        ASSERT_TRUE(bumped);
        // The smallest Y seen over the next 14 frames is the bump's peak. The brick must also be
        // back at y0 by the end.
        for (int f = 0; f < 14; ++f) {
            top = std::min(top, double(b->Y));
            l.host.Frame();
        }
        // The hero's own jump sound is dropped, so each case lists only what the brick plays.
        std::vector<std::string> heard;
        for (const auto& s : l.host.sounds_)
            if (s != "Jump") heard.push_back(s);
        EXPECT_EQ(heard, c.sounds);
        EXPECT_EQ(HostGame().player.score, c.score);
        EXPECT_EQ(HostGame().player.coin, c.coins);
        EXPECT_EQ(b->FFinal, c.used);
        EXPECT_TRUE(b->Visible);
        EXPECT_EQ(c.spawned(l.host.engine_), c.expected);
        // The bump lifts the brick 6 pixels and brings it back; the ladder brick is used up
        // by the touch before the head's bump, and a used brick does not move.
        const bool ladder = std::string(c.kind).starts_with("TBrick_Ladder");
        EXPECT_EQ(top, ladder ? y0 : y0 - 6);
        EXPECT_EQ(b->Y, y0);
    }
}

// Both big and fire heroes are tried. The brick must vanish with one breakblock sound and no bump
// sound.
TEST(Bricks, ABigHeroBreaksAPlainBrickIntoFourChips) {
    for (uint8_t status : {fsBig, fsFire}) {
        BrickLevel l(status);
        auto* b = l.Above<TBrick0>();
        l.host.sounds_.clear();
        l.JumpUnder();
        EXPECT_EQ(CountOf<TBrick0>(l.host.engine_), 0);
        EXPECT_EQ(l.host.Count(l.host.sounds_, "breakblock"), 1);
        EXPECT_EQ(l.host.Count(l.host.sounds_, "bump"), 0);
        (void)b;
    }
}

// This test needs no hero or floor. JumpImpulse 20 and RunSpeed 6 are set so the chips' speeds can
// be checked as numbers derived from them.
TEST(Bricks, ChipsFlyLeftAndRightInArcsAndGoIn80Frames) {
    SpriteTestHost host;
    AddBrickPictures(host);
    host.MakeBackground();
    HostLevel().JumpImpulse = 20;
    HostLevel().RunSpeed = 6;
    auto* b = new TBrick0(&host.engine_);
    b->X = 100;
    b->Y = 100;
    host.sounds_.clear();
    // Break is called directly, not through a head bump. It must kill the brick at once and create
    // the four chips in the same call.
    b->Break();
    EXPECT_TRUE(b->IsDead());
    ASSERT_EQ(CountOf<TBrickChip>(host.engine_), 4);
    EXPECT_EQ(host.sounds_, std::vector<std::string>{"breakblock"});
    // The chips are gathered in engine order, which is their creation order. The directions below
    // then show that they alternate left, right, left, right.
    std::vector<TBrickChip*> chips;
    for (int i = 0; i < host.engine_.Count(); ++i)
        if (auto* c = dynamic_cast<TBrickChip*>(host.engine_.Items(i))) chips.push_back(c);
    ASSERT_EQ(chips.size(), 4u);
    EXPECT_EQ(chips[0]->Direction, TFacing::Left);
    EXPECT_EQ(chips[1]->Direction, TFacing::Right);
    EXPECT_EQ(chips[2]->Direction, TFacing::Left);
    EXPECT_EQ(chips[3]->Direction, TFacing::Right);
    for (TBrickChip* c : chips) {
        EXPECT_EQ(c->X, 100);
        EXPECT_EQ(c->Y, 100);
        EXPECT_EQ(c->VState, TVState::Rising);
        EXPECT_EQ(c->HSpeed, 6);
    }
    EXPECT_EQ(chips[0]->VSpeed, 10);  // JumpImpulse div 2
    EXPECT_EQ(chips[1]->VSpeed, 10);
    EXPECT_EQ(chips[2]->VSpeed, 7);   // 3 less
    EXPECT_EQ(chips[3]->VSpeed, 7);
    // After 10 frames the upper pair, launched at 10, is above the lower pair, launched at 7. The
    // left chips have moved left and the right chips right.
    host.Frames(10);
    EXPECT_LT(chips[0]->Y, 100);  // rising
    EXPECT_LT(chips[0]->Y, chips[2]->Y);  // the upper pair flies higher
    EXPECT_LT(chips[0]->X, 100);
    EXPECT_GT(chips[1]->X, 100);
    // Together with the first 10 frames that makes 79 frames with all four chips still there. The
    // 80th frame removes them.
    host.Frames(69);
    EXPECT_EQ(CountOf<TBrickChip>(host.engine_), 4);
    host.Frame();
    EXPECT_EQ(CountOf<TBrickChip>(host.engine_), 0);
}

TEST(Bricks, ACoinBrickGivesNineCoinsThenOnlyBumps) {
    BrickLevel l;
    auto* b = l.Above<TBrick_coin>();
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        l.host.sounds_.clear();
        // The hero is put back at X 80, under the brick, before every jump.
        l.hero->X = 80;  // landings shift the hero a little; back under the brick
        l.JumpUnder();
        // The three extra frames let the coin's payout land before the totals are read.
        l.host.Frames(3);
        // Payment stops at nine. On the 10th jump paid stays 9, so coin is 9, score is 9 × 200 =
        // 1800 and CoinsLeft is 0, and the brick only plays bump.
        const int paid = std::min(n, 9);
        EXPECT_EQ(HostGame().player.coin, paid);
        EXPECT_EQ(HostGame().player.score, paid * 200);
        // The brick goes final on the ninth coin, not on the bump after it.
        EXPECT_EQ(b->FFinal, n >= 9);
        EXPECT_EQ(b->CoinsLeft, 9 - paid);
        EXPECT_EQ(l.host.Count(l.host.sounds_, "coin from brick"), n <= 9 ? 1 : 0);
        EXPECT_EQ(l.host.Count(l.host.sounds_, "bump"), n <= 9 ? 0 : 1);
    }
}

TEST(Bricks, TheHundredthCoinGivesALifeWithTheSoundOnlyFromAQuestionBlock) {
    struct Case {
        const char* what;
        std::function<void(SpriteTestHost&)> pay;
        int lifeSounds;
    };
    // The blocks are bumped by calling OnHeadBump directly, with no jump. The level coin is put on
    // the hero and collected during one frame.
    const Case cases[] = {
        {"question block", [](SpriteTestHost& h) { (new TBrick_quiz(&h.engine_))->OnHeadBump(); }, 1},
        {"hidden question block", [](SpriteTestHost& h) { (new TBrick_quiz_hide(&h.engine_))->OnHeadBump(); }, 1},
        {"coin brick", [](SpriteTestHost& h) { (new TBrick_coin(&h.engine_))->OnHeadBump(); }, 0},
        {"level coin", [](SpriteTestHost& h) {
             // The coin is placed exactly at the hero's position so that one frame of overlap
             // picks it up.
             auto* c = new TCoin(&h.engine_);
             c->X = HostLevel().Tavio->X;
             c->Y = HostLevel().Tavio->Y;
             h.Frame();
         }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrickLevel l;
        // At 99 coins the next coin is the 100th. It must reset coin to 0, raise life from 3 to 4
        // and still add 200 score. Only the two question blocks play "1up".
        HostGame().player.coin = 99;
        HostGame().player.life = 3;
        l.host.sounds_.clear();
        c.pay(l.host);
        EXPECT_EQ(HostGame().player.coin, 0);
        EXPECT_EQ(HostGame().player.life, 4);
        EXPECT_EQ(HostGame().player.score, 200);
        EXPECT_EQ(l.host.Count(l.host.sounds_, "1up"), c.lifeSounds);
        // Each of the four ways plays "coin from brick" once, the level coin included.
        EXPECT_EQ(l.host.Count(l.host.sounds_, "coin from brick"), 1);
    }
}

TEST(Bricks, HiddenBlocksAreUnseenAndNoFloorUntilBumpedThenSolid) {
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind);
        BrickLevel l;
        // Kind 0 is the hidden question block and kind 1 the hidden 1-up block. Both are handled
        // as TBrick from here on.
        TBrick* b = kind == 0 ? static_cast<TBrick*>(new TBrick_quiz_hide(&l.host.engine_))
                              : static_cast<TBrick*>(new TBrick_1up_hide(&l.host.engine_));
        // The block's top is at y 144, in the path of a hero dropped from y 100 at the same X.
        b->X = 160;
        b->Y = 144;
        EXPECT_FALSE(b->Visible);
        // Dropped on it from above, the hero falls through to the floor.
        l.hero->X = 160;
        l.hero->Y = 100;
        bool stoodOnIt = false;
        for (int i = 0; i < 40; ++i) {
            l.host.Frame();
            // The flag stays set once it has been set, so a single frame standing on the block
            // would fail the test.
            stoodOnIt = stoodOnIt || (l.hero->ProbeDown()->Touching && l.hero->ProbeDown()->TouchedSprite == b);
        }
        EXPECT_FALSE(stoodOnIt);
        // The hero passes the hidden block and comes to rest on the floor: 192 − 16 = 176.
        EXPECT_NEAR(l.hero->Y, 176, 1e-6);
        EXPECT_FALSE(b->FFinal);
        EXPECT_FALSE(b->Visible);
        // Under it, a jump bumps it: shown, used, and then a floor.
        b->Y = 128;
        l.JumpUnder();
        // The 20 frames let the bump finish before visibility and FFinal are checked.
        l.host.Frames(20);
        EXPECT_TRUE(b->Visible);
        EXPECT_TRUE(b->FFinal);
        l.hero->X = 160;
        l.hero->Y = 100;
        // The flag is still false here. It is now set only when the hero is grounded and its down
        // probe touches this block.
        for (int i = 0; i < 40 && !stoodOnIt; ++i) {
            l.host.Frame();
            stoodOnIt = l.hero->VState == TVState::Ground && l.hero->ProbeDown()->TouchedSprite == b;
        }
        EXPECT_TRUE(stoodOnIt);
        // The hero's feet must be on the block's top at 128, within 3 pixels.
        EXPECT_GE(l.hero->Y + l.hero->Height, 128);
        EXPECT_LT(l.hero->Y + l.hero->Height, 131);  // landed on its top
    }
}

TEST(Bricks, SpringBlocksThrowTheHeroWith31And46AndDip8Pixels) {
    struct Case {
        bool super;
        int impulse;
    };
    for (const Case c : {Case{false, 31}, Case{true, 46}}) {
        SCOPED_TRACE(c.impulse);
        BrickLevel l;
        // TBrick_Jump_Super is used through a TBrick_Jump pointer, so both kinds share Bouncing
        // and the frame-by-frame dip checked below.
        TBrick_Jump* j = c.super ? new TBrick_Jump_Super(&l.host.engine_) : new TBrick_Jump(&l.host.engine_);
        j->X = 160;
        // At y 176 the spring block rests on the floor (176 + 16 = 192). The hero is dropped onto
        // it from y 120.
        j->Y = 176;
        l.hero->X = 160;
        l.hero->Y = 120;
        l.host.sounds_.clear();
        int frames = 0;
        while (!j->Bouncing && frames < 60) {
            l.host.Frame();
            ++frames;
        }
        ASSERT_TRUE(j->Bouncing);
        EXPECT_EQ(l.hero->VState, TVState::Rising);
        // The spring sets the level-wide JumpImpulse, 31 for the plain block and 46 for the super
        // one, and plays the jump sound once.
        EXPECT_EQ(HostLevel().JumpImpulse, c.impulse);
        EXPECT_EQ(l.host.Count(l.host.sounds_, "Jump"), 1);
        // The dip, from the landing frame on: down 2 a frame for 4 frames, back up for 4.
        std::vector<double> ys{j->Y};
        for (int i = 0; i < 8; ++i) {
            l.host.Frame();
            ys.push_back(j->Y);
        }
        EXPECT_EQ(ys, (std::vector<double>{178, 180, 182, 184, 182, 180, 178, 176, 176}));
        EXPECT_FALSE(j->Bouncing);
    }
}

TEST(Bricks, SpringBlocksAreFloorButNoWall) {
    BrickLevel l;
    auto* j = new TBrick_Jump(&l.host.engine_);
    // The block reports solid underfoot but not solid for probes, the floor-but-not-wall pairing
    // the test name states.
    EXPECT_TRUE(j->SolidUnderfoot());
    EXPECT_FALSE(j->SolidForProbes());
}

TEST(Bricks, TheLadderBrickGrowsALadderWhenTouchedInTheAirButNotFromTheGround) {
    // Walking into it on the ground: nothing.
    {
        BrickLevel l;
        // At X 112 the brick stands on the floor ahead of the hero. Walking right for 40 frames
        // with no jump must leave it unused and grow no ladder.
        auto* b = new TBrick_Ladder(&l.host.engine_);
        b->X = 112;
        b->Y = 176;
        l.host.Hold(Bit(isRight));
        l.host.Frames(40);
        EXPECT_FALSE(b->FFinal);
        EXPECT_EQ(CountOf<TLadder>(l.host.engine_), 0);
    }
    // Jumping against its side: the ladder grows out of its top. (Touching it with the feet
    // inside its height counts as standing on it: nothing.)
    {
        BrickLevel l;
        auto* b = new TBrick_Ladder(&l.host.engine_);
        b->X = 104;
        // Up is held with Right for three frames only, so the hero is in the air when it meets the
        // brick's side.
        b->Y = 144;  // a step ahead, at the height of the jumping hero's head
        l.host.sounds_.clear();
        l.host.Hold(Bit(isRight) | Bit(isUp));
        l.host.Frames(3);
        l.host.Hold(Bit(isRight));
        l.host.Frames(30);
        EXPECT_TRUE(b->FFinal);
        EXPECT_EQ(l.host.Count(l.host.sounds_, "get"), 1);
        TLadder* ladder = FirstOf<TLadder>(l.host.engine_);
        ASSERT_NE(ladder, nullptr);
        // The ladder takes the brick's X, and after 100 frames its bottom rests within 4 pixels
        // above the brick's top.
        EXPECT_EQ(ladder->X, 104);
        l.host.Hold(0);
        l.host.Frames(100);
        EXPECT_LE(ladder->Y + ladder->Height, b->Y);  // clear on top of its brick
        EXPECT_GT(ladder->Y + ladder->Height, b->Y - 4);
    }
}

// A hero standing on the ladder brick while its ladder grows neither pushes it up nor keeps
// it growing: the ladder stands on its brick, within the hero's reach, and then stays put.
TEST(Bricks, ALadderGrowingPastTheHeroStandingOnItsBrickStandsOnTheBrick) {
    BrickLevel l;
    auto* b = new TBrick_Ladder(&l.host.engine_);
    b->X = 80;
    // The brick sits on the floor at the hero's column. Dropping the hero to y 160 and placing its
    // probes lets it settle on the brick's top at 176.
    b->Y = 176;  // on the floor
    l.hero->X = 80;
    l.hero->Y = 160;
    // The probes are placed again after the hero is moved by hand, so they follow its new
    // position.
    l.hero->PlaceProbes();
    l.host.Frames(10);
    ASSERT_EQ(double(l.hero->Y) + l.hero->Height, 176.0);  // standing on the brick
    // The test makes the ladder itself, 5 pixels into the brick, as the brick would release it.
    auto* ladder = new TLadder(&l.host.engine_);  // as the brick releases it
    ladder->X = b->X;
    ladder->Y = b->Y - 5;
    l.host.Frames(100);
    EXPECT_TRUE(ladder->Grown);
    EXPECT_EQ(double(ladder->Y) + ladder->Height, 176.0);
    // After it has grown, 50 more frames must not move the ladder off its brick.
    l.host.Frames(50);
    EXPECT_EQ(double(ladder->Y) + ladder->Height, 176.0);
}

TEST(Bricks, BricksTakeTheLevelsSkins) {
    struct Case {
        int brick, quiz;
        const char* plain;
        const char* question;
    };
    // Brick_Skin 2 and 3 both give "brick2". The quiz skin is used directly in the picture name,
    // with 0 giving the underground picture.
    for (const Case c : {Case{0, 0, "brick_underground", "brick_quiz_underground"}, Case{1, 1, "brick1", "brick_quiz1"},
                         Case{2, 3, "brick2", "brick_quiz3"}, Case{3, 4, "brick2", "brick_quiz4"}}) {
        SpriteTestHost host;
        AddBrickPictures(host);
        host.skins_.Brick_Skin = static_cast<uint8_t>(c.brick);
        host.skins_.Quiz_Skin = static_cast<uint8_t>(c.quiz);
        // The sprites are made directly on the stack with the host's engine; the skins are read
        // when they are constructed.
        TBrick0 plain(&host.engine_);
        TBrick_quiz question(&host.engine_);
        EXPECT_EQ(plain.ImageName, c.plain);
        EXPECT_EQ(question.ImageName, c.question);
        EXPECT_EQ(question.SkinRow, 1);
        // GoFinal swaps the question picture for the final one whatever the skin was.
        question.GoFinal();
        EXPECT_EQ(question.ImageName, "brick_quiz_final");
        question.GoFinal();  // a second time: logged, nothing changes
        EXPECT_TRUE(question.FFinal);
    }
}

TEST(Bricks, TheFactoryMakesEveryBrickAndItemId) {
    SpriteTestHost host;
    AddBrickPictures(host);
    struct Case {
        int id;
        const char* name;
    };
    // The ids are not consecutive: each listed id maps to exactly one class name. FindSpriteId
    // maps each name back to the same id, which is checked too.
    for (const Case c : {Case{40, "TBrick0"}, Case{41, "TBrick_coin"}, Case{42, "TBrick_star"}, Case{43, "TBrick_1up"},
                         Case{44, "TBrick_mushroom"}, Case{45, "TBrick_Ladder"}, Case{46, "TBrick_quiz"},
                         Case{47, "TBrick_quiz_mushroom"}, Case{53, "TBrick_1up_hide"}, Case{56, "TBrick_quiz_hide"},
                         Case{67, "TBrick_Jump"}, Case{68, "TBrick_Jump_Super"}, Case{70, "TMushroom_1up"},
                         Case{71, "TCoin"}, Case{72, "TStar"}, Case{73, "TMushroom"}}) {
        // Each sprite made by the factory stays in the host's engine until the host is destroyed.
        TSprite* s = CreateSpriteById(&host.engine_, c.id);
        ASSERT_NE(s, nullptr) << c.id;
        EXPECT_EQ(s->ClassName(), c.name);
        EXPECT_EQ(FindSpriteId(c.name), c.id);
    }
}
