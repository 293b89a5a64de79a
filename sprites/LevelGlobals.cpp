// The level sprites' shared values and their ways into the host.
#include "sprites/LevelGlobals.h"

#include <string>

#include "companion/Companion.h"
#include "data/DXImageListEX.h"
#include "sprites/GameHost.h"
#include "sprites/background/ScrollBackground.h"

// These are the starting values before any level has run.
int32_t JumpImpulse = 10;
int32_t RunSpeed = BaseSpeed;
TTavioSprite* Tavio = nullptr;
bool FlagReached = false;
bool BridgeCut = false;

// Each helper checks GameHost() first. Without a host it gives null, 0 or nothing instead of
// reaching through a null pointer.
TScrollBackground* LevelBackground() { return GameHost() ? GameHost()->Background() : nullptr; }

double LevelScrollDX() {
    TScrollBackground* b = LevelBackground();
    return b ? b->ScrollDX : 0.0;
}

double LevelScrollDY() {
    TScrollBackground* b = LevelBackground();
    return b ? b->ScrollDY : 0.0;
}

TDXImageListEX* HostImageList(int n) { return GameHost() ? &GameHost()->ImageList(n) : nullptr; }

TPictureCollectionItem* FindPicture(int list, std::string_view name, bool log) {
    TDXImageListEX* l = HostImageList(list);
    if (l == nullptr) return nullptr;
    const int i = l->IndexOf(name);
    // A negative IndexOf means the name is absent. It is logged as "<name> not found" only when
    // log is set.
    if (i < 0) {
        if (log) companion::ErrorLog(std::string(name) + " not found");
        return nullptr;
    }
    return &(*l)[i];
}

bool HostOption(std::string_view name) { return GameHost() && GameHost()->Option(name); }

// Without a host the sound is dropped.
void HostPlaySound(std::string_view name) {
    if (GameHost()) GameHost()->PlaySound(name);
}
