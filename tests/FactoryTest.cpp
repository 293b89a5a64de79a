// The sprite factory: the id table, undefined ids and names, and the log lines they give.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "companion/Companion.h"
#include "sprites/Sprite_Factory_Method_Create.h"
#include "sprites/engine/SuperSprite.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/objects/enemies/Enemy1.h"

namespace {

const std::string& LastLog() {
    static const std::string none;
    const auto& log = companion::LoggedMessages();
    return log.empty() ? none : log.back();
}

TEST(SpriteFactory, TableHoldsEveryClassAtItsId) {
    std::map<int, std::string> want = {
        {4, "TSpring"}, {6, "TExit"}, {7, "TObstacle"}, {8, "TFlagPole"}, {10, "TEnemy1"},
        {11, "TEnemyTortoiseFly"}, {12, "TEnemyTortoise"}, {13, "TEnemyFly1"}, {14, "TEnemyHedgePig"},
        {15, "TEnemyCloud"}, {16, "TTortoise_Tama"}, {17, "TEnemyBoss"}, {18, "TEnemyAcaleph"},
        {20, "TEnemyFlower"}, {21, "TEnemyFireBall"}, {22, "TEnemyCannon"}, {23, "TEnemyFireStick"},
        {24, "TEnemyPokers"}, {25, "TEnemyPoker"}, {26, "TEnemyFish"}, {27, "TEnemyTortoiseFly2"},
        {28, "TTortoise_Tama1"}, {36, "TAirShip"}, {37, "TWater"}, {40, "TBrick0"}, {41, "TBrick_coin"},
        {42, "TBrick_star"}, {43, "TBrick_1up"}, {44, "TBrick_mushroom"}, {45, "TBrick_Ladder"},
        {46, "TBrick_quiz"}, {47, "TBrick_quiz_mushroom"}, {53, "TBrick_1up_hide"}, {56, "TBrick_quiz_hide"},
        {67, "TBrick_Jump"}, {68, "TBrick_Jump_Super"}, {69, "TPedal_boss"}, {70, "TMushroom_1up"},
        {71, "TCoin"}, {72, "TStar"}, {73, "TMushroom"}};
    for (int n = 1; n <= 4; ++n) want[29 + n] = "TTree" + std::to_string(n);
    for (int n = 1; n <= 7; ++n) want[60 + n - 1] = "TPedal" + std::to_string(n);
    for (int n = 0; n <= 14; ++n) want[80 + n] = "TJump" + std::to_string(n);
    const std::set<int> undefined = {0,  1,  2,  3,  5,  9,  19, 29, 34, 35, 38, 39, 48, 49, 50, 51, 52,
                                     54, 55, 57, 58, 59, 74, 75, 76, 77, 78, 79, 95, 96, 97, 98, 99};
    for (int id = 0; id < kSpriteClassCount; ++id) {
        const std::string name = SpriteClassTable(id).Name;
        if (undefined.count(id)) {
            EXPECT_EQ(name, "TBrick") << id;
            EXPECT_FALSE(IsSpriteIdDefined(id)) << id;
        } else {
            ASSERT_TRUE(want.count(id)) << id;
            EXPECT_EQ(name, want[id]) << id;
            EXPECT_EQ(FindSpriteId(name), id);
        }
    }
    EXPECT_EQ(want.size() + undefined.size(), 100u);
}

TEST(SpriteFactory, UndefinedIdsCreateNothingAndLogTheirNumber) {
    TSpriteEngine engine;
    for (int id : {0, 100, -1, 5, 99}) {
        EXPECT_EQ(CreateSpriteById(&engine, id), nullptr);
        EXPECT_EQ(LastLog(), "未定义的精灵类型:SpriteID=" + std::to_string(id));
    }
    EXPECT_FALSE(IsSpriteIdDefined(100));
    EXPECT_FALSE(IsSpriteIdDefined(-1));
    EXPECT_EQ(engine.Count(), 0);
}

TEST(SpriteFactory, NamesAreCaseSensitiveAndTBrickIsNeverMade) {
    TSpriteEngine engine;
    EXPECT_EQ(FindSpriteId("TBrick"), 0);  // found: the first unused id
    EXPECT_EQ(CreateSpriteByName(&engine, "TBrick"), nullptr);
    EXPECT_EQ(LastLog(), "未定义的精灵类型:SpriteID=0");

    const size_t before = companion::LoggedMessages().size();
    EXPECT_EQ(FindSpriteId("tcoin"), 0);
    EXPECT_EQ(LastLog(), "sprite name not found!at unit Sprite_Factory_Method_Create,in function CreateSprite");
    EXPECT_EQ(CreateSpriteByName(&engine, "NoSuchSprite"), nullptr);
    const auto& log = companion::LoggedMessages();
    ASSERT_GE(log.size(), before + 3);
    EXPECT_EQ(log[log.size() - 2], "sprite name not found!at unit Sprite_Factory_Method_Create,in function CreateSprite");
    EXPECT_EQ(log.back(), "未定义的精灵类型:SpriteID=0");
}

// Classes join the table as they are built: every defined id must make a sprite of its own
// class under the engine; every other id must make nothing.
TEST(SpriteFactory, EveryIdMakesItsClassOrNothing) {
    TSpriteEngine engine;
    for (int id = 0; id < kSpriteClassCount; ++id) {
        const int before = engine.Count();
        TSprite* s = CreateSpriteById(&engine, id);
        if (!IsSpriteIdDefined(id)) {
            EXPECT_EQ(s, nullptr) << id;
            continue;
        }
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(typeid(*s), *SpriteClassTable(id).Type) << id;
        EXPECT_EQ(s->Parent(), &engine);
        // What it makes beside itself: the pole its flag, the walking items their probes, a
        // walker its four probes.
        int companions = SpriteClassTable(id).Name == std::string_view("TFlagPole") ? 1 : 0;
        if (dynamic_cast<TSuperSprite*>(s) != nullptr) companions = static_cast<int>(kProbeSlotCount);
        if (dynamic_cast<TEnemy1*>(s) != nullptr) companions = 4;
        EXPECT_EQ(engine.Count(), before + 1 + companions) << id;
        EXPECT_NE(LastLog(), "sprite factory method failed!");
    }
}

}  // namespace
