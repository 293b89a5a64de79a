// Trees (map ids 30..33, pictures "Tree1".."Tree4"): scenery that follows the scroll;
// only "Tree4" sways. The map stands them on the bottom of their cell.
#pragma once

#include <string>

#include "sprites/engine/GameSprite.h"

class TTree : public TGameSprite {
public:
    // n: the tree's number, 1..4, naming its picture.
    TTree(TSprite* AParent, int n);
};

// The tree of number N; the factory builds each from the engine alone.
template <int N>
class TTreeN : public TTree {
    static_assert(N >= 1 && N <= 4, "trees are numbered 1..4");

public:
    explicit TTreeN(TSprite* AParent) : TTree(AParent, N) {}
    std::string ClassName() const override { return "TTree" + std::to_string(N); }
};

using TTree1 = TTreeN<1>;
using TTree2 = TTreeN<2>;
using TTree3 = TTreeN<3>;
using TTree4 = TTreeN<4>;
