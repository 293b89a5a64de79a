// The settings kept between runs in "zog.ini" beside the program: the high-score
// table and whether the plug-in levels are wanted.
#pragma once

#include <string>

#include "data/HighScores.h"

class Dialogs;
class ProfileFile;

inline constexpr char kSettingsFileName[] = "zog.ini";
inline constexpr char kMsgSettingsReadFailed[] = "记录读取失败！";
inline constexpr char kMsgSettingsWriteFailed[] = "记录失败！";

struct TSettings {
    bool PluginLevels = false;  // mirrors the "使用外挂关卡" mark; stored and restored only
    THighScoreTable HighScores;
};

// The program's own folder (where "zog.ini" lives); $ZOG_HOME names another.
std::string ProgramDirectory();
std::string SettingsPath();

// Reads the file at path. Without "enable" = true in section "ini" it shows
// "记录读取失败！" and changes nothing. Returns whether it read the values.
bool LoadSettings(TSettings& settings, const std::string& path, Dialogs& dialogs);
bool LoadSettings(TSettings& settings, const ProfileFile& ini, Dialogs& dialogs);
// Sorts the table and writes it and the plug-in mark to path. "记录失败！" follows when
// there was no "zog.ini" in the working folder beforehand, and when the write fails.
void SaveSettings(TSettings& settings, const std::string& path, Dialogs& dialogs);
// What SaveSettings writes, set in the file's text in memory (the table sorted first).
void StoreSettings(TSettings& settings, ProfileFile& ini);
