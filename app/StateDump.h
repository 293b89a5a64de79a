// The game's state as JSON: the --state file at exit and the --trace lines per frame.
#pragma once

#include <nlohmann/json.hpp>

class TMainForm;
class RunPlatform;

// One frame's summary: frame, scene, sub_scene, next_scene, player, hero, background.
nlohmann::json TraceRecord(const TMainForm& form, long frame);
// Everything the state file holds (the trace fields plus level, sprites, messages,
// sound, log, boxes and the menu's marks).
nlohmann::json StateRecord(const TMainForm& form, RunPlatform& platform, long frame);
// The error log's entries kept in memory, oldest first.
nlohmann::json LogRecord();
