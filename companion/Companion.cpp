// The companion library's services (see Companion.h).
#include "companion/Companion.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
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

}  // namespace

void Bind(WaitFunction wait, MessageBoxFunction messageBox) {
    g_wait = std::move(wait);
    g_messageBox = std::move(messageBox);
}

void ErrorLog(std::string_view message) {
    if (!g_logEnabled.load(std::memory_order_relaxed)) return;
    try {
        auto& memory = Memory();
        memory.emplace_back(message);
        if (memory.size() > kLogMemory) memory.pop_front();

        // The stamp is for the reader of the log only; no game state depends on it.
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
        if (std::FILE* f = std::fopen("Log.txt", "ab")) {
            std::string line = std::string(stamp) + "  ";
            for (char c : message) line += (c == '\n' || c == '\r') ? ' ' : c;
            line += '\n';
            std::fwrite(line.data(), 1, line.size(), f);
            std::fclose(f);
        }
    } catch (...) {
        // The log must never take the game down with it.
    }
}

void SetLogEnabled(bool enabled) { g_logEnabled.store(enabled, std::memory_order_relaxed); }

const std::deque<std::string>& LoggedMessages() { return Memory(); }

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
    std::error_code ec;
    std::filesystem::copy_file(source, destination, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        ErrorLog("FileCopy " + source + " -> " + destination + ": " + ec.message());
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
