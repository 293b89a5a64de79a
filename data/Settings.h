// The settings kept between runs in "zog.ini" beside the program: the high-score
// table and the on/off options the menu declares as kept (the plug-in levels).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/HighScores.h"
#include "media/platform/InputBindings.h"

class Dialogs;
class ProfileFile;

inline constexpr char kSettingsFileName[] = "zog.ini";
inline constexpr char kMsgSettingsReadFailed[] = "记录读取失败！";
inline constexpr char kMsgSettingsWriteFailed[] = "记录失败！";

// The longest name the high-score table shows, in characters (the name column is 100
// pixels wide at 10 points): the file's names are cut to it, and the name entry stops there.
inline constexpr std::size_t kMaxNameLength = 12;

// An on/off option kept in the file as "KEY=1" or "KEY=0" in section [ini].
struct TSavedOption {
    std::string key;
    bool fallback = false;  // the value when the file does not hold the key
    bool value = false;
    bool known = false;     // what the file held when this game last read or saved it
};

struct TSettings {
    THighScoreTable HighScores;
    // The kept options in the order they were declared (and are written).
    std::vector<TSavedOption> Options;

    // Declares an option the file keeps; its value is the fallback until a file is read.
    // A key declared again keeps its first declaration.
    void Declare(std::string_view key, bool fallback = false);
    // A declared option's value; false for a key never declared.
    bool Option(std::string_view key) const;
    // Sets a declared option's value; a key never declared changes nothing.
    void SetOption(std::string_view key, bool value);

    InputBindings Bindings = InputBindings::Classic();  // the player's controls, section [controls]

    // What the file held when this game last read or saved it. A save takes in what
    // another game saved since (entries it does not know, an option it left alone), and
    // never brings back what this game dropped itself (a reset table).
    THighScoreTable KnownHighScores;
    InputBindings KnownBindings = InputBindings::Classic();
    // Set on a run that was refused, and on a replay that brought its own settings: its
    // saves write nothing.
    bool ReadOnly = false;
    // Why the last save failed; empty when it worked.
    std::string SaveProblem;
};

// The program's own folder (where "zog.ini" lives); $ZOG_HOME names another.
std::string ProgramDirectory();
std::string SettingsPath();

// Reads the file at path. Without "enable" = true in section "ini" it shows
// "记录读取失败！" and changes nothing. Returns whether it read the values.
// Names longer than kMaxNameLength characters are cut and scores outside the 32-bit
// range read as 0, each with a log line.
bool LoadSettings(TSettings& settings, const std::string& path, Dialogs& dialogs);
bool LoadSettings(TSettings& settings, const ProfileFile& ini, Dialogs& dialogs);
// name cut to kMaxNameLength characters (UTF-8), never inside a character.
std::string CutName(const std::string& name);
// Sorts the table and writes it and the kept options to path, whole or not at all.
// "记录失败！" follows when there was no file at path beforehand, and when the save fails
// (the reason logged and kept in SaveProblem).
// The save holds a lock on the folder while it reads the file there, merges and writes:
// the table saved is the best five of this game's and the file's (each entry
// once); each kept option is this game's when it changed it, else the file's. A file that
// could not be read whole (damaged, too large, unreadable, "enable" not set) is kept
// aside under DamagedSettingsName first, said on the log, as a warning and in a box; its
// readable entries go into the merge. Returns whether the file was saved.
bool SaveSettings(TSettings& settings, const std::string& path, Dialogs& dialogs);
// "PATH.damaged-YYYYMMDD-HHMMSS": where a damaged settings file is kept.
std::string DamagedSettingsName(const std::string& path);
inline constexpr char kMsgSettingsKeptAside[] = "记录文件已损坏，原文件另存为 ";
// What SaveSettings writes, set in the file's text in memory (the table sorted first).
void StoreSettings(TSettings& settings, ProfileFile& ini);
// The text of a fresh settings file holding these settings (left as they are): what a
// recording keeps so that its replay reads the same values whatever file lies beside it.
std::string SettingsText(const TSettings& settings);
