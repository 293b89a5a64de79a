// The values every level sprite shares: the hero, its jump power and run speed of this
// frame, the end-of-level flags, and short ways to the level's background and pictures.
#pragma once

#include <cstdint>
#include <string_view>

class TDXImageListEX;
class TPictureCollectionItem;
class TScrollBackground;
class TTavioSprite;

constexpr int32_t BaseJump = 26;  // jump power without the high-jump button is BaseJump - 6
constexpr int32_t BaseSpeed = 6;  // walking speed, thirds of a pixel per frame

// The jump power of the current frame (set by the hero's controls, raised by spring
// blocks); other sprites bound their falling speed by it. 10 before the first frame.
extern int32_t JumpImpulse;
// The walking speed the current frame's input gives, thirds of a pixel per frame.
extern int32_t RunSpeed;
// The hero of the running level; null outside a level. Not owned (the engine owns it).
extern TTavioSprite* Tavio;
// The flag or the pole of this level was reached (cleared when a flag is created).
extern bool FlagReached;
// The hero touched the bridge-cutting tile 2105 (cleared when the boss bridge is created).
extern bool BridgeCut;

// The host's level background, or null outside a level.
TScrollBackground* LevelBackground();
// The scroll of this frame, 0 without a background.
double LevelScrollDX();
double LevelScrollDY();
// The host's image list n (1..6), or null without a host.
TDXImageListEX* HostImageList(int n);
// The named picture of image list n, or null (logged when log) when it is missing.
TPictureCollectionItem* FindPicture(int list, std::string_view name, bool log = true);
// The host's menu option, false without a host.
bool HostOption(std::string_view name);
void HostPlaySound(std::string_view name);
