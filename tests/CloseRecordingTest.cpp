// A recording made in a window replays however the window was closed: the close box,
// Alt+F4, the Exit item, SIGTERM or SIGINT. Events that arrive for a frame that never
// runs are left out, so the recording keeps frame order and verifies headless.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>
#include <sstream>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/record/InputScript.h"
#include "media/headless/HeadlessPlatform.h"
#include "media/sdl/TtfTextRasterizer.h"
#include "support/FileText.h"
#include "support/GameDir.h"
#include "support/Zog.h"
#include "support/BuildPaths.h"

namespace fs = std::filesystem;

namespace {


// A machine a player drives: its clock runs while the game waits for the next frame (a
// millisecond each idle pass), and events arrive between frames as the test plays them.
class PlayerMachine final : public Platform {
public:
    using Events = std::function<void(EventSink&)>;
    PlayerMachine(TextRasterizer& text, Events events) : inner_(text), events_(std::move(events)) {}

    Window& GetWindow() override { return inner_.GetWindow(); }
    Clock& GetClock() override { return inner_.GetClock(); }
    InputDevice& GetInput() override { return inner_.GetInput(); }
    Dialogs& GetDialogs() override { return inner_.GetDialogs(); }
    TextRasterizer& GetText() override { return inner_.GetText(); }
    SoundDevice& GetSound() override { return inner_.GetSound(); }
    MusicPlayer& GetMusic() override { return inner_.GetMusic(); }
    void PumpEvents(EventSink& sink) override { events_(sink); }
    void Idle() override { inner_.Virtual().Advance(1); }
    void OpenUrl(const std::string& url) override { inner_.OpenUrl(url); }
    bool Headless() const override { return false; }
    std::unique_ptr<SplashWindow> CreateSplashWindow() override { return inner_.CreateSplashWindow(); }
    ScriptedInput& Held() { return inner_.Scripted(); }

private:
    HeadlessPlatform inner_;
    Events events_;
};

TEST(CloseRecording, EveryWayOfClosingLeavesAReplayThatVerifies) {
    GameDir dir("close");
    TtfTextRasterizer text;
    KeyEvent altF4;
    altF4.key = Key::F4;
    altF4.alt = true;
    KeyEvent f6;
    f6.key = Key::F6;
    struct Way {
        const char* name;
        std::function<void(EventSink&)> close;
    };
    const Way ways[] = {
        {"close box", [](EventSink& s) { s.OnCloseRequest(); }},
        // A window manager delivers the key, then the close request.
        {"Alt+F4", [&](EventSink& s) {
             s.OnKeyDown(altF4);
             s.OnCloseRequest();
         }},
        {"Exit item", [](EventSink& s) { s.OnMenuClick("GameExit"); }},
        {"SIGTERM", [](EventSink&) { ::raise(SIGTERM); }},
        {"SIGINT", [](EventSink&) { ::raise(SIGINT); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string replay = dir / "r.replay";
        fs::remove(replay);
        Application* app = nullptr;
        long closedAt = -1;
        PlayerMachine machine(text, [&](EventSink& sink) {
            if (!app) return;
            long frame = app->FramesRun();
            // The player walks into the level and presses a key just before closing.
            if (frame == 5) machine.Held().SetHeld(Bit(isRight));
            if (frame == 40 && closedAt < 0) {
                closedAt = frame;
                sink.OnKeyDown(f6);
                way.close(sink);
            }
        });
        CommandLine options;
        options.recordFile = replay;
        options.level = 0;
        options.scene = 4;
        Application run(machine, options);
        ASSERT_TRUE(run.Ready()) << run.Problem();
        app = &run;
        EXPECT_EQ(run.Run(), 0);
        EXPECT_EQ(closedAt, 40);
        EXPECT_GE(run.FramesRun(), 40);
        EXPECT_LE(run.FramesRun(), 41);  // a signal is seen at the start of the next pass

        std::string text = FileText(replay);
        ASSERT_EQ(text.rfind("zog-replay 2 seed=", 0), 0u) << text;
        std::string error;
        ASSERT_TRUE(ParseInputScript(text, error)) << error;
        EXPECT_NE(text.find(" tick:"), std::string::npos);
        EXPECT_NE(text.find("\n" + std::to_string(run.FramesRun() - 1) + "  # last frame\n"), std::string::npos)
            << text.substr(text.size() > 600 ? text.size() - 600 : 0);
        ASSERT_EQ(Zog("--replay '" + replay + "' --verify", dir / "v.txt"), 0) << FileText(dir / "v.txt");
        EXPECT_NE(FileText(dir / "v.txt").find("all " + std::to_string(run.FramesRun()) + " recorded frames match"),
                  std::string::npos)
            << FileText(dir / "v.txt");
    }
    // The run gave the signals back: the test process's own handling is as it was.
    struct sigaction now{};
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

// The real window on a virtual display, closed as a player or a desktop session closes
// it: signals, and where the X helper is built, the close box and Alt+F4.
TEST(CloseRecording, ARealWindowClosedEachWayWritesARecordingThatVerifies) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    GameDir dir("close-window");
    std::string preload;
    if (const char* p = std::getenv("ZOG_WINDOW_PRELOAD"); p && *p) preload = std::string(" LD_PRELOAD='") + p + "'";
    struct Way {
        const char* name;
        std::string closer;  // shell words run with the game's pid in $pid
    };
    std::vector<Way> ways = {{"SIGTERM", "kill -TERM \\$pid"}, {"SIGINT", "kill -INT \\$pid"}};
#ifdef X_CLOSE_EXE
    ways.push_back({"close box", "'" + std::string(X_CLOSE_EXE) + "' close ZOG"});
    ways.push_back({"Alt+F4", "'" + std::string(X_CLOSE_EXE) + "' alt-f4 ZOG"});
#endif
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string replay = dir / "w.replay";
        fs::remove(replay);
        // The game runs in the background; once it has drawn for a while it is closed.
        std::string cmd = "timeout 60 xvfb-run -a -s '-screen 0 1024x768x24' sh -c \"env SDL_AUDIODRIVER=dummy" +
                          preload + " '" + std::string(ZOG_EXE) + "' --record '" + replay + "' --scene 2 & pid=\\$!; sleep 6; " +
                          way.closer + "; wait \\$pid\" > '" + dir / "w.log" + "' 2>&1";
        int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << FileText(dir / "w.log");
        std::string text = FileText(replay);
        ASSERT_EQ(text.rfind("zog-replay 2 seed=", 0), 0u) << FileText(dir / "w.log");
        EXPECT_NE(text.find("  # last frame\n"), std::string::npos);
        // How far it got depends on the machine's load; that frames ran does not.
        EXPECT_NE(text.find("\n0 hash:"), std::string::npos) << "the window ran before it closed";
        EXPECT_EQ(Zog("--replay '" + replay + "' --verify", dir / "v.txt"), 0) << FileText(dir / "v.txt");
    }
}

}  // namespace
