// The companion library's services (see Companion.h).
#include "companion/Companion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace companion {
namespace {

WaitFunction g_wait;
MessageBoxFunction g_messageBox;
std::atomic<bool> g_logEnabled{true};

std::deque<std::string>& Memory() {
    static std::deque<std::string> memory;
    return memory;
}

std::size_t g_loggedTotal = 0;

std::string& LogPath() {
    static std::string path;
    return path;
}

// The companion's own whole-or-nothing save (it stands below the platform layer): a
// temporary created exclusively beside the file, never through a link, flushed and
// renamed over it, the folder flushed after. Returns an error text, empty on success.
std::string SaveWhole(const std::string& path, std::string_view bytes) {
    static unsigned long counter = 0;
    std::filesystem::path p(path);
    std::string folder = p.parent_path().empty() ? "." : p.parent_path().string();
    int out = -1;
    std::string temp;
    for (int attempt = 0; attempt < 100 && out < 0; ++attempt) {
        temp = (p.parent_path() / ("." + p.filename().string() + "." + std::to_string(::getpid()) + "." +
                                   std::to_string(counter++) + ".tmp"))
                   .string();
        out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (out < 0 && errno != EEXIST) break;
    }
    if (out < 0) return "cannot create a file in " + folder + ": " + std::strerror(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(out, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    int err = errno;
    bool ok = done == bytes.size() && ::fsync(out) == 0;
    if (ok) err = errno;
    ok = ::close(out) == 0 && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return "cannot write " + path + ": " + std::strerror(err ? err : ENOSPC);
    }
    if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

// Keeps the newest part of the log, from a line's start; a kill leaves the old log or
// the trimmed one.
void TrimLog(const std::string& path, int fd, off_t size) {
    std::string kept(std::min<std::size_t>(kKeptLogBytes, static_cast<std::size_t>(size)), '\0');
    off_t from = size - static_cast<off_t>(kept.size());
    ssize_t got = ::pread(fd, kept.data(), kept.size(), from);
    if (got < 0) return;
    kept.resize(static_cast<std::size_t>(got));
    if (std::size_t nl = kept.find('\n'); from > 0 && nl != std::string::npos) kept.erase(0, nl + 1);
    SaveWhole(path, "... (older entries dropped to keep the log small)\n" + kept);
}

void AppendToLog(const std::string& path, const std::string& line) {
    int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::size_t>(st.st_size) + line.size() > kMaxLogBytes) {
        TrimLog(path, fd, st.st_size);
        ::close(fd);
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) return;
    }
    // A single line longer than the whole log keeps its end.
    std::string_view text = line;
    if (text.size() > kKeptLogBytes) text.remove_prefix(text.size() - kKeptLogBytes);
    (void)!::write(fd, text.data(), text.size());
    ::close(fd);
}

}  // namespace

void SetLogFile(std::string path) { LogPath() = std::move(path); }

const std::string& LogFile() { return LogPath(); }

void Bind(WaitFunction wait, MessageBoxFunction messageBox) {
    g_wait = std::move(wait);
    g_messageBox = std::move(messageBox);
}

namespace {
WarningFunction g_warning;  // bound by the run; empty for none
}  // namespace

void BindWarnings(WarningFunction sink) { g_warning = std::move(sink); }

void Warning(std::string_view message) {
    ErrorLog(message);
    try {
        if (g_warning) g_warning(std::string(message));
    } catch (...) {
        // A warning must never take the game down either.
    }
}

void ErrorLog(std::string_view message) {
    if (!g_logEnabled.load(std::memory_order_relaxed)) return;
    try {
        auto& memory = Memory();
        ++g_loggedTotal;
        // Kept whole up to a bound each, so the memory stays bounded with the count.
        if (message.size() <= kLogMemoryEntryBytes)
            memory.emplace_back(message);
        else
            memory.emplace_back(std::string(message.substr(0, kLogMemoryEntryBytes)) + "...");
        if (memory.size() > kLogMemory) memory.pop_front();

        // The stamp is for the reader of the log only; no game state depends on it.
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
        if (!LogPath().empty()) {
            std::string line = std::string(stamp) + "  ";
            for (char c : message) line += (c == '\n' || c == '\r') ? ' ' : c;
            line += '\n';
            AppendToLog(LogPath(), line);
        }
    } catch (...) {
        // The log must never take the game down with it.
    }
}

void SetLogEnabled(bool enabled) { g_logEnabled.store(enabled, std::memory_order_relaxed); }

const std::deque<std::string>& LoggedMessages() { return Memory(); }

std::size_t LoggedTotal() { return g_loggedTotal; }

CopyrightInfo GetCopyrightInfo() {
    // The game has no web site: its "online" page is the guide installed beside it.
    return {"ZOG", "Copyright (C) the ZOG team", "README.md", "the ZOG team"};
}

void ShowAboutBox() {
    if (g_messageBox) {
        CopyrightInfo info = GetCopyrightInfo();
        g_messageBox(info.product + "\n\nA side-scrolling platform game.\n" + info.copyright +
                         "\nThe guide: " + info.webAddress,
                     "About " + info.product);
    }
}

// The About box is a modal message: nothing of it outlives ShowAboutBox.
void FreeAboutBox() {}

uint32_t ComposeColor(uint32_t a, uint32_t b, int amount) {
    if (amount < 0) amount = 0;
    if (amount > 255) amount = 255;
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        int ca = static_cast<int>((a >> shift) & 0xFF);
        int cb = static_cast<int>((b >> shift) & 0xFF);
        int c = cb + ((ca - cb) * amount + (ca >= cb ? 127 : -127)) / 255;
        result |= static_cast<uint32_t>(c & 0xFF) << shift;
    }
    return result;
}

void Sleep(uint32_t ms) {
    if (g_wait)
        g_wait(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Delay(uint32_t ms) { Sleep(ms); }

bool FileCopy(const std::string& source, const std::string& destination) {
    // The copy is written whole or not at all, as every file the game writes.
    std::ifstream in(source, std::ios::binary);
    std::string problem = "cannot read " + source;
    if (in) {
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        problem = in.bad() ? problem : SaveWhole(destination, bytes);
    }
    if (!problem.empty()) {
        ErrorLog("FileCopy " + source + " -> " + destination + ": " + problem);
        return false;
    }
    return true;
}

bool IsInteger(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

}  // namespace companion
