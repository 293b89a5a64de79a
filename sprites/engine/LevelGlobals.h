// The level sprites' short ways into their host: the game record, the level's shared
// state, the background and its scroll, pictures, options and sounds.
#pragma once

#include <string_view>

#include "data/GameOptions.h"
#include "data/GameState.h"
#include "data/ImageLists.h"
#include "sprites/LevelState.h"

class TDXImageListEX;
class TPictureCollectionItem;
class TScrollBackground;

// The host's game record and level state. A sprite made without a host (the engine's own
// tests, tools) sees a detached record, never a game's.
TGame& HostGame();
TLevelState& HostLevel();
// The host's menu options; all unchecked without a host.
const TGameOptions& HostOptions();

// The host's level background, or null outside a level.
TScrollBackground* LevelBackground();
// The scroll of this frame, 0 without a background.
double LevelScrollDX();
double LevelScrollDY();
// The host's image list, or null without a host.
TDXImageListEX* HostImageList(ImageListNo list);
// The named picture of an image list, or null (logged when log) when it is missing.
TPictureCollectionItem* FindPicture(ImageListNo list, std::string_view name, bool log = true);
void HostPlaySound(std::string_view name);
