// Reading and writing "zog.ini".
#include "data/Settings.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "companion/Companion.h"
#include "data/ProfileFile.h"
#include "media/Dialogs.h"

namespace {

std::string HeroSection(int n) { return "hero" + std::to_string(n); }

}  // namespace

std::string ProgramDirectory() {
    if (const char* home = std::getenv("ZOG_HOME"); home && *home) return home;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

std::string SettingsPath() { return (std::filesystem::path(ProgramDirectory()) / kSettingsFileName).string(); }

bool LoadSettings(TSettings& settings, const std::string& path, Dialogs& dialogs) {
    return LoadSettings(settings, ProfileFile(path), dialogs);
}

bool LoadSettings(TSettings& settings, const ProfileFile& ini, Dialogs& dialogs) {
    if (!ini.ReadBool("ini", "enable", false)) {
        dialogs.MessageBox(kMsgSettingsReadFailed, "");
        return false;
    }
    settings.PluginLevels = ini.ReadBool("ini", "plugin", false);
    for (int n = 0; n < THighScoreTable::kEntries; ++n) {
        settings.HighScores[n].name = ini.ReadString(HeroSection(n), "name", "---");
        settings.HighScores[n].score = static_cast<int32_t>(ini.ReadInteger(HeroSection(n), "score", 0));
    }
    return true;
}

void StoreSettings(TSettings& settings, ProfileFile& ini) {
    settings.HighScores.Sort();
    for (int n = 0; n < THighScoreTable::kEntries; ++n) {
        ini.Write(HeroSection(n), "name", settings.HighScores[n].name);
        ini.Write(HeroSection(n), "score", std::to_string(settings.HighScores[n].score));
    }
    ini.Write("ini", "plugin", settings.PluginLevels ? "1" : "0");
    // A file the game makes from nothing must read back next time: it says so itself.
    if (!ini.Read("ini", "enable")) ini.Write("ini", "enable", "1");
}

void SaveSettings(TSettings& settings, const std::string& path, Dialogs& dialogs) {
    bool existed = std::filesystem::exists(kSettingsFileName);
    ProfileFile ini(path);
    StoreSettings(settings, ini);
    bool written = ini.Flush();
    if (!written) companion::ErrorLog(std::string("cannot write ") + path);
    if (!existed || !written) dialogs.MessageBox(kMsgSettingsWriteFailed, "");
}
