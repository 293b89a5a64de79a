// Reading and writing "zog.ini".
#include "data/Settings.h"

#include <unistd.h>

#include <cstdint>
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

std::string CutName(const std::string& name) {
    std::size_t at = 0;
    for (std::size_t characters = 0; at < name.size() && characters < kMaxNameLength; ++characters) {
        // A character's first byte and its continuation bytes (10xxxxxx) stay together.
        ++at;
        while (at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) ++at;
    }
    return name.substr(0, at);
}

bool LoadSettings(TSettings& settings, const std::string& path, Dialogs& dialogs) {
    ProfileFile ini(path);
    if (!ini.Problem().empty()) companion::ErrorLog(ini.Problem());
    return LoadSettings(settings, ini, dialogs);
}

bool LoadSettings(TSettings& settings, const ProfileFile& ini, Dialogs& dialogs) {
    if (!ini.ReadBool("ini", "enable", false)) {
        dialogs.MessageBox(kMsgSettingsReadFailed, "");
        return false;
    }
    settings.PluginLevels = ini.ReadBool("ini", "plugin", false);
    for (int n = 0; n < THighScoreTable::kEntries; ++n) {
        // What the file holds is checked: a name longer than the table shows is cut, a
        // score beyond 32 bits reads as the default.
        std::string name = ini.ReadString(HeroSection(n), "name", "---");
        std::string cut = CutName(name);
        if (cut.size() != name.size())
            companion::ErrorLog(ini.Path() + ": [" + HeroSection(n) + "] name is longer than " +
                                std::to_string(kMaxNameLength) + " characters; cut to \"" + cut + "\"");
        settings.HighScores[n].name = std::move(cut);
        long long score = ini.ReadInteger(HeroSection(n), "score", 0);
        if (score < INT32_MIN || score > INT32_MAX) {
            companion::ErrorLog(ini.Path() + ": [" + HeroSection(n) + "] score is outside the 32-bit range; read as 0");
            score = 0;
        }
        settings.HighScores[n].score = static_cast<int32_t>(score);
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
    std::error_code ec;
    bool existed = std::filesystem::exists(path, ec);
    ProfileFile ini(path);
    StoreSettings(settings, ini);
    std::string why;
    bool written = ini.Flush(&why);
    if (!written) companion::ErrorLog("SaveSettings: " + why);
    if (!existed || !written) dialogs.MessageBox(kMsgSettingsWriteFailed, "");
}
