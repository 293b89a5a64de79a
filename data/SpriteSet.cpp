// The sprite set.
#include "data/SpriteSet.h"

#include <new>

#include "data/MapBox.h"

TSpriteSet::TSpriteSet(int width, int height, Dialogs* dialogs) {
    try {
        SpriteList = std::make_unique<TTileMap_SpriteList>(width, height, dialogs);
    } catch (const std::bad_alloc&) {
        // Only allocation failure is caught: SpriteList then stays null and construction still
        // completes.
        MapBox(dialogs, "TSpriteSet.Create error");
    }
}
