// The level sprites' ways into their host.
#include "sprites/engine/LevelGlobals.h"

#include <string>

#include "companion/Companion.h"
#include "data/DXImageListEX.h"
#include "sprites/GameHost.h"
#include "sprites/engine/ScrollBackground.h"

TGame& HostGame() {
    if (TGameHost* host = GameHost()) return host->Game();
    // This is a function-local static: every hostless call shares this one record, made on first
    // use, and changes to it persist between calls.
    static TGame detached;
    return detached;
}

TLevelState& HostLevel() {
    if (TGameHost* host = GameHost()) return host->LevelState();
    static TLevelState detached;
    return detached;
}

const TGameOptions& HostOptions() {
    if (TGameHost* host = GameHost()) return host->Options();
    // It is default-constructed and const, so callers cannot change the options seen without a
    // host.
    static const TGameOptions unbound;
    return unbound;
}

TScrollBackground* LevelBackground() { return GameHost() ? GameHost()->Background() : nullptr; }

double LevelScrollDX() {
    TScrollBackground* b = LevelBackground();
    return b ? b->ScrollDX : 0.0;
}

double LevelScrollDY() {
    TScrollBackground* b = LevelBackground();
    return b ? b->ScrollDY : 0.0;
}

TDXImageListEX* HostImageList(ImageListNo list) { return GameHost() ? &GameHost()->ImageList(list) : nullptr; }

TPictureCollectionItem* FindPicture(ImageListNo list, std::string_view name, bool log) {
    TDXImageListEX* l = HostImageList(list);
    if (l == nullptr) return nullptr;
    const int i = l->IndexOf(name);
    // A negative index means the name is not in the list; the log line is written only when log is
    // set.
    if (i < 0) {
        if (log) companion::ErrorLog(std::string(name) + " not found");
        return nullptr;
    }
    return &(*l)[i];
}

void HostPlaySound(std::string_view name) {
    // Without a host the sound is dropped.
    if (GameHost()) GameHost()->PlaySound(name);
}
