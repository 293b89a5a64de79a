// The sprite factory's id table and the creation by id and by class name.
#include "sprites/Sprite_Factory_Method_Create.h"

#include <array>
#include <string>

#include "companion/Companion.h"
#include "sprites/engine/GameSprite.h"
#include "sprites/engine/Sprite.h"
#include "sprites/objects/bricks/Brick0.h"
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
#include "sprites/objects/enemies/Enemy1.h"
#include "sprites/objects/enemies/EnemyAcaleph.h"
#include "sprites/objects/enemies/EnemyBoss.h"
#include "sprites/objects/enemies/EnemyCannon.h"
#include "sprites/objects/enemies/EnemyCloud.h"
#include "sprites/objects/enemies/EnemyFireBall.h"
#include "sprites/objects/enemies/EnemyFireStick.h"
#include "sprites/objects/enemies/EnemyFish.h"
#include "sprites/objects/enemies/EnemyFlower.h"
#include "sprites/objects/enemies/EnemyFly1.h"
#include "sprites/objects/enemies/EnemyHedgePig.h"
#include "sprites/objects/enemies/EnemyPoker.h"
#include "sprites/objects/enemies/EnemyPokers.h"
#include "sprites/objects/enemies/EnemyTortoise.h"
#include "sprites/objects/enemies/EnemyTortoiseFly.h"
#include "sprites/objects/enemies/EnemyTortoiseFly2.h"
#include "sprites/objects/enemies/Tortoise_Tama.h"
#include "sprites/objects/enemies/Tortoise_Tama1.h"
#include "sprites/objects/items/Coin.h"
#include "sprites/objects/items/Flower.h"
#include "sprites/objects/items/Mushroom.h"
#include "sprites/objects/items/Mushroom_1up.h"
#include "sprites/objects/items/Star.h"
#include "sprites/objects/platforms/Pedal1.h"
#include "sprites/objects/platforms/Pedal2.h"
#include "sprites/objects/platforms/Pedal3.h"
#include "sprites/objects/platforms/Pedal4.h"
#include "sprites/objects/platforms/Pedal5.h"
#include "sprites/objects/platforms/Pedal6.h"
#include "sprites/objects/platforms/Pedal7.h"
#include "sprites/objects/platforms/Pedal_boss.h"
#include "sprites/objects/platforms/Spring.h"
#include "sprites/objects/scenery/AirShip.h"
#include "sprites/objects/scenery/Tree.h"
#include "sprites/objects/scenery/Water.h"
#include "sprites/objects/triggers/Exit.h"
#include "sprites/objects/triggers/FlagPole.h"
#include "sprites/objects/triggers/Jump.h"
#include "sprites/objects/triggers/Obstacle.h"

namespace {

// Ids not assigned below keep the value-initialised entry. IsSpriteIdDefined rejects an entry
// whose name is "TBrick" or whose Create is null. Entries given without a placement argument take
// whatever SpriteClass defaults to.
std::array<TSpriteClassEntry, kSpriteClassCount> MakeTable() {
    std::array<TSpriteClassEntry, kSpriteClassCount> t{};  // every entry starts as TBrick
    // CellAbove puts the sprite 16 above the given y (see PlaceMapObject).
    t[4] = SpriteClass<TSpring>("TSpring", TPlacement::CellAbove);
    t[6] = SpriteClass<TExit>("TExit", TPlacement::CellMiddle);
    t[7] = SpriteClass<TObstacle>("TObstacle");
    t[8] = SpriteClass<TFlagPole>("TFlagPole", TPlacement::OnCellBottom);
    t[10] = SpriteClass<TEnemy1>("TEnemy1");
    t[11] = SpriteClass<TEnemyTortoiseFly>("TEnemyTortoiseFly");
    t[12] = SpriteClass<TEnemyTortoise>("TEnemyTortoise");
    t[13] = SpriteClass<TEnemyFly1>("TEnemyFly1");
    t[14] = SpriteClass<TEnemyHedgePig>("TEnemyHedgePig");
    t[15] = SpriteClass<TEnemyCloud>("TEnemyCloud");
    t[16] = SpriteClass<TTortoise_Tama>("TTortoise_Tama");
    t[17] = SpriteClass<TEnemyBoss>("TEnemyBoss");
    t[18] = SpriteClass<TEnemyAcaleph>("TEnemyAcaleph");
    t[20] = SpriteClass<TEnemyFlower>("TEnemyFlower");
    t[21] = SpriteClass<TEnemyFireBall>("TEnemyFireBall");
    t[22] = SpriteClass<TEnemyCannon>("TEnemyCannon", TPlacement::CellAbove);
    t[23] = SpriteClass<TEnemyFireStick>("TEnemyFireStick", TPlacement::CentredOnCell);
    t[24] = SpriteClass<TEnemyPokers>("TEnemyPokers");
    t[25] = SpriteClass<TEnemyPoker>("TEnemyPoker");
    t[26] = SpriteClass<TEnemyFish>("TEnemyFish");
    t[27] = SpriteClass<TEnemyTortoiseFly2>("TEnemyTortoiseFly2");
    t[28] = SpriteClass<TTortoise_Tama1>("TTortoise_Tama1");
    // Trees stand on the cell's bottom: PlaceMapObject takes their height off y and adds 16 back.
    t[30] = SpriteClass<TTree1>("TTree1", TPlacement::OnCellBottom);
    t[31] = SpriteClass<TTree2>("TTree2", TPlacement::OnCellBottom);
    t[32] = SpriteClass<TTree3>("TTree3", TPlacement::OnCellBottom);
    t[33] = SpriteClass<TTree4>("TTree4", TPlacement::OnCellBottom);
    t[36] = SpriteClass<TAirShip>("TAirShip");
    t[37] = SpriteClass<TWater>("TWater");
    t[40] = SpriteClass<TBrick0>("TBrick0");
    t[41] = SpriteClass<TBrick_coin>("TBrick_coin");
    t[42] = SpriteClass<TBrick_star>("TBrick_star");
    t[43] = SpriteClass<TBrick_1up>("TBrick_1up");
    t[44] = SpriteClass<TBrick_mushroom>("TBrick_mushroom");
    t[45] = SpriteClass<TBrick_Ladder>("TBrick_Ladder");
    t[46] = SpriteClass<TBrick_quiz>("TBrick_quiz");
    t[47] = SpriteClass<TBrick_quiz_mushroom>("TBrick_quiz_mushroom");
    t[53] = SpriteClass<TBrick_1up_hide>("TBrick_1up_hide");
    t[56] = SpriteClass<TBrick_quiz_hide>("TBrick_quiz_hide");
    t[60] = SpriteClass<TPedal1>("TPedal1");
    t[61] = SpriteClass<TPedal2>("TPedal2");
    t[62] = SpriteClass<TPedal3>("TPedal3");
    t[63] = SpriteClass<TPedal4>("TPedal4");
    t[64] = SpriteClass<TPedal5>("TPedal5");
    // TPedal6 is centred across its x; the other pedals keep the given position.
    t[65] = SpriteClass<TPedal6>("TPedal6", TPlacement::CentredAcross);
    t[66] = SpriteClass<TPedal7>("TPedal7");
    t[67] = SpriteClass<TBrick_Jump>("TBrick_Jump");
    t[68] = SpriteClass<TBrick_Jump_Super>("TBrick_Jump_Super");
    t[69] = SpriteClass<TPedal_boss>("TPedal_boss");
    t[70] = SpriteClass<TMushroom_1up>("TMushroom_1up");
    t[71] = SpriteClass<TCoin>("TCoin");
    t[72] = SpriteClass<TStar>("TStar");
    t[73] = SpriteClass<TMushroom>("TMushroom");
    // This is the only entry on which this table sets PowerUp.
    t[73].PowerUp = true;
    // Ids 80 to 94 map in order to TJump0 to TJump14, all shifted to the cell's middle.
    t[80] = SpriteClass<TJump0>("TJump0", TPlacement::CellMiddle);
    t[81] = SpriteClass<TJump1>("TJump1", TPlacement::CellMiddle);
    t[82] = SpriteClass<TJump2>("TJump2", TPlacement::CellMiddle);
    t[83] = SpriteClass<TJump3>("TJump3", TPlacement::CellMiddle);
    t[84] = SpriteClass<TJump4>("TJump4", TPlacement::CellMiddle);
    t[85] = SpriteClass<TJump5>("TJump5", TPlacement::CellMiddle);
    t[86] = SpriteClass<TJump6>("TJump6", TPlacement::CellMiddle);
    t[87] = SpriteClass<TJump7>("TJump7", TPlacement::CellMiddle);
    t[88] = SpriteClass<TJump8>("TJump8", TPlacement::CellMiddle);
    t[89] = SpriteClass<TJump9>("TJump9", TPlacement::CellMiddle);
    t[90] = SpriteClass<TJump10>("TJump10", TPlacement::CellMiddle);
    t[91] = SpriteClass<TJump11>("TJump11", TPlacement::CellMiddle);
    t[92] = SpriteClass<TJump12>("TJump12", TPlacement::CellMiddle);
    t[93] = SpriteClass<TJump13>("TJump13", TPlacement::CellMiddle);
    t[94] = SpriteClass<TJump14>("TJump14", TPlacement::CellMiddle);
    return t;
}

// The table is built once, on first use, as a function-local static; later calls return the same
// table.
const std::array<TSpriteClassEntry, kSpriteClassCount>& Table() {
    static const auto table = MakeTable();
    return table;
}

}  // namespace

// at() throws std::out_of_range for an id outside 0..kSpriteClassCount - 1, where
// IsSpriteIdDefined would just answer false. An in-range gap returns its default entry.
const TSpriteClassEntry& SpriteClassTable(int id) { return Table().at(static_cast<size_t>(id)); }

bool IsSpriteIdDefined(int32_t id) {
    // The range is checked before indexing, so a negative or too large id returns false without
    // touching the table.
    if (id < 0 || id >= kSpriteClassCount) return false;
    const TSpriteClassEntry& e = Table()[static_cast<size_t>(id)];
    return std::string_view(e.Name) != "TBrick" && e.Create != nullptr;
}

// The search is linear in id order, so the first id with that name wins. An unknown name is logged
// and answered with 0, an id that MakeTable leaves at its default entry.
int32_t FindSpriteId(std::string_view name) {
    for (int id = 0; id < kSpriteClassCount; ++id)
        if (name == Table()[static_cast<size_t>(id)].Name) return id;
    companion::ErrorLog("sprite name not found!at unit Sprite_Factory_Method_Create,in function CreateSprite");
    return 0;
}

TSprite* CreateSpriteById(TSprite* engine, int32_t id) {
    // An undefined id is logged with its number and gives null, so callers get no sprite rather
    // than a default one.
    if (!IsSpriteIdDefined(id)) {
        companion::ErrorLog("未定义的精灵类型:SpriteID=" + std::to_string(id));
        return nullptr;
    }
    const TSpriteClassEntry& e = Table()[static_cast<size_t>(id)];
    TSprite* s = e.Create(engine);
    // The null test comes first, so a null s is never dereferenced. typeid of the dereferenced
    // pointer gives the sprite's dynamic type. A mismatch is only logged; the sprite is still
    // returned.
    if (s == nullptr || e.Type == nullptr || typeid(*s) != *e.Type) companion::ErrorLog("sprite factory method failed!");
    return s;
}

// The name becomes an id and the id a sprite. An unknown name is logged by FindSpriteId and then
// goes on as id 0.
TSprite* CreateSpriteByName(TSprite* engine, std::string_view name) {
    return CreateSpriteById(engine, FindSpriteId(name));
}

// True only for a defined id whose entry has PowerUp set.
bool IsPowerUpId(int32_t id) { return IsSpriteIdDefined(id) && Table()[static_cast<size_t>(id)].PowerUp; }

TSprite* CreatePowerUp(TSprite* engine, uint8_t powerStatus) {
    switch (powerStatus) {
        // Status 0 goes through the table by name. Statuses 1 and 2 both build TFlower directly, a
        // class with no table entry. Any other status gives null.
        case 0: return CreateSpriteByName(engine, "TMushroom");
        case 1:
        case 2: return new TFlower(engine);
        default: return nullptr;
    }
}

// x and y are the map object's position; the id's placement shifts them, and an undefined id
// leaves them unchanged. Example: OnCellBottom with Height 32 at y = 160 gives 160 - 32 + 16 =
// 144, so the sprite's bottom edge lands at 176, 16 below the given y.
void PlaceMapObject(TSprite& sprite, int32_t id, double x, double y) {
    const TPlacement place = IsSpriteIdDefined(id) ? Table()[static_cast<size_t>(id)].Place : TPlacement::Cell;
    switch (place) {
        case TPlacement::Cell: break;
        case TPlacement::CellMiddle:
            x += 8;
            y -= 8;
            break;
        case TPlacement::CentredAcross: x -= sprite.Width / 2; break;
        case TPlacement::CellAbove: y -= 16; break;
        case TPlacement::CentredOnCell:
            x -= sprite.Width / 2;
            y -= sprite.Height / 2;
            break;
        case TPlacement::OnCellBottom: y = y - sprite.Height + 16; break;
    }
    // The position is written before AfterPlace, so a sprite that settles itself starts from the
    // placed spot.
    sprite.X = x;
    sprite.Y = y;
    // Only TGameSprite subclasses get AfterPlace. For any other sprite dynamic_cast yields null
    // and nothing more happens.
    if (auto* settling = dynamic_cast<TGameSprite*>(&sprite)) settling->AfterPlace();
}
