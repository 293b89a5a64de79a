// Level skins: the fixed skins of named levels, the ranges of the random ones, the sky
// of the first two levels and the reseeding from the clock before every draw.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "media/scripted/VirtualClock.h"
#include "media/util/Random.h"
#include "sprites/background/LevelSkinSet.h"

namespace {

TEST(LevelSkins, NamedLevelsHaveFixedSkins) {
    VirtualClock clock(777);
    GameRandom rng;
    TLevelSkinSet skins;
    skins.RollSkins("1-2", 5, clock, rng);
    EXPECT_EQ(skins.Brick_Skin, 0);
    EXPECT_EQ(skins.Quiz_Skin, 0);
    EXPECT_EQ(skins.Coin_Skin, 0);
    skins.RollSkins("3-1-4", 5, clock, rng);
    EXPECT_EQ(skins.Brick_Skin, 2);
    EXPECT_EQ(skins.Quiz_Skin, 2);
    skins.SkyStyle = "kept";
    skins.Sky_Skin = 9;
    skins.RollSkins("1-1", 1, clock, rng);
    EXPECT_EQ(skins.Sky_Skin, 4);
    EXPECT_EQ(skins.SkyStyle, "kept");
    skins.RollSkins("1-1", 2, clock, rng);  // later levels leave the sky alone
    EXPECT_EQ(skins.Sky_Skin, 4);
    EXPECT_EQ(skins.SkyStyle, "kept");
}

TEST(LevelSkins, EveryDrawReseedsFromTheClock) {
    VirtualClock clock(4242);
    GameRandom rng(1);
    TLevelSkinSet a, b;
    a.RollSkins("1-1", 0, clock, rng);
    for (int i = 0; i < 37; ++i) rng.Next();  // whatever the generator did in between
    b.RollSkins("1-1", 0, clock, rng);
    EXPECT_EQ(a.Brick_Skin, b.Brick_Skin);
    EXPECT_EQ(a.Quiz_Skin, b.Quiz_Skin);
    EXPECT_EQ(a.Coin_Skin, b.Coin_Skin);
    EXPECT_EQ(a.EnemyFlower_Skin, b.EnemyFlower_Skin);
    EXPECT_EQ(a.SkyStyle, b.SkyStyle);
    EXPECT_EQ(a.Sky_Skin, b.Sky_Skin);
    // The last draw (Sky_Skin) comes from a generator seeded with the tick just before it.
    GameRandom fresh;
    fresh.Seed(4242);
    EXPECT_EQ(a.Sky_Skin, fresh.Random(4));
    // The game's own generator is the default.
    TLevelSkinSet c;
    c.RollSkins("1-1", 0, clock);
    EXPECT_EQ(c.Sky_Skin, a.Sky_Skin);
}

TEST(LevelSkins, RandomSkinsCoverTheirRangesWithTheirWeights) {
    std::map<int, int> brick, quiz, coin, flower, sky;
    std::map<std::string, int> style;
    TLevelSkinSet s;
    GameRandom rng;
    const int runs = 3000;
    for (uint32_t t = 0; t < runs; ++t) {
        VirtualClock clock(t * 7919u);
        s.RollSkins("2-1", 0, clock, rng);
        ++brick[s.Brick_Skin];
        ++quiz[s.Quiz_Skin];
        ++coin[s.Coin_Skin];
        ++flower[s.EnemyFlower_Skin];
        ++sky[s.Sky_Skin];
        ++style[s.SkyStyle];
    }
    auto keys = [](const auto& m) {
        std::set<typename std::decay_t<decltype(m)>::key_type> k;
        for (const auto& [key, n] : m) k.insert(key);
        return k;
    };
    EXPECT_EQ(keys(brick), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(keys(quiz), (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(keys(coin), (std::set<int>{0, 1}));
    EXPECT_EQ(keys(flower), (std::set<int>{0, 1}));
    EXPECT_EQ(keys(sky), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(keys(style), (std::set<std::string>{"Black", "Blue", "GradFill0", "GradFill1", "RealSky"}));
    // A draw of 2 gives coin skin 0: about two thirds; GradFill1 is two of the six cases.
    EXPECT_NEAR(coin[0] / double(runs), 2.0 / 3, 0.05);
    EXPECT_NEAR(style["GradFill1"] / double(runs), 2.0 / 6, 0.05);
    EXPECT_NEAR(style["Black"] / double(runs), 1.0 / 6, 0.04);
}

}  // namespace
