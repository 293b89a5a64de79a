// The levels the game knows by name or by place, and what sets each apart: who steers the
// hero, how the camera moves, what follows the level, the tally and its fireworks, the
// looks rolled at its start. One row per level; a level without a row is an ordinary one.
#pragma once

#include <span>
#include <string_view>

#include "data/Scenes.h"

// How the hero moves through a level.
enum class TLevelKind { Normal, Water, Flying };

struct TLevelTraits {
    // The row's level: its name in the map library, and its place (index) in the game's
    // own library order.
    const char* Name = "";
    int Position = -1;

    // ---- Known by the level's name (read through LevelTraitsNamed) ----
    // The level entered by an exit that names none.
    const char* Successor = "1-1";
    // The level plays itself: the hero ignores the player and walks right.
    bool SelfPlaying = false;
    // The camera scrolls on by itself, one pixel per frame.
    bool ScrollLock = false;
    // Pixels per frame the camera follows a hero pushing past the screen's middle.
    int ForwardScroll = 2;
    TLevelKind Kind = TLevelKind::Normal;
    // The scene after the hero left the level through an exit: the level card, or a scene
    // of its own (not after a Debug-menu jump).
    SceneNo SceneAfter = SceneGameOver;
    // Platforms show "pedal2" instead of "pedal".
    bool SecondPlatformPicture = false;
    // Fixed skins for bricks, question blocks and coins; -1: rolled at the level's start.
    int BrickSkin = -1;
    int QuizSkin = -1;
    int CoinSkin = -1;
    // What the HUD and the level card show instead of the name; null: the name itself.
    const char* Shown = nullptr;

    // ---- Known by the level's place in the library (read through LevelTraitsAt) ----
    // Three fireworks before the tally on a fast finish.
    bool Fireworks = false;
    // Finishing this level, or going to it, pays nothing for the time left.
    bool NoTallyAfter = false;
    bool NoTallyInto = false;
    // The sky is rolled at the start (background kind and tile skin) ...
    bool RollsSky = false;
    // ... or the tile skin is this one; -1: the level's own.
    int SkySkin = -1;
};

// Every row.
std::span<const TLevelTraits> AllLevelTraits();
// The row of the level with that name (case-sensitive); an ordinary level's row when the
// game knows no such name.
const TLevelTraits& LevelTraitsNamed(std::string_view name);
// The row of the level at that place in the library; an ordinary level's row for any
// other place.
const TLevelTraits& LevelTraitsAt(int position);
