// The game's state as JSON: the --state file at exit and the --trace lines per frame.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

class TMainForm;
class RunPlatform;

// One frame's summary: frame, hash (16 hex digits), scene, sub_scene, next_scene,
// player, hero, background, and with withSprites the sprites array.
nlohmann::json TraceRecord(const TMainForm& form, long frame, uint64_t stateHash, bool withSprites);
// Every live sprite in engine order: class, x, y, z, width, height, visible, collide,
// mode (null for a class without one) and, for enemies, life. Null outside a level.
nlohmann::json SpritesRecord(const TMainForm& form);
// Everything the state file holds (the trace fields with the sprites, plus level,
// sprite count, messages, sound, log, boxes and the menu's marks).
nlohmann::json StateRecord(const TMainForm& form, RunPlatform& platform, long frame);
// The error log's entries kept in memory, oldest first.
nlohmann::json LogRecord();
