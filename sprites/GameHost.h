// What the level's sprites ask of the game around them: the menu's options, the game record and the level's shared state, sounds and music, the level
// being played, its pictures and background, and the level flow's hand-over when the
// hero leaves. The level session is the host; sprites never reach the application layer
// any other way. The player's controls are not asked for: the level hands them to the hero
// each frame (TTavioSprite::TakeControls).
#pragma once

#include <string>
#include <string_view>

#include "data/ImageLists.h"
#include "data/Scenes.h"

class Surface;
struct TGame;
struct TGameOptions;
struct TLevelState;
class TDXImageListEX;
class TLevelSkinSet;
class TMap;
class TScrollBackground;
class TSpriteEngine;

class TGameHost {
public:
    virtual ~TGameHost() = default;

    // False while the level plays itself ("ani01"): the hero ignores the player.
    virtual bool InputEnabled() const = 0;
    // The menu's marks.
    virtual const TGameOptions& Options() const = 0;
    // The player record and what one game keeps (the frame counter among it).
    virtual TGame& Game() = 0;
    // What the sprites of the running level share: the hero, jump power, run speed, flags.
    virtual TLevelState& LevelState() = 0;
    // The scene being run and the one requested for the end of this frame (SceneNone:
    // none).
    virtual SceneNo Scene() const = 0;
    virtual SceneNo NextScene() const = 0;

    virtual void PlaySound(std::string_view name) = 0;
    virtual void PlayMusic(const std::string& file, bool loop) = 0;

    // The level being played: its record (null outside a level) and its name as the
    // library stores it (GBK bytes; ASCII for every level the game knows by name).
    virtual const TMap* Level() const = 0;
    virtual std::string LevelName() const = 0;
    // The level's tile background, the engine and the surface (null outside a level).
    virtual TScrollBackground* Background() = 0;
    virtual TSpriteEngine& Engine() = 0;
    virtual Surface& Screen() = 0;
    // The pack's image lists.
    virtual TDXImageListEX& ImageList(ImageListNo list) = 0;
    // The looks rolled for this level.
    virtual const TLevelSkinSet& Skins() const = 0;
    // The name of the library's level at that index; "*" (after the library's own
    // "Level not found!" box) when there is none.
    virtual std::string LevelNameByIndex(int index) = 0;
    // A modal message box (loading problems of a sprite's pictures).
    virtual void MessageBox(const std::string& text) = 0;

    // The hero reached an exit: the level flow works out the next level. An empty
    // target means the level that follows this one; otherwise the level of that name.
    virtual void LevelExit(const std::string& targetLevel) = 0;
};

// The host of this run; set by the main form while it exists.
TGameHost* GameHost();
void SetGameHost(TGameHost* host);
