// The main form: start-up, shutdown, the frame, overlays and full screen.
#include "app/MainForm.h"

#include <cmath>
#include <filesystem>
#include <numbers>

#include "app/GradientFill.h"
#include "app/MainMenu.h"
#include "app/Player.h"
#include "companion/Companion.h"
#include "media/BmpWriter.h"
#include "media/Clock.h"
#include "media/Dialogs.h"
#include "media/Platform.h"
#include "media/Random.h"
#include "media/Window.h"

int FrameCounter = 0;

namespace {

TMainForm* g_form = nullptr;

// cos(2 pi k / 256) for the maker's logo pulse.
const std::array<double, 256>& CosTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int k = 0; k < 256; ++k) t[k] = std::cos(2.0 * std::numbers::pi * k / 256.0);
        return t;
    }();
    return table;
}

}  // namespace

TMainForm* MainForm() { return g_form; }

TMainForm::TMainForm(Platform& p, Surface& s) : platform(p), surface(s), Input(&p.GetInput()) {
    g_form = this;
    BuildMainMenu(Menu);
    DXTimer.SetInterval(20);
    DXTimer.SetEnabled(false);  // DXDraw's initialisation starts it
    platform.GetWindow().SetMenu(&Menu);
}

TMainForm::~TMainForm() {
    if (g_form == this) g_form = nullptr;
}

int TMainForm::LogoAlpha(int n) {
    return static_cast<int>(std::lround(CosTable()[(n + 128) & 255] * 126.0 + 127.0));
}

void TMainForm::Report(const std::string& text) {
    companion::ErrorLog(text);
    ErrorText = text;
}

// ---------------------------------------------------------------------------------
// Start-up and shutdown

void TMainForm::FormCreate() {
    // 1. The window's popup menu carries "VO Dodazi" (the platform reports its click as
    //    the system-menu event); the window cannot be resized or maximised.

    // 2. Game data: the player record, settings, the map library's containers.
    player.name = "---";
    player.life = 3;
    player.level = 0;
    player.score = 0;

    // 3. A developer's checkout has "zog.dpr" beside the game: the Debug menu opens.
    if (std::filesystem::exists("zog.dpr")) Menu.SetEnabled("MenuDebug", true);

    // 4..8: skin set, plugin mark, map library, level object lists and resource pack
    //       join here with their modules.

    // 9. The debug overlay's text starts as a single blank.
    DebugText = " ";

    // 10. The palette: the colour table of the first image list, once it is loaded.

    // 11. Pre-rendered gradients, the named images and the title's sparks.
    PrepareGradients();
    InitLogoSparks();

    // 12. Initialise the surface; this starts the frame timer.
    DXDrawInitializing();
    DXDrawInitialize();

    // 13. A new game requests the title scene, which the first frame enters.
    NewGame();

    // 14. The bitmap font table joins here with the fonts.

    // 15. Start on a whole second of the tick count.
    WaitForNextSecond();
}

void TMainForm::FormDestroy() {
    // Settings and high scores are saved first, then everything is freed.
    DXDrawFinalize();
    PreGradFill0.reset();
    PreGradFill1.reset();
    PreGradFill2.reset();
}

void TMainForm::FormClose() { companion::FreeAboutBox(); }

void TMainForm::PrepareGradients() {
    PreGradFill0 = std::make_unique<Surface>(320, 240);
    PreGradFill0->FillRect({0, 0, 320, 40}, PreGradFill0->ColorMatch(RGB(0, 192, 255)));
    GradientFill(*PreGradFill0, {0, 40, 320, 240}, RGB(0, 192, 255), RGB(0, 0, 255), GradientDirection::TopToBottom);
    PreGradFill1 = std::make_unique<Surface>(320, 240);
    GradientFill(*PreGradFill1, {0, 0, 320, 240}, RGB(255, 255, 255), RGB(0, 0, 255),
                 GradientDirection::TopToBottom);
    PreGradFill2 = std::make_unique<Surface>(320, 240);
    GradientFill(*PreGradFill2, {0, 0, 320, 240}, RGB(0, 0, 255), RGB(0, 0, 0), GradientDirection::LeftToRight);
}

void TMainForm::InitLogoSparks() {
    GameRandom& r = Rng();
    for (TLogoSpark& s : LogoSparks) {
        s.x = r.Random(310);
        s.y = 70 + r.Random(40);
        s.vx = (r.Random(21) - 10) / 5.0;
        s.vy = (r.Random(21) - 10) / 5.0;
        s.alpha = 1 + r.Random(255);
        s.alphaDecrement = 3 + r.Random(10);
    }
}

void TMainForm::WaitForNextSecond() {
    Clock& clock = platform.GetClock();
    uint32_t s = clock.Ticks() / 1000;
    while (clock.Ticks() / 1000 < s + 1) companion::Sleep(1);
}

void TMainForm::DXDrawInitializing() {
    Window& w = platform.GetWindow();
    bool full = Menu.Checked("OptionFullScreen");
    w.SetFullScreen(full);
    w.SetCursorVisible(!full && !Menu.Checked("OptionHideCursor"));
}

void TMainForm::DXDrawInitialize() {
    surfaceInitialised_ = true;
    surface.SetCanDraw(true);
    DXTimer.SetEnabled(true);
}

void TMainForm::DXDrawFinalize() {
    surfaceInitialised_ = false;
    surface.SetCanDraw(false);
    DXTimer.SetEnabled(false);
}

void TMainForm::OptionFullScreenClick() {
    MenuItem* item = Menu.Find("OptionFullScreen");
    item->checked = !item->checked;
    if (item->checked) {
        if (Menu.Checked("OptionFullScreenHint") &&
            !platform.GetDialogs().Confirm(
                "本程序特为小窗口模式而设计在全屏方式下画面效果不理想且未经测试，是否一定要采用全屏方式",
                kApplicationTitle)) {
            item->checked = false;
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
    bool cpu = Menu.Checked("Option_CPU");
    // 1. Time the whole frame.
    if (cpu) CpuFrame.Start(clock.Ticks());
    // 2. Nothing runs while the surface cannot be drawn on.
    if (!surface.CanDraw()) return;
    // 3. The slow frame counter and the idle count.
    FrameCounter = FrameCounter >= 100 ? 0 : FrameCounter + 1;
    ++IdleFrames;
    // 4. Keyboard and joystick into the input states.
    Input.Update();
    // 5. The current scene's frame.
    RunScene();
    // 6. Attract mode: the idle scenes follow each other.
    if (IdleFrames > 3600) {
        switch (Scene) {
            case SceneTitle: ChangeScene(SceneHighScore); break;
            case SceneHighScore: ChangeScene(SceneStory); break;
            case SceneStory: ChangeScene(SceneHelp); break;
            case SceneHelp: ChangeScene(SceneTitle); break;
            default: break;
        }
        IdleFrames = 0;
    }
    // 7. At most one requested scene change.
    if (NextScene != 0) {
        int n = NextScene;
        ChangeScene(n);
        NextScene = 0;
    }
    // 8. Overlays, unless paused.
    if (!Paused()) DrawOverlays();
    // 9. Show the frame.
    platform.GetWindow().Present(surface);
    // 10.
    if (cpu) CpuFrame.Stop(clock.Ticks());
}

void TMainForm::DrawOverlays() {
    Canvas& c = surface.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Color = clWhite;
    c.Font.Bold = true;
    c.Font.Size = 8;
    if (Menu.Checked("OptionShowFPS")) c.TextOut(0, 40, "FPS: " + std::to_string(DXTimer.FrameRate()));
    if (Menu.Checked("Option_CPU")) {
        c.TextOut(0, 80, "Cpu: " + std::to_string(CpuFrame.average) + " ms");
        c.TextOut(0, 120, "CpuEngineMove: " + std::to_string(CpuEngineMove.average) + " ms");
        c.TextOut(0, 160, "CpuEngineDraw: " + std::to_string(CpuEngineDraw.average) + " ms");
    }
    c.Font.Size = 10;
    c.TextOut(0, 60, ErrorText);
    if (++ErrorTextAge > 240) {
        ErrorTextAge = 0;
        ErrorText.clear();
    }
    surface.ReleaseCanvas();

    // After the canvas: the maker's logo over a level and the greeting box.
    if (Menu.Checked("OptionShowLogo") && Scene == SceneMain) {
        // The logo's picture comes from the resource pack; its pulse advances per drawing.
    }
    if (Menu.Checked("N19")) DrawGreetingBox();
}

void TMainForm::DrawGreetingBox() {
    bool beautiful = Menu.Checked("OptionBeautifulFont");
    surface.FillRect({70, 70, 250, 170}, surface.ColorMatch(RGB(0, 255, 255)));
    surface.FillRect({72, 72, 248, 168}, surface.ColorMatch(beautiful ? RGB(0, 0, 0) : RGB(255, 0, 255)));
    Canvas& c = surface.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Color = clWhite;
    c.Font.Size = 8;
    c.Font.Bold = false;
    c.TextOut(82, 82, "Wellcome to Tavio World.");
    surface.ReleaseCanvas();
}

void TMainForm::DXTimerActivate() {
    platform.GetWindow().SetCaption(Paused() ? std::string(kApplicationTitle) + "   Pause" : kApplicationTitle);
    IdleFrames = 0;
}

void TMainForm::DXTimerDeactivate() {
    platform.GetWindow().SetCaption(std::string(kApplicationTitle) + " [暂停]");
    IdleFrames = 0;
}

// ---------------------------------------------------------------------------------
// The scene machine

void TMainForm::ChangeScene(int n) {
    SubScene = 0;
    EndScene(Scene);
    Input.Clear();
    Scene = static_cast<uint8_t>(n);
    SceneTime = 0;
    LastTick = platform.GetClock().Ticks();
    StartScene(n);
}

bool TMainForm::SceneTransition(int style) {
    if (!FadeActive) {
        if (Scene == SceneMain) {
            FadeActive = true;
            FadeLevel = 0;
        } else if (Input.Has(isButton1)) {
            FadeActive = true;
            FadeLevel = 0;
        }
        if (FadeActive) PlayWave(Scene == SceneMain ? "GameOver" : "SceneMov");
    }
    if (!FadeActive) return false;
    GradientFill(surface, surface.ClipRect(), RGB(0, 0, 255), RGB(0, 0, 0), GradientDirection::LeftToRight, 0,
                 FadeLevel);
    if (style == 20) DrawBorder();
    if (FadeLevel < 255) FadeLevel += 16;
    if (FadeLevel < 255) return false;
    FadeActive = false;
    return true;
}

void TMainForm::UpdateSceneClock() {
    uint32_t now = platform.GetClock().Ticks();
    SceneTime += static_cast<int>(now - LastTick);
    LastTick = now;
}

void TMainForm::NewGame() {
    NextScene = SceneTitle;
    ShowLetter = true;
    player.life = 3;
    player.level = 0;
    player.score = 0;
    player.coin = 0;
    player.time = 6000;
    QuizRight = 0;
    QuizWrong = 0;
    QuizID = 1;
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

std::string TMainForm::LevelName(int index) const { return std::to_string(index); }

void TMainForm::PlayWave(const std::string& name) {}

void TMainForm::PlayMusic(const std::string& file, bool loop) {}

void TMainForm::AdjustProgressDemo(int delta) {}
