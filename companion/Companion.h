// The companion library's services: the error log, the About box, colour blending,
// waits, a file copy and a digit test. Linked into the game as a module of its own, on
// the lowest floor: it includes nothing of the game, the platform layer included.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace companion {

// How the companion waits (milliseconds) and shows a message box (text, caption); the
// run binds its platform's clock and boxes here. Without a wait the waits use the real
// clock; without a box the About box shows nothing.
using WaitFunction = std::function<void(uint32_t ms)>;
using MessageBoxFunction = std::function<void(const std::string& text, const std::string& caption)>;
void Bind(WaitFunction wait, MessageBoxFunction messageBox);

// Appends one time-stamped UTF-8 line to the log file, if one is set. Never throws; a log
// that cannot be opened is skipped. The last entries are also kept in memory.
void ErrorLog(std::string_view message);

// A damaged file that the game goes on past: logged as ErrorLog logs, and handed to the
// warning sink when one is bound (a headless run prints it on standard error, where no
// one would otherwise see it). Never throws.
using WarningFunction = std::function<void(const std::string& message)>;
void BindWarnings(WarningFunction sink);
void Warning(std::string_view message);

// Whether ErrorLog keeps anything (on by default). The fuzz targets turn it off: they
// feed thousands of bad inputs a second, and neither a line appended to the file for
// each nor a memory that outlives the input (which makes every input look like a leak
// to the fuzzer's leak check) may slow them.
void SetLogEnabled(bool enabled);

// Where ErrorLog writes: a file's path, or empty for memory only. Memory only is the
// default, so tests and fuzz targets never write a log to disk; the game names "Log.txt"
// beside its settings. The file stays below kMaxLogBytes: when a line would pass it, the
// older part is dropped and about the newest kKeptLogBytes are kept. The file is opened
// for each line, never through a link.
void SetLogFile(std::string path);
const std::string& LogFile();
constexpr std::size_t kMaxLogBytes = 1u << 20;
constexpr std::size_t kKeptLogBytes = kMaxLogBytes / 2;
inline constexpr char kLogFileName[] = "Log.txt";

// The messages logged since start (at most kLogMemory, oldest dropped first; each at most
// kLogMemoryEntryBytes, longer ones cut).
const std::deque<std::string>& LoggedMessages();
// How many messages were logged since start, the dropped ones included.
std::size_t LoggedTotal();
constexpr std::size_t kLogMemory = 4096;
constexpr std::size_t kLogMemoryEntryBytes = 4096;  // a longer message is kept cut, with "..."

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
