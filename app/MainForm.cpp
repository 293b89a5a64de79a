// The main form: start-up, shutdown, the frame, overlays and full screen.
#include "app/MainForm.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "app/GradientFill.h"
#include "app/MainMenu.h"
#include "app/SceneTexts.h"
#include "companion/Companion.h"
#include "data/LevelTraits.h"
#include "media/formats/BmpWriter.h"
#include "media/platform/Clock.h"
#include "media/platform/Dialogs.h"
#include "media/platform/Platform.h"
#include "media/util/Random.h"
#include "media/platform/Window.h"
#include "app/level/LevelSession.h"
#include "app/scenes/CardScene.h"
#include "app/scenes/EndingScene.h"
#include "app/scenes/HighScoreScene.h"
#include "app/scenes/LetterScene.h"
#include "app/scenes/NameEntryScene.h"
#include "app/scenes/QuizScene.h"
#include "app/scenes/ScrollingTextScene.h"
#include "app/scenes/TitleScene.h"
#include "app/scenes/WaterScene.h"
#include "sprites/GameHost.h"
#include "sprites/engine/SpriteEngine.h"
#include "data/Abort.h"
#include "data/GbkText.h"
#include "data/ProfileFile.h"
#include "data/SplashProgress.h"

TMainForm::TMainForm(Platform& p, Surface& s)
    : platform(p),
      surface(s),
      Input(&p.GetInput()),
      Audio(std::make_unique<GameAudio>(p.GetSound(), p.GetMusic(), Options.Sound)),
      SpriteEngine(std::make_unique<TSpriteEngine>()),
      draw_(s, Options, Res),
      scenes_({&p.GetClock(), &Input, &s, [this] { draw_.DrawBorder(); },
               [this](const std::string& wave) { PlayWave(wave); }}),
      context_{draw_,
               scenes_,
               Game,
               Settings,
               Input,
               *Audio,
               *SpriteEngine,
               TypedBuffer,
               [this] { FadeToBlack(); },
               [this](int index) { return ShownLevelName(index); },
               [this] { level_->ClearSprites(); }} {
    BuildMainMenu(Menu, &Options);
    DeclareSavedOptions(Settings);
    DXTimer.SetInterval(20);
    DXTimer.SetEnabled(false);  // DXDraw's initialisation starts it
    platform.GetWindow().SetMenu(&Menu);
    MakeScenes();
    SetGameHost(level_);
    // The keys and gamepads are read through the player's bindings; the game's menu
    // shortcuts stay the menu's.
    platform.GetInput().UseBindings(&Settings.Bindings);
    Controls = std::make_unique<TControlsScreen>(Settings.Bindings,
                                                 [this](Key k) { return Menu.FindShortcut(k) != nullptr; });
}

void TMainForm::MakeScenes() {
    TSceneContext& c = context_;
    auto title = std::make_unique<TTitleScene>(c);
    title_ = title.get();
    auto level = std::make_unique<TLevelSession>(TLevelContext{
        c, Options, MapLib, LevelSprites, platform.GetClock(), platform.GetDialogs(), kApplicationTitle,
        [this](const std::string& text) { Report(text); },
        [this](const std::string& text) { ErrorText = text; },
        [this] { return LevelCount(); },
        [this] { NewGame(); },
        [this] {
            if (Options.FullScreen) OptionFullScreenClick();
            RequestClose();
        }});
    level_ = level.get();
    scenes_.Add(SceneTitle, std::move(title));
    scenes_.Add(SceneStory, std::make_unique<TScrollingTextScene>(c, SceneStory, StoryText(), 2960, SceneTitle));
    scenes_.Add(SceneHelp, std::make_unique<TScrollingTextScene>(c, SceneHelp, helpLines_.Lines(), 800, SceneStory));
    scenes_.Add(SceneMain, std::move(level));
    scenes_.Add(SceneGameOver, std::make_unique<TCardScene>(c));
    scenes_.Add(SceneHighScore, std::make_unique<THighScoreScene>(c));
    scenes_.Add(SceneInput, std::make_unique<TNameEntryScene>(c));
    scenes_.Add(SceneWater, std::make_unique<TWaterScene>(c));
    scenes_.Add(SceneLetter, std::make_unique<TLetterScene>(c));
    scenes_.Add(SceneQuiz, std::make_unique<TQuizScene>(c));
    scenes_.Add(SceneEnd, std::make_unique<TEndingScene>(c));
}

TMainForm::~TMainForm() {
    // The level's sprites go before the host they may ask on their way out.
    SpriteEngine.reset();
    if (GameHost() == level_) SetGameHost(nullptr);
}

void TMainForm::Report(const std::string& text) {
    companion::ErrorLog(text);
    ErrorText = text;
}

// ---------------------------------------------------------------------------------
// Start-up and shutdown

void TMainForm::FormCreate() {
    Dialogs& dialogs = platform.GetDialogs();

    // The window's popup menu carries "VO Dodazi" (the platform reports its click as
    // the system-menu event); the window cannot be resized or maximised.

    // Game data: the installation check, the player record, the map library's
    // containers.
    GamePack.CheckGameFilesAndWarn(dialogs);
    Game.player.name = "---";
    Game.player.life = 3;
    Game.player.level = 0;
    Game.player.score = 0;
    if (settingsText_) {
        LoadSettings(Settings, ProfileFile(SettingsPath(), *settingsText_), dialogs);
        Settings.ReadOnly = true;
    } else {
        LoadSettings(Settings, SettingsPath(), dialogs);
    }
    helpLines_.Update(Settings.Bindings);
    Game.ShowLetter = true;
    CreateMapLib(MapLib, dialogs);

    // A developer's checkout has "zog.dpr" beside the game: the Debug menu opens.
    if (std::filesystem::exists("zog.dpr")) Options.DebugMenu.SetEnabled(true);

    // The marks the settings file keeps (the plug-in levels).
    for (const TMenuRow& row : MainMenuRows())
        if (row.savedKey) Menu.SetChecked(row.name, Settings.Option(row.savedKey));

    // The map library, with its progress window.
    try {
        TSplashProgress splash;
        ReadMap(MapLib, dialogs, splash);
    } catch (...) {
        companion::ErrorLog("ReadMap 调用失败");
        return;
    }

    // The names as the HUD and the cards show them, converted once.
    for (int i = 0; MapLib.MapLib && i < MapLib.MapLib->Count(); ++i)
        levelNames_.push_back(GbkToUtf8(MapLib.MapLib->Map(i)->LevelName));

    // Every level's list of map objects.
    try {
        LevelSprites = getMapSpriteList(*MapLib.MapLib);
    } catch (...) {
        companion::ErrorLog("getMapSpriteList 调用失败");
        return;
    }

    // The resource pack; without it the game cannot draw and start-up ends here.
    Res = CreateResLists();
    try {
        LoadResPack(*Res, dialogs);
    } catch (const EAbort&) {
        return;
    }
    LoadWaves();

    // The palette: the colour table the first image list builds.
    ApplyColorTable(*Res, surface);

    // Pre-rendered gradients, the named images and the title's sparks.
    draw_.PrepareGradients();
    draw_.FindNamedPictures();
    title_->InitLogoSparks();

    // Initialise the surface; this starts the frame timer.
    DXDrawInitializing();
    DXDrawInitialize();

    // A new game requests the title scene, which the first frame enters.
    NewGame();

    // The bitmap fonts.
    try {
        draw_.SetFonts(std::make_unique<TDuzFontTable>(LoadFontTable(kFontFileName)));
    } catch (const std::exception& e) {
        companion::Warning(e.what());
        companion::ErrorLog("位图字体初始化失败");
        return;
    } catch (...) {
        companion::ErrorLog("位图字体初始化失败");
        return;
    }

    // Start on a whole second of the tick count.
    WaitForNextSecond();

    // The progress bar of the Debug menu's demonstration.
    ProgressDemo = std::make_unique<TDXProgressbar>();
    startedUp_ = true;
}

void TMainForm::FormDestroy() {
    // Settings and high scores are saved first, then everything is freed.
    SaveSettings(Settings, SettingsPath(), platform.GetDialogs());
    level_->ClearSprites();  // level sprites hold pictures of the lists freed below
    FreeMapLib(MapLib);
    levelNames_.clear();
    LevelSprites.clear();
    Audio->SetWaveLookup({});
    waveImages_.clear();
    draw_.Clear();
    if (Res) FreeResLists(Res);
    DXDrawFinalize();
    ProgressDemo.reset();
}

void TMainForm::LoadWaves() {
    // The mixer plays RIFF images; they are made once and live as long as the list.
    const TDXWaveList& list = Res->WaveList;
    waveImages_.assign(static_cast<size_t>(list.Count()), {});
    for (int i = 0; i < list.Count(); ++i) waveImages_[static_cast<size_t>(i)] = list[i].Wave.WriteRiff();
    Audio->SetWaveLookup([this](std::string_view name) -> std::optional<WaveEntry> {
        if (!Res) return std::nullopt;
        int i = Res->WaveList.IndexOf(name);
        if (i < 0 || static_cast<size_t>(i) >= waveImages_.size()) return std::nullopt;
        const TWaveCollectionItem& item = Res->WaveList[i];
        return WaveEntry{item.Name, waveImages_[static_cast<size_t>(i)], item.Looped, item.MaxPlayingCount};
    });
}

void TMainForm::FormClose() { companion::FreeAboutBox(); }

void TMainForm::WaitForNextSecond() {
    Clock& clock = platform.GetClock();
    uint32_t s = clock.Ticks() / 1000;
    while (clock.Ticks() / 1000 < s + 1) companion::Sleep(1);
}

void TMainForm::DXDrawInitializing() {
    Window& w = platform.GetWindow();
    bool full = Options.FullScreen.Checked();
    w.SetFullScreen(full);
    w.SetCursorVisible(!full && !Options.HideCursor);
}

void TMainForm::DXDrawInitialize() {
    surface.SetCanDraw(true);
    SpriteEngine->SetSurface(&surface);
    DXTimer.SetEnabled(true);
}

void TMainForm::DXDrawFinalize() {
    surface.SetCanDraw(false);
    SpriteEngine->SetSurface(nullptr);
    DXTimer.SetEnabled(false);
}

void TMainForm::OptionFullScreenClick() {
    TOption& full = Options.FullScreen;
    full.SetChecked(!full.Checked());
    if (full.Checked()) {
        if (Options.FullScreenHint &&
            !platform.GetDialogs().Confirm(
                "本程序特为小窗口模式而设计在全屏方式下画面效果不理想且未经测试，是否一定要采用全屏方式",
                kApplicationTitle)) {
            full.SetChecked(false);
            return;
        }
        DXDrawFinalize();
    } else {
        DXDrawFinalize();
    }
    // The window keeps its own place and size while full screen and returns to them.
    DXDrawInitializing();
    DXDrawInitialize();
}

// ---------------------------------------------------------------------------------
// The frame

void TMainForm::DXTimerTimer() {
    Clock& clock = platform.GetClock();
    bool cpu = Options.Cpu.Checked();
    // Time the whole frame.
    if (cpu) CpuFrame.Start(clock.Ticks());
    // Nothing runs while the surface cannot be drawn on.
    if (!surface.CanDraw()) return;
    // The controls screen holds the game.
    if (Controls->IsOpen()) {
        Controls->Draw(surface);
        platform.GetWindow().Present(surface);
        return;
    }
    // The slow frame counter and the idle count.
    Game.FrameCounter = Game.FrameCounter >= 100 ? 0 : Game.FrameCounter + 1;
    ++scenes_.IdleFrames;
    // Keyboard and joystick into the input states (a gamepad's Start confirms outside a level).
    Settings.Bindings.startConfirms = scenes_.Scene != SceneMain;
    Input.Update();
    // The current scene's frame, the attract rotation, the requested change.
    scenes_.Frame();
    // Overlays, unless paused; a paused level carries a small sign instead (the window's
    // caption says so too, but a still picture alone looks like a game that hangs).
    if (!Paused())
        DrawOverlays();
    else if (scenes_.Scene == SceneMain && !keyHelpShown_)
        DrawPauseSign();
    // Show the frame.
    platform.GetWindow().Present(surface);
    // The frame's CPU time.
    if (cpu) CpuFrame.Stop(clock.Ticks());
}

void TMainForm::DrawOverlays() {
    Canvas& c = surface.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Color = clWhite;
    c.Font.Bold = true;
    c.Font.Size = 8;
    c.Font.Outline = true;  // over whatever the scene drew
    if (Options.ShowFPS) c.TextOut(0, 40, "FPS: " + std::to_string(DXTimer.FrameRate()));
    if (Options.Cpu) {
        c.TextOut(0, 80, "Cpu: " + std::to_string(CpuFrame.average) + " ms");
        c.TextOut(0, 120, "CpuEngineMove: " + std::to_string(level_->CpuEngineMove.average) + " ms");
        c.TextOut(0, 160, "CpuEngineDraw: " + std::to_string(level_->CpuEngineDraw.average) + " ms");
    }
    c.Font.Size = 10;
    c.TextOut(0, 60, ErrorText);
    if (++ErrorTextAge > 240) {
        ErrorTextAge = 0;
        ErrorText.clear();
    }
    c.Font.Outline = false;
    surface.ReleaseCanvas();

    // After the canvas: the water strip and the maker's logo over a level, the greeting
    // box and the progress-bar demonstration.
    if (Options.DrawWater) level_->DrawWaterStrip(waterPhase_);
    if (const TPictureCollectionItem* logo = draw_.ImgVODodazi; Options.ShowLogo && scenes_.Scene == SceneMain && logo) {
        // In the bottom left corner, 4 pixels in, at half the pulse: the top rows belong to
        // the HUD's values, and the screen scrolls with the hero running right, so the left
        // corner shows ground already passed while the right one shows the pits and lava
        // ahead. Half strength keeps what lies under it readable.
        const int w = logo->Width(), h = logo->Height();
        logo->DrawAdd(surface, Bounds(4, 240 - 4 - h, w, h), 0, TDrawKit::LogoAlpha(LogoCounter) / 2);
        ++LogoCounter;
    }
    if (Options.GreetingBox) DrawGreetingBox();
    if (Options.ProgressbarDemo && ProgressDemo) ProgressDemo->Draw(surface);
}

void TMainForm::DrawPauseSign() {
    // A framed plate in the middle of the screen; the paused frame draws nothing else, so
    // it stays on the last picture of the level until play goes on.
    constexpr TRect plate{128, 108, 192, 132};
    surface.FillRect(plate, surface.ColorMatch(clWhite));
    surface.FillRect({plate.Left + 1, plate.Top + 1, plate.Right - 1, plate.Bottom - 1}, surface.ColorMatch(RGB(0, 0, 96)));
    Canvas& c = surface.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Color = clWhite;
    c.Font.Bold = true;
    c.Font.Size = 10;
    c.Font.Outline = false;
    const int w = c.TextWidth("Pause"), h = c.TextHeight("Pause");
    c.TextOut((plate.Left + plate.Right - w) / 2, (plate.Top + plate.Bottom - h) / 2, "Pause");
    surface.ReleaseCanvas();
}

void TMainForm::DrawGreetingBox() {
    bool beautiful = Options.BeautifulFont.Checked();
    surface.FillRect({70, 70, 250, 170}, surface.ColorMatch(RGB(0, 255, 255)));
    surface.FillRect({72, 72, 248, 168}, surface.ColorMatch(beautiful ? RGB(0, 0, 0) : RGB(255, 0, 255)));
    draw_.DrawText({1, 82, 82, "Wellcome to Tavio World."}, {82, 82, "Wellcome to Tavio World.", clWhite, 8});
}

void TMainForm::DXTimerActivate() {
    platform.GetWindow().SetCaption(kApplicationTitle);
    scenes_.IdleFrames = 0;
}

void TMainForm::DXTimerDeactivate() {
    platform.GetWindow().SetCaption(std::string(kApplicationTitle) + " [暂停]");
    scenes_.IdleFrames = 0;
}

// ---------------------------------------------------------------------------------
// A new game and the way out of name entry and the cards

void TMainForm::NewGame() {
    scenes_.Request(SceneTitle);
    Game.ShowLetter = true;
    Game.player.life = 3;
    Game.player.level = 0;
    Game.player.score = 0;
    Game.player.coin = 0;
    Game.player.time = 6000;
    Game.QuizRight = 0;
    Game.QuizWrong = 0;
    Game.QuizID = 1;
}

void TMainForm::FadeToBlack() {
    // A 16-bit display cannot animate its palette: the fade is a plain 600 ms wait.
    companion::Sleep(600);
    for (int i = 0; i < 5; ++i) {
        surface.Fill(0);
        platform.GetWindow().Present(surface);
    }
}

// ---------------------------------------------------------------------------------
// Services of other modules, reached through the form

int TMainForm::LevelCount() const {
    if (levelCountOverride_ >= 0) return levelCountOverride_;
    return MapLib.MapLib ? MapLib.MapLib->Count() : 0;
}

std::string TMainForm::LevelName(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= levelNames_.size()) return {};
    return levelNames_[static_cast<size_t>(index)];
}

std::string TMainForm::ShownLevelName(int index) const {
    // The rules go by the map's names; a caption is only what is shown.
    std::string name = LevelName(index);
    const char* shown = LevelTraitsNamed(name).Shown;
    return shown != nullptr ? shown : name;
}

void TMainForm::PlayWave(const std::string& name) { Audio->PlaySound(name); }

void TMainForm::PlayMusic(const std::string& file, bool loop) { Audio->PlayMusic(file, loop); }

void TMainForm::AdjustProgressDemo(int delta) {
    if (!ProgressDemo) return;
    int p = ProgressDemo->Position + delta;
    ProgressDemo->Position = static_cast<uint8_t>(std::clamp(p, 0, 100));
}
