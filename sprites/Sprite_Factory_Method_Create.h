// The sprite factory: turns a map object id (0..99) or a class name into a new sprite
// of the right class, built with the engine as parent.
#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>

class TSprite;

// Where the level's map-object pass puts a new object, from the top left (x, y) of its
// cell on the screen (pixels; cells are 16 x 16).
enum class TPlacement : uint8_t {
    Cell,           // on the cell's top left
    CellMiddle,     // x + 8, y - 8: exits and jump points
    CentredAcross,  // x - width / 2: centred across the cell's left edge
    CellAbove,      // y - 16: a cell higher (springs, cannons)
    CentredOnCell,  // x - width / 2, y - height / 2: centred on the cell's top left
    OnCellBottom,   // y - height + 16: standing on the cell's bottom (trees, the flag pole)
};

// One entry of the id table. The classes of the level join the table in
// Sprite_Factory_Method_Create.cpp, one line per id: SpriteClass<TEnemy1>("TEnemy1"),
// with the placement where it is not the cell's top left. After placing, the map-object
// pass lets the new object settle (TGameSprite::AfterPlace).
struct TSpriteClassEntry {
    const char* Name = "TBrick";               // class name; "TBrick" marks an unused id
    TSprite* (*Create)(TSprite* parent) = nullptr;  // null while the class is not built yet
    const std::type_info* Type = nullptr;
    TPlacement Place = TPlacement::Cell;
    // The map's power-up cell: what it holds depends on the hero's power (CreatePowerUp).
    bool PowerUp = false;
};

template <class T>
TSpriteClassEntry SpriteClass(const char* name, TPlacement place = TPlacement::Cell) {
    return {name, [](TSprite* parent) -> TSprite* { return new T(parent); }, &typeid(T), place};
}

constexpr int kSpriteClassCount = 100;
// The table, indexed by id.
const TSpriteClassEntry& SpriteClassTable(int id);

// True when id is 0..99 and its class is defined (not TBrick) and built.
bool IsSpriteIdDefined(int32_t id);
// The first id whose class name equals name (case-sensitive); 0 (undefined) and a log
// line when there is none.
int32_t FindSpriteId(std::string_view name);
// A new sprite of the id's class with engine as parent, or null (logged) for an undefined id.
TSprite* CreateSpriteById(TSprite* engine, int32_t id);
TSprite* CreateSpriteByName(TSprite* engine, std::string_view name);

// True when id is 0..99 and marks the map's power-up cell.
bool IsPowerUpId(int32_t id);
// The power-up of that cell for the player's power status: the mushroom while small (0),
// the fire flower (which has no id of its own) when big or on fire (1, 2); null for any
// other status.
TSprite* CreatePowerUp(TSprite* engine, uint8_t powerStatus);
// Puts a new map object of kind id on its cell, whose top left is at (x, y) on the screen
// (pixels), by the kind's placement; then lets it settle.
void PlaceMapObject(TSprite& sprite, int32_t id, double x, double y);
