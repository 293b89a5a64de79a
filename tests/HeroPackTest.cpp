// The hero with the shipped pictures of zog.pak: its pictures and probes decide how it
// stands, lands, jumps and meets walls, so these run the physics on the real sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "data/PowerStatus.h"
#include "data/ResPack.h"
#include "data/GameState.h"
#include "app/level/LevelSession.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/CheckSideSprite.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/triggers/FlagPole.h"
#include "sprites/objects/triggers/Jump.h"
#include "support/SpriteTestHost.h"
#include "support/BuildPaths.h"

namespace {

// zog.pak is read once for the whole suite into a pack held by a raw static pointer, which is
// deleted in TearDownTestSuite. Whether the read was clean is stored, and each test's SetUp
// asserts it, so a broken pack fails every test instead of running physics on bad sizes.
class HeroWithPack : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream f(std::filesystem::path(ZOG_GAME_DIR) / "zog.pak", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        pack_ = CreateResLists().release();
        clean_ = ReadResPack(*pack_, bytes).Clean();
    }
    static void TearDownTestSuite() {
        delete pack_;
        pack_ = nullptr;
    }
    // The floor is tile row 12 across columns 0..39. With 16-pixel tiles its top is y 192, which
    // is where the tests expect the hero's feet. The hero starts at column 5, row 11, and is given
    // 20 frames to settle before each test.
    void SetUp() override {
        ASSERT_TRUE(clean_);
        host_.pack_ = pack_;
        host_.MakeBackground();
        host_.Floor(12, 0, 39);
        host_.level_.StartCol = 5;
        host_.level_.StartRow = 11;
        hero_ = new TTavioSprite(&host_.engine_);
        host_.Frames(20);
    }
    // Y over n frames: lowest and highest.
    std::pair<double, double> YRange(int n) {
        double lo = hero_->Y, hi = hero_->Y;
        for (int i = 0; i < n; ++i) {
            host_.Frame();
            lo = std::min(lo, double(hero_->Y));
            hi = std::max(hi, double(hero_->Y));
        }
        return {lo, hi};
    }

    static inline TResLists* pack_ = nullptr;
    static inline bool clean_ = false;
    SpriteTestHost host_;
    TTavioSprite* hero_ = nullptr;
};

}  // namespace

// The small hero is 16 pixels tall and stands with Y+Height at 192. Holding Up for 60 frames
// raises it 38 pixels at the peak. After release it must land back on the floor.
TEST_F(HeroWithPack, SmallHeroStandsStillOnTheFloorAndJumps38) {
    EXPECT_EQ(hero_->Height, 16);
    EXPECT_EQ(hero_->VState, TVState::Ground);
    const double ground = hero_->Y;
    EXPECT_EQ(int(ground) + hero_->Height, 192);
    auto [lo, hi] = YRange(50);
    EXPECT_EQ(lo, ground);
    EXPECT_EQ(hi, ground);
    host_.Hold(Bit(isUp));
    std::tie(lo, hi) = YRange(60);
    EXPECT_NEAR(ground - lo, 38, 1e-9);
    host_.Hold(0);
    host_.Frames(10);
    EXPECT_EQ(hero_->VState, TVState::Ground);
    EXPECT_EQ(int(hero_->Y) + hero_->Height, 192);  // landed on the floor, pushed out of it
}

// Growth runs over the 40 frames. Afterwards both the hero and its left probe are 32 tall, and the
// feet stay on the floor line.
TEST_F(HeroWithPack, BigHeroGrowsOntoTheFloorAndStandsStill) {
    hero_->BecomeBig();
    host_.Frames(40);
    EXPECT_EQ(hero_->Height, 32);
    EXPECT_EQ(hero_->ProbeLeft()->Height, 32);
    EXPECT_EQ(hero_->VState, TVState::Ground);
    EXPECT_EQ(int(hero_->Y) + hero_->Height, 192);
    const double ground = hero_->Y;
    auto [lo, hi] = YRange(30);
    EXPECT_EQ(lo, ground);
    EXPECT_EQ(hi, ground);
}

// Tile column 12 starts at x 192. The hero's right edge must stop between 190 and 192 while its Y
// never changes, so it neither climbs nor falls at the wall.
TEST_F(HeroWithPack, RunsAlongTheFloorAndStopsAtAWall) {
    host_.bg_->SetSolid(12, 11, true);  // a wall one tile high at x 192..207
    host_.bg_->SetSolid(12, 10, true);
    const double ground = hero_->Y;
    host_.Hold(Bit(isRight));
    auto [lo, hi] = YRange(80);
    EXPECT_EQ(lo, ground);
    EXPECT_EQ(hi, ground);
    EXPECT_LE(hero_->X + hero_->Width, 192.0);
    EXPECT_GE(hero_->X + hero_->Width, 190.0);
    const double x = hero_->X;
    host_.Frames(20);
    EXPECT_NEAR(hero_->X, x, 2.0);  // pressed against it, not through it
}

// The pipe entrance is placed 8 pixels right of and above the hero. Holding Down for two frames
// sets it leaving, and the exit taken is the level queued in levels_.
TEST_F(HeroWithPack, TakesAWarpPointAndTheFlagPoleOfThePack) {
    host_.levels_.push_back("2-1");
    auto* exit = new TJump5(&host_.engine_);  // a pipe entrance
    EXPECT_GT(exit->Width, 0);
    exit->X = hero_->X + 8;
    exit->Y = hero_->Y - 8;
    host_.Frames(3);
    EXPECT_EQ(hero_->State, THeroState::Normal);
    host_.Hold(Bit(isDown));
    host_.Frames(2);
    EXPECT_EQ(hero_->State, THeroState::Leaving);
    EXPECT_EQ(host_.exits_, std::vector<std::string>{"2-1"});
}

// The pole stands on the floor at x 160. Holding Right for up to 200 frames must reach it, which
// ends the level with an empty exit name and a score of 400.
TEST_F(HeroWithPack, ReachesTheFlagPole) {
    auto* pole = new TFlagPole(&host_.engine_);
    ASSERT_GT(pole->Height, 32);
    pole->X = 160;
    pole->Y = 192 - pole->Height;
    host_.Hold(Bit(isRight));
    for (int i = 0; i < 200 && hero_->State == THeroState::Normal; ++i) host_.Frame();
    EXPECT_EQ(hero_->State, THeroState::Leaving);
    EXPECT_TRUE(HostLevel().FlagReached);
    EXPECT_EQ(host_.exits_, std::vector<std::string>{""});
    EXPECT_EQ(HostGame().player.score, 400);  // walked in at the foot of the pole
}

// FStatus is set to small before PowerDown. The shrunk hero must be 16 tall again with its feet
// back at 192 and on the ground.
TEST_F(HeroWithPack, ShrinksBackOntoTheFloor) {
    hero_->BecomeBig();
    host_.Frames(40);
    HostGame().player.FStatus = fsSmall;
    hero_->PowerDown();
    host_.Frames(40);
    EXPECT_EQ(hero_->Height, 16);
    EXPECT_EQ(int(hero_->Y) + hero_->Height, 192);
    EXPECT_EQ(hero_->VState, TVState::Ground);
}

// Lists 4 and 5 each need the small and big pictures, with and without the "_b" suffix, and only
// the big set has "squat". Every name must be found, meaning IndexOf is not negative.
TEST_F(HeroWithPack, EveryPictureTheHeroAndTheLevelEndLookUpIsInThePack) {
    std::vector<std::pair<int, std::string>> wanted = {
        {1, "CheckPoint"}, {1, "CheckUpDown"},     {1, "CheckLeftRight"}, {1, "CheckLeftRight_big"},
        {1, "CheckLeftRight_26"}, {1, "glitter"}, {1, "Bubble"},         {1, "fireworks1"},
        {1, "Obstacle"},   {2, "flagPole"},        {2, "flag"}};
    for (int list : {4, 5}) {
        for (const char* slot : {"rest", "move", "jump", "swim"})
            for (const char* side : {"", "_b"}) wanted.emplace_back(list, std::string("small_") + slot + side);
        for (const char* slot : {"rest", "move", "jump", "swim", "squat"})
            for (const char* side : {"", "_b"}) wanted.emplace_back(list, std::string("big_") + slot + side);
    }
    // The animations and the flying pictures: the first list serves both styles.
    for (const char* n : {"growUp", "growUp_b", "Shrink", "Shrink_b", "flying", "flying_b"}) wanted.emplace_back(4, n);
    for (const char* slot : {"rest", "move", "jump", "swim"})
        for (const char* side : {"", "_b"}) wanted.emplace_back(4, std::string("big2_") + slot + side);
    wanted.emplace_back(4, "big2_squat");
    for (const char* n : {"small_climb", "big_climb", "big2_climb"}) wanted.emplace_back(4, n);
    for (const char* n : {"small_climb", "big_climb"}) wanted.emplace_back(5, n);
    for (const auto& [list, name] : wanted) EXPECT_GE(pack_->ImageList(list).IndexOf(name), 0) << list << " " << name;
}
