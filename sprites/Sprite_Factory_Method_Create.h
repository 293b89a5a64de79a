// The sprite factory: turns a map object id (0..99) or a class name into a new sprite
// of the right class, built with the engine as parent.
#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>

class TSprite;

// One entry of the id table. The classes of the level join the table in
// Sprite_Factory_Method_Create.cpp, one line per id: SpriteClass<TEnemy1>("TEnemy1").
struct TSpriteClassEntry {
    const char* Name = "TBrick";               // class name; "TBrick" marks an unused id
    TSprite* (*Create)(TSprite* parent) = nullptr;  // null while the class is not built yet
    const std::type_info* Type = nullptr;
};

template <class T>
TSpriteClassEntry SpriteClass(const char* name) {
    return {name, [](TSprite* parent) -> TSprite* { return new T(parent); }, &typeid(T)};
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
