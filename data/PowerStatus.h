// The hero's power status as the player record keeps it (player.FStatus); the numbers
// are those the state file and the traces show.
#pragma once

#include <cstdint>

// Unscoped on purpose: the record keeps a plain byte, which stores and compares by these
// names without casts.
enum TPowerStatus : uint8_t { fsSmall = 0, fsBig = 1, fsFire = 2 };
