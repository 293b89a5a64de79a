// The menu's check marks as typed values: each option is bound once, at start-up, to the
// menu item that carries its mark, and read as a plain value afterwards. Item names
// matter only where the menu is declared (app/MainMenu.cpp) and where scripts name a click.
#pragma once

#include "media/platform/MenuModel.h"

// One menu item as code sees it: its mark and whether it can be used. Unbound (no menu,
// as in tests of a single sprite) it reads unchecked and enabled, and ignores changes.
class TOption {
public:
    bool Checked() const { return item_ && item_->checked; }
    explicit operator bool() const { return Checked(); }
    // Radio items uncheck the others of their group.
    void SetChecked(bool on) {
        if (item_) MenuModel::SetChecked(*item_, on);
    }
    void SetEnabled(bool on) {
        if (item_) item_->enabled = on;
    }
    bool Bound() const { return item_ != nullptr; }
    void Bind(MenuItem* item) { item_ = item; }

private:
    MenuItem* item_ = nullptr;
};

// Every menu item the game reads or changes from code, by its role. The menu table binds
// each field to its item; a field no row binds is a start-up error.
struct TGameOptions {
    // Game menu.
    TOption Pause;            // "GamePause": the level stands still
    TOption HighScoreItem;    // "MenuHighScore": disabled while a level runs
    // Options menu.
    TOption FullScreen;
    TOption Sound;
    TOption BeautifulFont;    // scene texts in the bitmap fonts
    TOption Snow, Rain;       // slow weather over blue skies
    TOption PreRender;        // gradients copied from the pre-rendered bitmaps
    TOption FastSnow;         // the particle snow of snowy levels
    TOption FullScreenHint;   // warn before switching to full screen
    TOption ShowLogo;         // the maker's logo pulsing over a level
    TOption HideCursor;
    TOption ShowFPS;
    // Debug menu.
    TOption DebugMenu;        // "MenuDebug": opened by "zog.dpr" or the typed code
    TOption ShowDebug;
    TOption ShowTavioCollision;
    TOption ShowBox;          // probes and bounding boxes visible
    TOption ShowSpriteCount;
    TOption Cpu;              // the frame's CPU times measured and shown
    TOption UnlimitedTime;
    TOption God;
    TOption NoSprite;         // map objects are not created
    // "Option_ForceBackGround_1".."_5": the level's background forced to one kind.
    TOption ForceBlue, ForceBlack, ForceGradient0, ForceGradient1, ForceRealSky;
    TOption BrickSkinZog, BrickSkinZog3;
    TOption PortraitZog, PortraitZog3;  // the hero's picture set
    TOption DrawWater;        // the translucent water strip
    TOption ProgressbarDemo;
    TOption GreetingBox;      // "N19"
    TOption Fog;
    TOption Frame;            // the wooden border around a level
    TOption MoreLevel;        // plug-in levels; persisted in "zog.ini"
    TOption Forward;          // the camera never scrolls back
    // Items enabled only while a level runs.
    TOption SetTavioStatus2, PlayerLife0, PlayerLife99, Suicide;
    // Help menu.
    TOption StoryItem;        // "MenuTavioStory": disabled while a level runs
};
