// What a scene works with, handed to it when the form makes the scene list: the drawing
// kit, the scene machine (the scene clock, the scene's own step, the wipe, the next
// scene), the game record, the settings' high-score table, the input, sounds and music,
// and the few services of the form a scene needs. No scene sees the form itself.
#pragma once

#include <functional>
#include <string>

class DXInput;
class GameAudio;
class TDrawKit;
class TSceneMachine;
class TSpriteEngine;
struct TGame;
struct TSettings;

struct TSceneContext {
    TDrawKit& draw;
    TSceneMachine& machine;
    TGame& game;
    TSettings& settings;
    DXInput& input;
    GameAudio& audio;
    TSpriteEngine& sprites;      // the water passage's sprites
    const std::string& typed;    // the characters typed lately (cheat words)
    // Blocks 600 ms and blanks the screen (name entry and the cards leave this way).
    std::function<void()> fadeToBlack;
    // The name a player reads for a level of the library.
    std::function<std::string(int)> shownLevelName;
    // Clears the level's sprites (the water passage shares the engine with the level).
    std::function<void()> clearLevelSprites;
};
