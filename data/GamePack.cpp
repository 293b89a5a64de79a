// The installation check.
#include "data/GamePack.h"

#include <filesystem>

#include "companion/Companion.h"
#include "data/Settings.h"
#include "media/platform/Dialogs.h"

TGamePack::TGamePack()
    : names_{"BORLNDMM.DLL", "zog.pak",  "zog.dll",   "zog.map",   "zog.ini",   "back1.mid",     "back2.mid",
             "back4.mid",    "water.mid", "flag.mid", "title.mid", "end.mid",   "highscore.mid", "zog.bmp"} {}

bool TGamePack::CheckGameFiles() const {
    bool complete = true;
    for (const std::string& name : names_) {
        // The memory manager and the companion library are linked into the executable on
        // this platform; there is no file to find.
        if (name == "BORLNDMM.DLL" || name == "zog.dll") continue;
        // The settings live in the program's folder, the other files in the working one.
        const std::string path = name == kSettingsFileName ? SettingsPath() : name;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            companion::ErrorLog("File missing:" + name);
            complete = false;
        }
    }
    return complete;
}

bool TGamePack::CheckGameFilesAndWarn(Dialogs& dialogs) const {
    bool complete = CheckGameFiles();
    if (!complete) dialogs.MessageBox(kMsgGameFilesMissing, "");
    return complete;
}
