// The vertical motion and the facing that the hero, the walking items and the ballistic
// flyers share; the numbers are those the state file and the traces show.
#pragma once

#include <cstdint>

// VState: on the ground (for items and flyers: no vertical motion yet), rising or falling.
enum class TVState : uint8_t { Ground = 0, Rising = 1, Falling = 2 };

// Facing or walking direction. None only for a flyer thrown straight up or down.
enum class TFacing : uint8_t { None = 0, Left = 1, Right = 2 };

// A shell or a drifting platform that drops once stepped on: still level, or falling
// (the old byte's 2; nothing ever held 1).
enum class TFallState : uint8_t { Level = 0, Falling = 2 };

// The state file and the traces show both as the unsigned numbers above, as they showed
// the bytes these replace; the JSON writer finds these by argument-dependent lookup, so
// no JSON header is needed here.
template <class TJson>
void to_json(TJson& j, TVState v) {
    j = static_cast<unsigned>(v);
}
template <class TJson>
void to_json(TJson& j, TFacing v) {
    j = static_cast<unsigned>(v);
}
