// Reading and writing "zog.ini".
#include "data/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>
#include <vector>

#include "companion/Companion.h"
#include "data/Bindings.h"
#include "data/ProfileFile.h"
#include "media/platform/Dialogs.h"

namespace {

std::string HeroSection(int n) { return "hero" + std::to_string(n); }

// The section the kept options stand in.
constexpr char kOptionSection[] = "ini";

// Entry n as the file holds it: a name longer than the table shows is cut, a score
// beyond 32 bits reads as the default (each logged when asked).
THighScore ReadEntry(const ProfileFile& ini, int n, bool log) {
    THighScore entry;
    std::string name = ini.ReadString(HeroSection(n), "name", "---");
    std::string cut = CutName(name);
    if (log && cut.size() != name.size())
        companion::ErrorLog(ini.Path() + ": [" + HeroSection(n) + "] name is longer than " +
                            std::to_string(kMaxNameLength) + " characters; cut to \"" + cut + "\"");
    entry.name = std::move(cut);
    long long score = ini.ReadInteger(HeroSection(n), "score", 0);
    if (score < INT32_MIN || score > INT32_MAX) {
        if (log)
            companion::ErrorLog(ini.Path() + ": [" + HeroSection(n) + "] score is outside the 32-bit range; read as 0");
        score = 0;
    }
    entry.score = static_cast<int32_t>(score);
    return entry;
}

std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool IsEmptyFile(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

// Holds an exclusive lock on a folder (flock on the folder itself: no file is made for
// it, and the lock goes with the process). Two games saving into one folder take turns.
// A lock that cannot be had within a few seconds is logged and the save goes on: a game
// that hangs must not cost another its save.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) {
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        for (int attempt = 0; attempt < 500; ++attempt) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        companion::ErrorLog("SaveSettings: the folder " + folder + " stayed locked; saving without the lock");
        ::close(fd_);
        fd_ = -1;
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // closing the folder releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

// Gives the file at path a second name, DamagedSettingsName(path) (a number added when
// that is taken), so that the save's rename over path leaves the old bytes there. A hard
// link costs no copy, whatever the file's size; where links are not allowed the file is
// moved instead.
bool KeepAside(const std::string& path, std::string& keptAs, std::string& why) {
    const std::string base = DamagedSettingsName(path);
    for (int n = 0; n < 100; ++n) {
        keptAs = n == 0 ? base : base + "-" + std::to_string(n);
        if (::link(path.c_str(), keptAs.c_str()) == 0) return true;
        if (errno == EEXIST) continue;
        if (::rename(path.c_str(), keptAs.c_str()) == 0) {
            // rename replaces a name silently: only a name still free is taken.
            return true;
        }
        why = std::strerror(errno);
        return false;
    }
    why = "every name for it is taken";
    return false;
}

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

void TSettings::Declare(std::string_view key, bool fallback) {
    for (const TSavedOption& o : Options)
        if (o.key == key) return;
    Options.push_back({std::string(key), fallback, fallback, fallback});
}

bool TSettings::Option(std::string_view key) const {
    for (const TSavedOption& o : Options)
        if (o.key == key) return o.value;
    return false;
}

void TSettings::SetOption(std::string_view key, bool value) {
    for (TSavedOption& o : Options)
        if (o.key == key) o.value = value;
}

bool LoadSettings(TSettings& settings, const std::string& path, Dialogs& dialogs) {
    ProfileFile ini(path);
    if (!ini.Problem().empty()) companion::ErrorLog(ini.Problem());
    return LoadSettings(settings, ini, dialogs);
}

bool LoadSettings(TSettings& settings, const ProfileFile& ini, Dialogs& dialogs) {
    if (!ini.ReadBool("ini", "enable", false)) {
        dialogs.MessageBox(kMsgSettingsReadFailed, "");
        settings.KnownHighScores = settings.HighScores;
        for (TSavedOption& o : settings.Options) o.known = o.value;
        return false;
    }
    for (TSavedOption& o : settings.Options) o.known = o.value = ini.ReadBool(kOptionSection, o.key, o.fallback);
    settings.Bindings = settings.KnownBindings = ReadBindings(ini, true);
    for (int n = 0; n < THighScoreTable::kEntries; ++n) settings.HighScores[n] = ReadEntry(ini, n, true);
    settings.KnownHighScores = settings.HighScores;
    return true;
}

void StoreSettings(TSettings& settings, ProfileFile& ini) {
    settings.HighScores.Sort();
    for (int n = 0; n < THighScoreTable::kEntries; ++n) {
        ini.Write(HeroSection(n), "name", settings.HighScores[n].name);
        ini.Write(HeroSection(n), "score", std::to_string(settings.HighScores[n].score));
    }
    for (const TSavedOption& o : settings.Options) ini.Write(kOptionSection, o.key, o.value ? "1" : "0");
    WriteBindings(ini, settings.Bindings);
    // A file the game makes from nothing must read back next time: it says so itself.
    if (!ini.Read("ini", "enable")) ini.Write("ini", "enable", "1");
}

std::string SettingsText(const TSettings& settings) {
    TSettings copy = settings;
    ProfileFile ini(kSettingsFileName, "");
    StoreSettings(copy, ini);
    return ini.Text();
}

std::string DamagedSettingsName(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return path + ".damaged-" + stamp;
}

bool SaveSettings(TSettings& settings, const std::string& path, Dialogs& dialogs) {
    if (settings.ReadOnly) return true;
    settings.SaveProblem.clear();
    FolderLock lock(FolderOf(path));
    std::error_code ec;
    bool existed = std::filesystem::exists(path, ec);
    if (existed && !std::filesystem::is_regular_file(path, ec)) {
        // A pipe, a device or a folder where the file should be: not ours to touch.
        settings.SaveProblem = path + " is not a regular file";
        companion::ErrorLog("SaveSettings: " + settings.SaveProblem);
        dialogs.MessageBox(kMsgSettingsWriteFailed, "");
        return false;
    }
    ProfileFile ini(path);
    std::string why;
    const bool enabled = ini.ReadBool("ini", "enable", false);
    std::string keptAs;
    if (existed && !enabled && !IsEmptyFile(path)) {
        // Not read whole: kept aside before anything is saved over it.
        if (!KeepAside(path, keptAs, why)) {
            settings.SaveProblem = "cannot keep the damaged " + path + " aside (" + why + "); it was not saved over";
            companion::ErrorLog("SaveSettings: " + settings.SaveProblem);
            dialogs.MessageBox(kMsgSettingsWriteFailed, "");
            return false;
        }
        companion::Warning(
            "SaveSettings: " + path + " could not be read whole" +
            (ini.Problem().empty() ? std::string(" (\"enable\" is not set)") : " (" + ini.Problem() + ")") +
            "; kept as " + keptAs);
        dialogs.MessageBox(kMsgSettingsKeptAside + std::filesystem::path(keptAs).filename().string(), "");
        // The new file must read back next time, whatever the old one said.
        ini.Write("ini", "enable", "1");
    }

    // Another game may have saved since this one read the file: what it added is kept.
    std::vector<THighScore> merged(&settings.HighScores[0], &settings.HighScores[0] + THighScoreTable::kEntries);
    std::vector<THighScore> known(&settings.KnownHighScores[0],
                                  &settings.KnownHighScores[0] + THighScoreTable::kEntries);
    if (ini.Loaded()) {
        for (int n = 0; n < THighScoreTable::kEntries; ++n) {
            if (!ini.Read(HeroSection(n), "score")) continue;
            THighScore entry = ReadEntry(ini, n, false);
            auto same = std::find_if(known.begin(), known.end(), [&](const THighScore& k) {
                return k.name == entry.name && k.score == entry.score;
            });
            if (same != known.end())
                known.erase(same);  // this game knew it: kept or dropped as this game decided
            else
                merged.push_back(std::move(entry));
        }
        if (enabled)
            for (TSavedOption& o : settings.Options)
                if (o.value == o.known) o.value = ini.ReadBool(kOptionSection, o.key, o.value);
        if (enabled && settings.Bindings == settings.KnownBindings) settings.Bindings = ReadBindings(ini, false);
    }
    std::stable_sort(merged.begin(), merged.end(),
                     [](const THighScore& a, const THighScore& b) { return a.score > b.score; });
    for (int n = 0; n < THighScoreTable::kEntries; ++n) settings.HighScores[n] = merged[static_cast<size_t>(n)];

    StoreSettings(settings, ini);
    bool written = ini.Flush(&why);
    if (written) {
        settings.KnownHighScores = settings.HighScores;
        for (TSavedOption& o : settings.Options) o.known = o.value;
        settings.KnownBindings = settings.Bindings;
    } else {
        settings.SaveProblem = why;
        companion::ErrorLog("SaveSettings: " + why);
    }
    if (!existed || !written) dialogs.MessageBox(kMsgSettingsWriteFailed, "");
    return written;
}
