// One run of the game: brings the main form up, runs the message loop that fires the
// frame timer, routes events, applies a script or records a replay, writes the
// screenshots, trace and state the options ask for, and takes the form down.
#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/record/HashCheck.h"
#include "app/record/InputScript.h"
#include "app/MainForm.h"
#include "app/RunPlatform.h"
#include "media/util/AtomicFile.h"
#include "media/platform/Platform.h"
#include "media/draw/Surface.h"

class Application final : public EventSink {
public:
    // Fails (Ready() false, Problem() says why) when a script or answers file is bad.
    Application(Platform& machine, const CommandLine& options);
    ~Application() override;

    bool Ready() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

    // Runs until the window closes, the frame count is reached or SIGTERM / SIGINT
    // arrives (then it closes as the close box does); returns the exit code: 2 when the
    // run was refused before its first frame, 1 when an output could not be written, a
    // script's menu item could not be clicked or --verify found a frame that differs.
    int Run();
    // With --verify: the first difference found, or empty while every frame matched.
    const std::string& VerifyFailure() const { return verifyFailure_; }

    // One pass of the message loop; returns false once the run is over. Tests drive
    // the run with this.
    bool Step();
    // Start-up, done by Run() or by the first Step().
    void Start();
    void Finish();

    TMainForm& Form() { return *form_; }
    Surface& GetSurface() { return surface_; }
    RunPlatform& GetPlatform() { return platform_; }
    long FramesRun() const { return frame_; }

    // EventSink: what the machine reports between frames.
    void OnKeyDown(const KeyEvent& key) override;
    void OnKeyPress(char32_t character) override;
    void OnMenuClick(const std::string& itemName) override;
    void OnSystemMenu() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnCloseRequest() override;
    void OnPadButton(PadInput input) override;
    void OnNotice(const std::string& text) override;

private:
    void RunFrame();
    void ApplyScript();
    void AfterFrame();
    // Whether each frame's clock reading goes into the recording: only when the frames
    // are timed by the machine's real clock (a script's virtual clock repeats by itself).
    bool RecordsTicks() const { return !ScriptDriven() && !platform_.Headless(); }
    bool LoadAnswers(const std::string& path);
    // The level and the script's menu items against the loaded game; false (Problem()
    // says why) when they do not fit.
    bool CheckStart();
    // One line on standard error and in the log; the run ends with a non-zero status.
    void RunFailed(const std::string& why);
    std::string ScriptPath() const;
    std::string ShotPath(long frame) const;

    CommandLine options_;
    std::string problem_;
    std::unique_ptr<ScriptPlayer> script_;
    RunPlatform platform_;
    Surface surface_;
    std::unique_ptr<TMainForm> form_;
    std::unique_ptr<ReplayRecorder> recorder_;
    std::unique_ptr<AtomicFile> trace_;  // saved whole when the run ends
    std::unique_ptr<HashCheck> check_;  // with --verify
    std::string verifyFailure_;
    long frame_ = 0;      // frames run so far; the next frame's number
    uint64_t lastHash_ = 0;  // the state hash of the last frame hashed
    long frameLimit_ = -1;
    bool started_ = false;
    bool finished_ = false;
    bool failed_ = false;      // an output or a script step failed: the exit status says so
    bool startupStopped_ = false;  // FormCreate stopped early: the run goes on, the status says so
    std::string levelSource_;  // where the start level came from, when a replay's header
    // Events from the machine are ignored while a script drives the run.
    bool ScriptDriven() const { return script_ != nullptr; }
};

// What a program's main does once it has its platform: the game run with these options; a
// refused start-up is logged and printed (exit code 2), and an exception that escapes the
// game is named on stderr (exit code 1) rather than ending the program unexplained.
int RunGame(Platform& machine, const CommandLine& options);
