// Collects the map objects of every level.
#include "data/LevelSprites.h"

#include "data/MapLib.h"

LevelSpriteLists getMapSpriteList(const TMapLib& maps) {
    LevelSpriteLists lists;
    lists.reserve(maps.Maps.size());
    for (const auto& map : maps.Maps) {
        auto& list = lists.emplace_back();
        // Only layer 1, the object ids, is read; the tiles of layer 0 and layer 2 are not read.
        const TLayer& objects = map->Layers[1];
        for (int col = 0; col < objects.Width(); ++col)
            for (int row = 0; row < objects.Height(); ++row) {
                int32_t id = objects.Cells[static_cast<size_t>(col)][static_cast<size_t>(row)];
                // Zero marks an empty cell. A level without objects still gets its own empty list,
                // so list i stays the list of level i.
                if (id != 0) list.push_back({id, col, row, false});
            }
    }
    return lists;
}
