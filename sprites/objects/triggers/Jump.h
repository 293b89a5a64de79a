// The warp points TJump0..TJump14 (map ids 80..94): exits to the level of their number;
// 4, 5, 8, 9 and 13 are pipe entrances that need Down.
#pragma once

#include "sprites/objects/triggers/Exit.h"

constexpr bool JumpNeedsDown(int n) { return n == 4 || n == 5 || n == 8 || n == 9 || n == 13; }

#define ZOG_JUMP_CLASS(N)                                   \
    class TJump##N : public TExit {                         \
    public:                                                 \
        explicit TJump##N(TSprite* AParent) : TExit(AParent) { \
            LevelIndex = N;                                 \
            NeedDown = JumpNeedsDown(N);                    \
        }                                                   \
    };

ZOG_JUMP_CLASS(0)
ZOG_JUMP_CLASS(1)
ZOG_JUMP_CLASS(2)
ZOG_JUMP_CLASS(3)
ZOG_JUMP_CLASS(4)
ZOG_JUMP_CLASS(5)
ZOG_JUMP_CLASS(6)
ZOG_JUMP_CLASS(7)
ZOG_JUMP_CLASS(8)
ZOG_JUMP_CLASS(9)
ZOG_JUMP_CLASS(10)
ZOG_JUMP_CLASS(11)
ZOG_JUMP_CLASS(12)
ZOG_JUMP_CLASS(13)
ZOG_JUMP_CLASS(14)

#undef ZOG_JUMP_CLASS
