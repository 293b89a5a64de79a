// Trees.
#include "sprites/objects/scenery/Tree.h"

#include "sprites/engine/LevelGlobals.h"

TTree::TTree(TSprite* AParent, int n) : TGameSprite(AParent) {
    // The picture name is built from n: 2 gives "Tree2".
    if (TDXImageListEX* list = HostImageList(ImageListNo::Items)) SetImage(list, "Tree" + std::to_string(n));
    // Only tree 4 animates, looping slowly; the others keep one picture.
    if (n == 4) {
        SetLooped(true);
        FrameSpeed = 0.005;
    } else {
        FrameSpeed = 0;  // still pictures
    }
}
