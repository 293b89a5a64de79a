// The main form: owns everything that lives for the whole run, brings the program up
// and down, makes the scene list and wires the scene machine, the drawing kit and the
// scenes' context together, runs one frame per timer tick, and handles the menus, keys
// and typed commands. What each scene draws and keeps lives in its scene object
// (app/scenes/, and the level session in app/level/); the scenes see their context,
// not the form.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/CpuTimer.h"
#include "app/DrawKit.h"
#include "app/GameAudio.h"
#include "app/SceneMachine.h"
#include "app/scenes/SceneContext.h"
#include "app/controls/ControlsScreen.h"
#include "app/controls/ControlsText.h"
#include "data/Scenes.h"
#include "data/DXProgressbar.h"
#include "data/DuzFont.h"
#include "data/GameOptions.h"
#include "data/GamePack.h"
#include "data/GameState.h"
#include "data/ImageLists.h"
#include "data/LevelSprites.h"
#include "data/MapLibrary.h"
#include "data/ResPack.h"
#include "data/Settings.h"
#include "media/platform/FrameTimer.h"
#include "media/platform/InputStates.h"
#include "media/platform/MenuModel.h"
#include "media/draw/Surface.h"

class Platform;
class TLevelSession;
class TScene;
class TSpriteEngine;
class TTitleScene;
struct TMenuHandlers;

class TMainForm {
public:
    static constexpr const char* kApplicationTitle = "ZOG";
    // The window's popup item "VO Dodazi", as scripts and replays name its click.
    static constexpr const char* kSystemMenuItem = "SysMenuAbout";

    TMainForm(Platform& platform, Surface& surface);
    ~TMainForm();
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    // Life cycle.
    void FormCreate();
    void FormDestroy();
    bool FormCloseQuery() { return true; }
    void FormClose();
    bool CloseRequested() const { return closeRequested_; }
    void RequestClose() { closeRequested_ = true; }

    // The frame and the timer's activation events.
    void DXTimerTimer();
    void DXTimerActivate();
    void DXTimerDeactivate();

    // Input between frames.
    void FormKeyDown(const KeyEvent& key);
    void FormKeyPress(char32_t character);
    // A click on a menu item (by component name), or its shortcut. Returns false when
    // the item does not exist or cannot be clicked now.
    bool MenuClick(const std::string& itemName);
    // A key that is some item's shortcut runs that item; true when one ran.
    bool ShortcutKey(const KeyEvent& key);
    void SystemMenuClick();
    // A gamepad input pressed between frames: the controls screen's while it is open;
    // otherwise Start pauses a level as Esc does (it confirms elsewhere through the states).
    void FormPadButton(PadInput input);
    // A short message on the screen (a gamepad plugged in or out).
    void ShowNotice(const std::string& text);

    // The controls screen (menu "Controls...", C on the help scene): while open the game
    // holds and the screen takes the keys and gamepad presses.
    void OpenControls();
    bool ControlsOpen() const { return Controls->IsOpen(); }
    std::unique_ptr<TControlsScreen> Controls;

    // The scene machine (which scene runs, the change protocol, the wipe, the scene
    // clock) and the drawing kit the scenes draw with.
    TSceneMachine& Scenes() { return scenes_; }
    const TSceneMachine& Scenes() const { return scenes_; }
    TDrawKit& Draw() { return draw_; }
    // A new game: the player record reset, the title requested.
    void NewGame();
    // Blocks 600 ms and blanks the screen (name entry and the cards leave this way).
    void FadeToBlack();

    // Messages shown on the surface.
    void SetErrorText(const std::string& text) { ErrorText = text; }
    // Logs the message and shows it on the message line.
    void Report(const std::string& text);

    bool Paused() const { return Options.Pause.Checked(); }

    // Full screen (menu "Full Screen", F4, Alt+Enter).
    void OptionFullScreenClick();

    // The number of levels in the map library (0 until it is loaded).
    int LevelCount() const;
    // The name of a level of the map library ("" when there is none).
    std::string LevelName(int index) const;
    // The name a player reads on the card and in the HUD: the map's own name, except for
    // the levels whose names are internal (the walk after 1-1, the bonus rooms).
    std::string ShownLevelName(int index) const;
    // Tests give the level count without a library.
    void SetLevelCount(int n) { levelCountOverride_ = n; }
    // Start-up reads the settings from this text instead of "zog.ini", and nothing is
    // saved to the file (a replay with the settings its recording started with).
    void UseSettingsText(std::string text) { settingsText_ = std::move(text); }
    // Whether start-up ran to its end (a failing step stops it, leaving the window up).
    bool StartedUp() const { return startedUp_; }

    // The level session (scene 4).
    TLevelSession& Level() { return *level_; }
    const TLevelSession& Level() const { return *level_; }

    // Plays a wave of the resource pack by name (no-op while "Sound" is unchecked).
    void PlayWave(const std::string& name);
    // Plays a music file of the working directory.
    void PlayMusic(const std::string& file, bool loop);

    Platform& platform;
    Surface& surface;
    MenuModel Menu;
    TGameOptions Options;  // the menu's marks, bound once to their items
    FrameTimer DXTimer;
    DXInput Input;
    TGame Game;            // the player record and what one game keeps across scenes

    // Frame state.
    std::string ErrorText;
    int ErrorTextAge = 0;    // frames since ErrorText was last cleared
    CpuTimer CpuFrame;       // the whole frame, while "Cpu" is checked

    int LogoCounter = 0;     // frames the maker's logo has been drawn
    std::string TypedBuffer;
    TSettings Settings;  // the high-score table and the kept marks of "zog.ini"
    std::unique_ptr<GameAudio> Audio;  // sound effects and music, on the platform's devices

    // Game data, created in FormCreate and freed in FormDestroy.
    TGamePack GamePack;
    MapLibrary MapLib;                 // levels, tile set, sprite set, object library
    LevelSpriteLists LevelSprites;     // per level: the map objects and whether each exists
    std::unique_ptr<TResLists> Res;    // ImageList1..6 and WaveList of "zog.pak"
    std::unique_ptr<TDXProgressbar> ProgressDemo;
    // Every sprite of the level and of the water passage; the scene that fills it clears it.
    std::unique_ptr<TSpriteEngine> SpriteEngine;

private:
    friend struct TMenuHandlers;

    void DXDrawInitializing();
    void DXDrawInitialize();
    void DXDrawFinalize();
    void DrawOverlays();
    void DrawGreetingBox();
    void DrawPauseSign();
    void WaitForNextSecond();
    void PauseClick();
    void SavePreRenderedBitmaps();
    void LevelJumpByNumber();
    void OnlineHelp();
    void SavePack();
    void KeyboardHelpClick();
    void AdjustProgressDemo(int delta);
    void AboutClick();
    void DrawPausedScreenBackground();
    void LoadWaves();
    // Makes every scene and hands it to the machine: the list of scenes, one row each.
    void MakeScenes();
    // After the controls screen took an event: drawn again while open; once closed the
    // picture under it is back, the texts say the new keys, and a change is saved.
    void ControlsEvent();
    THelpLines helpLines_;  // the help scene's lines with the keys in force

    TDrawKit draw_;
    TSceneMachine scenes_;
    TSceneContext context_;           // what every scene is made with
    TLevelSession* level_ = nullptr;  // the scene SceneMain
    TTitleScene* title_ = nullptr;    // scenes_[SceneTitle]: its sparks are seeded at start-up
    int waterPhase_ = 0;              // the water strip's scroll, pixels
    bool closeRequested_ = false;
    int levelCountOverride_ = -1;
    bool startedUp_ = false;
    std::optional<std::string> settingsText_;  // see UseSettingsText
    bool keyHelpShown_ = false;  // the paused level shows the key help, not the pause sign
    std::vector<std::vector<uint8_t>> waveImages_;  // RIFF images of WaveList, by index
    std::vector<std::string> levelNames_;  // UTF-8 names of the library's levels, by index
};
