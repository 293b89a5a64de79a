// The main form: owns everything that lives for the whole run, brings the program up
// and down, runs one frame per timer tick through the scene machine, and handles the
// menus, keys and typed commands.
#pragma once

#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "app/CpuTimer.h"
#include "app/GameAudio.h"
#include "app/SceneTexts.h"
#include "data/DXProgressbar.h"
#include "data/DuzFont.h"
#include "data/GamePack.h"
#include "data/LevelSprites.h"
#include "data/MapLibrary.h"
#include "data/ResPack.h"
#include "data/Settings.h"
#include "app/Scenes.h"
#include "media/FrameTimer.h"
#include "media/InputStates.h"
#include "media/MenuModel.h"
#include "media/Surface.h"
#include "sprites/background/LevelSkinSet.h"

class Platform;
class TBackGround1;
class TLevelHost;
class TSky;
class TSprite;
class TSpriteEngine;
class TTavioSprite;

// One spark of the title screen: position, speed and fading alpha.
struct TLogoSpark {
    double x = 0, y = 0;    // surface pixels
    double vx = 0, vy = 0;  // pixels per frame
    double alpha = 0;
    double alphaDecrement = 0;  // per frame
};

// A text drawn in one of the six bitmap fonts (1..6) with its box's top-left corner at
// (x, y), or, when "Beautiful Font" is unchecked, in the canvas font.
struct TBitmapTextForm {
    int font;
    int x, y;
    std::string_view text;
};
struct TCanvasTextForm {
    int x, y;
    std::string_view text;
    TColor colour;
    int size;  // points
};

class TMainForm {
public:
    static constexpr const char* kApplicationTitle = "ZOG";
    // The window's popup item "VO Dodazi", as scripts and replays name its click.
    static constexpr const char* kSystemMenuItem = "SysMenuAbout";
    // The window's outer size as the scenes measure it: the surface with its frame and
    // menu bar (sparks fly within it; live gradients spread their bands over it).
    static constexpr int kWindowOuterWidth = 320 + 6;
    static constexpr int kWindowOuterHeight = 240 + 45;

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

    // The scene machine.
    void ChangeScene(int n);
    bool SceneTransition(int style);
    void UpdateSceneClock();
    void NewGame();

    // Messages shown on the surface.
    void SetErrorText(const std::string& text) { ErrorText = text; }
    // Logs the message and shows it on the message line.
    void Report(const std::string& text);

    // Options are the menu's check marks.
    bool Option(std::string_view itemName) const { return Menu.Checked(itemName); }
    bool Paused() const { return Menu.Checked("GamePause"); }

    // Full screen (menu "Full Screen", F4, Alt+Enter).
    void OptionFullScreenClick();

    // The number of levels in the map library (0 until it is loaded).
    int LevelCount() const;
    // The name of a level of the map library ("" when there is none).
    std::string LevelName(int index) const;
    // Tests give the level count without a library.
    void SetLevelCount(int n) { levelCountOverride_ = n; }
    // Whether start-up ran to its end (a failing step stops it, leaving the window up).
    bool StartedUp() const { return startedUp_; }

    // The maker's logo alpha for logo counter n (pulses 1..253 over 256 frames).
    static int LogoAlpha(int n);

    Platform& platform;
    Surface& surface;
    MenuModel Menu;
    FrameTimer DXTimer;
    DXInput Input;

    // Frame state.
    uint8_t Scene = SceneNone;
    uint8_t NextScene = 0;
    int SubScene = 0;
    int SceneTime = 0;       // ms in the current scene
    uint32_t LastTick = 0;   // tick of the last SceneTime update
    int IdleFrames = 0;
    bool FadeActive = false;
    int FadeLevel = 0;       // 0..256 while the wipe runs
    std::string ErrorText;
    int ErrorTextAge = 0;    // frames since ErrorText was last cleared
    CpuTimer CpuFrame, CpuEngineMove, CpuEngineDraw;

    // Scene data kept by the form.
    int ScrollCounter = 0;   // story, help and credits
    int FrameStyle = 0;      // 1 selects the border "frame_1", else "frame_0"
    int LogoCounter = 0;     // frames the maker's logo has been drawn
    std::string DebugText;   // the debug overlay's last level lookup
    std::string TypedBuffer;
    std::array<TLogoSpark, 101> LogoSparks{};
    std::unique_ptr<Surface> PreGradFill0, PreGradFill1, PreGradFill2;
    TSettings Settings;  // the high-score table and the plug-in mark of "zog.ini"
    std::unique_ptr<GameAudio> Audio;  // sound effects and music, on the platform's devices

    // Game data, created in FormCreate and freed in FormDestroy.
    TGamePack GamePack;
    MapLibrary MapLib;                 // levels, tile set, sprite set, object library
    LevelSpriteLists LevelSprites;     // per level: the map objects and whether each exists
    std::unique_ptr<TResLists> Res;    // ImageList1..6 and WaveList of "zog.pak"
    std::unique_ptr<TDXProgressbar> ProgressDemo;
    // The six bitmap fonts by DuzFontIndex 1..6 (position 0 is font 1); filled at step 14.
    std::unique_ptr<TDuzFontTable> Fonts;
    std::unique_ptr<TPictureCollectionItem> EndingPicture;  // "zog.bmp", while the ending runs
    // The pictures looked up once at start-up (null when the pack lacks them).
    const TPictureCollectionItem* ImgVODodazi = nullptr;
    const TPictureCollectionItem* ImgLogoLogo = nullptr;
    const TPictureCollectionItem* ImgLogoLightBar = nullptr;
    const TPictureCollectionItem* ImgLogoSpark = nullptr;
    const TPictureCollectionItem* ImgSnowFlake = nullptr;
    const TPictureCollectionItem* ImgGlitter = nullptr;
    // An image of ImageList n by name; null (and the message logged) when missing.
    const TPictureCollectionItem* Image(int list, std::string_view name);
    // The level being played (scene 4).
    int FNextLevel = 0;      // the level to enter when this one ends
    int FireworkCount = 0;   // frames of the end-of-level fireworks
    bool InputEnabled = true;  // the hero reads the player; false only in "ani01"
    bool ScrollLock = false;   // the camera scrolls by itself; true only in "3-1-4"
    std::unique_ptr<TSpriteEngine> SpriteEngine;  // every sprite of the level
    TLevelSkinSet LevelSkins;                     // the looks rolled at each level start
    TSky* Sky = nullptr;                          // the level's sky and tile background,
    TBackGround1* BackGround = nullptr;           //   owned by the engine; null outside a level
    std::unique_ptr<TLevelHost> Host;             // how the level's sprites reach the form

    // The level record being played (null when the library has no such level).
    TMap* CurrentLevel() const;
    // Default successor of the current level (logged when missing: index 0).
    int DefaultSuccessor();
    // The index of the named level; empty name: the default successor; -1 when missing.
    int LevelIndexByNameFlow(const std::string& name);
    // The hero left through an exit: the next level, by name or the default successor.
    void LevelExit(const std::string& targetLevel);
    // The hero of the level being played, or null.
    TTavioSprite* Hero() const;

private:
    void PrepareGradients();
    void InitLogoSparks();
    void DXDrawInitializing();
    void DXDrawInitialize();
    void DXDrawFinalize();
    void DrawOverlays();
    void DrawGreetingBox();
    void RunScene();
    void StartScene(int n);
    void EndScene(int n);
    void WaitForNextSecond();
    void FadeToBlack();
    void PauseClick();
    void SavePreRenderedBitmaps();
    void LevelJumpByNumber();
    void OnlineHelp();
    void SavePack();
    void KeyboardHelpClick();
    void AdjustProgressDemo(int delta);
    void AboutClick();

    // The scenes' frame routines.
    void SceneTitleFrame();
    void SceneStoryFrame();
    void SceneHelpFrame();
    void SceneMainFrame();
    void SceneGameOverFrame();
    void SceneHighScoreFrame();
    void SceneInputFrame();
    void SceneWaterFrame();
    void SceneLetterFrame();
    void SceneQuizFrame();
    void SceneEndFrame();
    void StartSceneMain();
    void EndSceneMain();
    void BringMapObjectsToLife();
    void CreateMapObject(LevelSprite& entry);
    void PlaceMapObject(TSprite& sprite, int id, double x, double y);
    void Camera();
    void LevelEndCheck();
    void TimeBonusStep();
    void FireworksStep();
    void ClearSprites();
    // In-level drawing.
    void DrawBackGround();
    void DrawFog();
    void Snow();
    void Rain();
    void FastSnow();
    void DrawWaterStrip();
    void DrawHUD();
    void DrawSpriteCounts();
    void DrawDebugInfo();
    void DrawHeroCollision();
    bool SkyIsBlue() const;
    void HeroCheat(const std::string& item);
    void SetWeatherAlpha(TSprite& sprite, int alpha);
    TSprite* CreateWeatherSprite(std::string_view className);
    void SceneInputKey(const KeyEvent& key);
    void StartSceneWater();
    void WaterAnimation();
    void StartSceneEnd();
    void SceneQuizKey(const KeyEvent& key);

    void DrawMenuBackground();
    void ScrollingTextFrame(std::span<const TSceneTextLine> lines, int wrapAfter, uint8_t next);
    void DrawPicture(std::string_view name, int x, int y);
    void DrawSceneText(int x, int y, std::string_view text, TColor colour, int size);
    // The bitmap form when "Beautiful Font" is checked and the fonts are there, else the
    // canvas form.
    void DrawText(const TBitmapTextForm& bitmap, const TCanvasTextForm& canvas);
    // Draws text in bitmap font n; false when the font table is not filled.
    bool BitmapTextOut(int font, int x, int y, std::string_view text);
    int TitleLogoAlpha() const;
    void MoveAndDrawSparks();
    void DrawHighScoreTable(int pointSize, int top);
    void DrawPausedScreenBackground();
    void DrawBorder();
    void DrawBlinkingPrompt();
    void CopySurface(const Surface& source);

public:
    // Plays a wave of the resource pack by name (no-op while "Sound" is unchecked).
    void PlayWave(const std::string& name);
    // Plays a music file of the working directory.
    void PlayMusic(const std::string& file, bool loop);

private:

    // Fast snow: a fixed pool, x and y in pixels, speeds in pixels per frame.
    struct SnowParticle {
        double x = 0, y = 0, vx = 0, vy = 0;
        int life = 0;  // frames; 0 = free
    };
    std::array<SnowParticle, 200> snow_{};
    int waterPhase_ = 0;
    // The underwater passage: wave base line, phases (bytes, wrapping) and bubbles.
    struct WaterBubble {
        int x = 0, y = 0;  // pixels
        int speed = 1;     // 1..3
    };
    struct WaterState {
        int y0 = 0;
        uint8_t p1 = 0, p2 = 0, p3 = 0;
        std::array<WaterBubble, 65> bubbles{};
    } water_;
    bool closeRequested_ = false;
    void LoadWaves();
    int levelCountOverride_ = -1;
    bool startedUp_ = false;
    std::vector<std::vector<uint8_t>> waveImages_;  // RIFF images of WaveList, by index
    // Pictures found by (list, name); null for a name the pack lacks. Valid while Res is.
    std::map<std::pair<int, std::string>, const TPictureCollectionItem*> images_;
    std::vector<std::string> levelNames_;  // UTF-8 names of the library's levels, by index
};

// The form of this run (set while one exists); level objects and menus reach it here.
TMainForm* MainForm();
