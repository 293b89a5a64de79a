// What the level session works with beside every scene's context: the menu's marks, the
// map library with its per-level object lists, the clock and dialogs, the message line,
// and the few acts of the form a level may ask for. The form fills it when it makes the
// scene list; the session sees no form.
#pragma once

#include <functional>
#include <string>

#include "data/LevelSprites.h"

class Clock;
class Dialogs;
struct MapLibrary;
struct TGameOptions;
struct TSceneContext;

struct TLevelContext {
    TSceneContext& scene;
    TGameOptions& options;        // the menu's marks (weather, cheats, debug displays)
    MapLibrary& maps;             // levels, tile set, object library
    LevelSpriteLists& levelSprites;  // per level: the map objects and whether each exists
    Clock& clock;
    Dialogs& dialogs;
    const char* title;            // the game's name, the title of its message boxes
    // Logs a message and shows it on the message line.
    std::function<void(const std::string&)> report;
    // Shows a message on the message line only.
    std::function<void(const std::string&)> showError;
    // The number of levels in the map library (0 until it is loaded).
    std::function<int()> levelCount;
    // A new game: the player record reset, the title requested.
    std::function<void()> newGame;
    // After a fault the game cannot go on from: out of full screen, and the window closes.
    std::function<void()> closeAfterFault;
};
