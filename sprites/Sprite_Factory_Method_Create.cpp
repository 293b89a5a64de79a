// The sprite factory's id table and the creation by id and by class name.
#include "sprites/Sprite_Factory_Method_Create.h"

#include <array>
#include <string>

#include "companion/Companion.h"
#include "sprites/engine/Sprite.h"
#include "sprites/objects/platforms/Pedal1.h"
#include "sprites/objects/platforms/Pedal2.h"
#include "sprites/objects/platforms/Pedal3.h"
#include "sprites/objects/platforms/Pedal4.h"
#include "sprites/objects/platforms/Pedal5.h"
#include "sprites/objects/platforms/Pedal6.h"
#include "sprites/objects/platforms/Pedal7.h"
#include "sprites/objects/platforms/Spring.h"
#include "sprites/objects/scenery/AirShip.h"
#include "sprites/objects/scenery/Tree.h"
#include "sprites/objects/scenery/Water.h"
#include "sprites/objects/triggers/Exit.h"
#include "sprites/objects/triggers/FlagPole.h"
#include "sprites/objects/triggers/Jump.h"
#include "sprites/objects/triggers/Obstacle.h"

// Level classes join here as they are built: include the class's header and replace its
// Pending("TName") with SpriteClass<TName>("TName"). Until then the id creates nothing and
// logs the undefined-id message, like any undefined id.

namespace {

TSpriteClassEntry Pending(const char* name) { return {name, nullptr, nullptr}; }

std::array<TSpriteClassEntry, kSpriteClassCount> MakeTable() {
    std::array<TSpriteClassEntry, kSpriteClassCount> t{};  // every entry starts as TBrick
    t[4] = SpriteClass<TSpring>("TSpring");
    t[6] = SpriteClass<TExit>("TExit");
    t[7] = SpriteClass<TObstacle>("TObstacle");
    t[8] = SpriteClass<TFlagPole>("TFlagPole");
    t[10] = Pending("TEnemy1");
    t[11] = Pending("TEnemyTortoiseFly");
    t[12] = Pending("TEnemyTortoise");
    t[13] = Pending("TEnemyFly1");
    t[14] = Pending("TEnemyHedgePig");
    t[15] = Pending("TEnemyCloud");
    t[16] = Pending("TTortoise_Tama");
    t[17] = Pending("TEnemyBoss");
    t[18] = Pending("TEnemyAcaleph");
    t[20] = Pending("TEnemyFlower");
    t[21] = Pending("TEnemyFireBall");
    t[22] = Pending("TEnemyCannon");
    t[23] = Pending("TEnemyFireStick");
    t[24] = Pending("TEnemyPokers");
    t[25] = Pending("TEnemyPoker");
    t[26] = Pending("TEnemyFish");
    t[27] = Pending("TEnemyTortoiseFly2");
    t[28] = Pending("TTortoise_Tama1");
    t[30] = SpriteClass<TTree1>("TTree1");
    t[31] = SpriteClass<TTree2>("TTree2");
    t[32] = SpriteClass<TTree3>("TTree3");
    t[33] = SpriteClass<TTree4>("TTree4");
    t[36] = SpriteClass<TAirShip>("TAirShip");
    t[37] = SpriteClass<TWater>("TWater");
    t[40] = Pending("TBrick0");
    t[41] = Pending("TBrick_coin");
    t[42] = Pending("TBrick_star");
    t[43] = Pending("TBrick_1up");
    t[44] = Pending("TBrick_mushroom");
    t[45] = Pending("TBrick_Ladder");
    t[46] = Pending("TBrick_quiz");
    t[47] = Pending("TBrick_quiz_mushroom");
    t[53] = Pending("TBrick_1up_hide");
    t[56] = Pending("TBrick_quiz_hide");
    t[60] = SpriteClass<TPedal1>("TPedal1");
    t[61] = SpriteClass<TPedal2>("TPedal2");
    t[62] = SpriteClass<TPedal3>("TPedal3");
    t[63] = SpriteClass<TPedal4>("TPedal4");
    t[64] = SpriteClass<TPedal5>("TPedal5");
    t[65] = SpriteClass<TPedal6>("TPedal6");
    t[66] = SpriteClass<TPedal7>("TPedal7");
    t[67] = Pending("TBrick_Jump");
    t[68] = Pending("TBrick_Jump_Super");
    t[69] = Pending("TPedal_boss");
    t[70] = Pending("TMushroom_1up");
    t[71] = Pending("TCoin");
    t[72] = Pending("TStar");
    t[73] = Pending("TMushroom");
    t[80] = SpriteClass<TJump0>("TJump0");
    t[81] = SpriteClass<TJump1>("TJump1");
    t[82] = SpriteClass<TJump2>("TJump2");
    t[83] = SpriteClass<TJump3>("TJump3");
    t[84] = SpriteClass<TJump4>("TJump4");
    t[85] = SpriteClass<TJump5>("TJump5");
    t[86] = SpriteClass<TJump6>("TJump6");
    t[87] = SpriteClass<TJump7>("TJump7");
    t[88] = SpriteClass<TJump8>("TJump8");
    t[89] = SpriteClass<TJump9>("TJump9");
    t[90] = SpriteClass<TJump10>("TJump10");
    t[91] = SpriteClass<TJump11>("TJump11");
    t[92] = SpriteClass<TJump12>("TJump12");
    t[93] = SpriteClass<TJump13>("TJump13");
    t[94] = SpriteClass<TJump14>("TJump14");
    return t;
}

const std::array<TSpriteClassEntry, kSpriteClassCount>& Table() {
    static const auto table = MakeTable();
    return table;
}

}  // namespace

const TSpriteClassEntry& SpriteClassTable(int id) { return Table().at(static_cast<size_t>(id)); }

bool IsSpriteIdDefined(int32_t id) {
    if (id < 0 || id >= kSpriteClassCount) return false;
    const TSpriteClassEntry& e = Table()[static_cast<size_t>(id)];
    return std::string_view(e.Name) != "TBrick" && e.Create != nullptr;
}

int32_t FindSpriteId(std::string_view name) {
    for (int id = 0; id < kSpriteClassCount; ++id)
        if (name == Table()[static_cast<size_t>(id)].Name) return id;
    companion::ErrorLog("sprite name not found!at unit Sprite_Factory_Method_Create,in function CreateSprite");
    return 0;
}

TSprite* CreateSpriteById(TSprite* engine, int32_t id) {
    if (!IsSpriteIdDefined(id)) {
        companion::ErrorLog("未定义的精灵类型:SpriteID=" + std::to_string(id));
        return nullptr;
    }
    const TSpriteClassEntry& e = Table()[static_cast<size_t>(id)];
    TSprite* s = e.Create(engine);
    if (s == nullptr || e.Type == nullptr || typeid(*s) != *e.Type) companion::ErrorLog("sprite factory method failed!");
    return s;
}

TSprite* CreateSpriteByName(TSprite* engine, std::string_view name) {
    return CreateSpriteById(engine, FindSpriteId(name));
}
