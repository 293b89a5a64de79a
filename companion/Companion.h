// The companion library's services: the error log, the About box, colour blending,
// waits, a file copy and a digit test. Linked into the game as a module of its own.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

class Clock;
class Dialogs;

namespace companion {

// Services the companion reaches through the platform; set once by the program entry.
// Without a clock the waits use the real one; without dialogs the About box only logs.
void Bind(Clock* clock, Dialogs* dialogs);

// Appends one time-stamped UTF-8 line to "Log.txt" in the working directory. Never throws;
// a log that cannot be opened is skipped. The last entries are also kept in memory.
void ErrorLog(std::string_view message);

// The messages logged since start (at most kLogMemory, oldest dropped first).
const std::deque<std::string>& LoggedMessages();
constexpr std::size_t kLogMemory = 4096;

void ShowAboutBox();
void FreeAboutBox();

struct CopyrightInfo {
    std::string product;
    std::string copyright;
    std::string webAddress;  // what the "VO Dodazi Online" command opens: the guide's file name
    std::string contact;
};
CopyrightInfo GetCopyrightInfo();

// Blend of two 0x00BBGGRR colours: amount 0 gives b, 255 gives a (per channel, rounded).
uint32_t ComposeColor(uint32_t a, uint32_t b, int amount);

void Sleep(uint32_t ms);
void Delay(uint32_t ms);

// Copies the file whole; returns false (and logs) when it cannot.
bool FileCopy(const std::string& source, const std::string& destination);

// True when the text is an integer number: optional sign, then at least one decimal digit.
bool IsInteger(std::string_view text);

}  // namespace companion
