// The sprite factory: the id table, undefined ids and names, and the log lines they give.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "companion/Companion.h"
#include "sprites/Sprite_Factory_Method_Create.h"
#include "sprites/engine/SuperSprite.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/objects/enemies/Enemy1.h"
#include "sprites/objects/items/Flower.h"
#include "sprites/objects/items/Mushroom.h"
#include "sprites/objects/platforms/Pedal7.h"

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

// The map-object pass puts each kind by its placement: a 20 x 30 object for the cell whose
// top left is at (100, 50) on the screen.
TEST(SpriteFactory, MapObjectsArePlacedByTheirKind) {
    struct Case {
        int id;
        double x, y;
    };
    std::vector<Case> cases = {
        {4, 100, 34},   // a spring rises a cell
        {22, 100, 34},  // and so does a cannon
        {6, 108, 42},   // an exit sits on the cell's middle
        {65, 90, 50},   // the big platform centred across the cell's left edge
        {23, 90, 35},   // the fire stick centred on the cell's corner
        {8, 100, 36},   // the flag pole stands on the cell's bottom
        {10, 100, 50},  // a walker on the cell itself
        {66, 100, 50},
    };
    for (int id = 80; id <= 94; ++id) cases.push_back({id, 108, 42});
    for (int id = 30; id <= 33; ++id) cases.push_back({id, 100, 36});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TSpriteEngine engine;
        TSprite* s = CreateSpriteById(&engine, c.id);
        ASSERT_NE(s, nullptr);
        s->Width = 20;
        s->Height = 30;
        PlaceMapObject(*s, c.id, 100, 50);
        EXPECT_EQ(s->X, c.x);
        EXPECT_EQ(s->Y, c.y);
        // The circling platform goes round the point it was put on.
        if (auto* circling = dynamic_cast<TPedal7*>(s)) {
            EXPECT_EQ(circling->CenterX, 100);
            EXPECT_EQ(circling->CenterY, 50);
        }
    }
}

TEST(SpriteFactory, ThePowerUpCellHoldsWhatSuitsTheHerosPower) {
    for (int id = 0; id < kSpriteClassCount; ++id) EXPECT_EQ(IsPowerUpId(id), id == 73) << id;
    EXPECT_FALSE(IsPowerUpId(-1));
    EXPECT_FALSE(IsPowerUpId(100));
    TSpriteEngine engine;
    EXPECT_NE(dynamic_cast<TMushroom*>(CreatePowerUp(&engine, 0)), nullptr);
    EXPECT_NE(dynamic_cast<TFlower*>(CreatePowerUp(&engine, 1)), nullptr);
    EXPECT_NE(dynamic_cast<TFlower*>(CreatePowerUp(&engine, 2)), nullptr);
    const int before = engine.Count();
    EXPECT_EQ(CreatePowerUp(&engine, 3), nullptr);
    EXPECT_EQ(engine.Count(), before);
}

}  // namespace
