// The list of level maps read from "zog.map".
#include "data/MapLib.h"

#include "data/GbkText.h"

// Negative indices and any index at or past Count give null, so callers need no range check of
// their own.
TMap* TMapLib::Map(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Maps[static_cast<size_t>(index)].get();
}

void TMapLib::Clear() { Maps.clear(); }

TMap& TMapLib::AddMap(int width, int height) {
    auto map = std::make_unique<TMap>(width, height);
    int index = Count();
    // Index is Count before the push, so the first map is numbered 0. The name is built as UTF-8
    // and stored as GBK, like the names read from the file.
    map->LevelName = Utf8ToGbk("第" + std::to_string(index) + "关/场景");
    Maps.push_back(std::move(map));
    Current = index;
    LastWidth = width;
    LastHeight = height;
    return *Maps.back();
}
