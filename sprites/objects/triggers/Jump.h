// The warp points TJump0..TJump14 (map ids 80..94): exits to the level of their number;
// 4, 5, 8, 9 and 13 are pipe entrances that need Down.
#pragma once

#include <string>

#include "sprites/objects/triggers/Exit.h"

constexpr bool JumpNeedsDown(int n) { return n == 4 || n == 5 || n == 8 || n == 9 || n == 13; }

// The warp point to level N; the factory builds each from the engine alone.
template <int N>
class TJump : public TExit {
    static_assert(N >= 0 && N <= 14, "warp points lead to levels 0..14");

public:
    explicit TJump(TSprite* AParent) : TExit(AParent) {
        LevelIndex = N;
        NeedDown = JumpNeedsDown(N);
    }
    std::string ClassName() const override { return "TJump" + std::to_string(N); }
};

using TJump0 = TJump<0>;
using TJump1 = TJump<1>;
using TJump2 = TJump<2>;
using TJump3 = TJump<3>;
using TJump4 = TJump<4>;
using TJump5 = TJump<5>;
using TJump6 = TJump<6>;
using TJump7 = TJump<7>;
using TJump8 = TJump<8>;
using TJump9 = TJump<9>;
using TJump10 = TJump<10>;
using TJump11 = TJump<11>;
using TJump12 = TJump<12>;
using TJump13 = TJump<13>;
using TJump14 = TJump<14>;
