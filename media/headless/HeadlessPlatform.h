// The platform without a machine: no window, no audio device, a virtual clock,
// input states set by the application from a script, boxes answered from a list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "media/platform/Platform.h"
#include "media/platform/Window.h"
#include "media/headless/HeadlessMusicPlayer.h"
#include "media/headless/HeadlessSoundDevice.h"
#include "media/headless/HeadlessSplashWindow.h"
#include "media/scripted/ScriptedDialogs.h"
#include "media/scripted/ScriptedInput.h"
#include "media/scripted/VirtualClock.h"

// Window state without a window.
class HeadlessWindow final : public Window {
public:
    // Each setter only stores its value so the matching getter returns it later; no window exists
    // to change.
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    std::string Caption() const override { return caption_; }
    void SetCursorVisible(bool visible) override { cursor_ = visible; }
    bool CursorVisible() const override { return cursor_; }
    void SetFullScreen(bool on) override { fullScreen_ = on; }
    bool FullScreen() const override { return fullScreen_; }
    void SetMenu(MenuModel* menu) override { menu_ = menu; }
    void SetMenuVisible(bool visible) override { menuVisible_ = visible; }
    bool MenuVisible() const override { return menuVisible_; }
    // Frames are discarded, so drawing code runs in full while nothing is shown.
    void Present(const Surface&) override {}

private:
    std::string caption_;
    // Defaults that readers see before any setter runs: cursor shown, menu shown, windowed.
    bool cursor_ = true;
    bool fullScreen_ = false;
    bool menuVisible_ = true;
    MenuModel* menu_ = nullptr;
};

class HeadlessPlatform final : public Platform {
public:
    // The text rasterizer is the one part supplied from outside and is held by reference, so it
    // must outlive the platform.
    explicit HeadlessPlatform(TextRasterizer& text) : text_(text) {}

    Window& GetWindow() override { return window_; }
    Clock& GetClock() override { return clock_; }
    InputDevice& GetInput() override { return input_; }
    Dialogs& GetDialogs() override { return dialogs_; }
    TextRasterizer& GetText() override { return text_; }
    SoundDevice& GetSound() override { return sound_; }
    MusicPlayer& GetMusic() override { return music_; }
    // Nothing is pumped: input comes from the states the application sets on ScriptedInput, not
    // from window events.
    void PumpEvents(EventSink&) override {}
    void Idle() override {}
    // URLs are recorded in call order instead of opened, and OpenedUrls returns them.
    void OpenUrl(const std::string& url) override { openedUrls_.push_back(url); }
    bool Headless() const override { return true; }
    std::unique_ptr<SplashWindow> CreateSplashWindow() override { return std::make_unique<HeadlessSplashWindow>(); }
    // These three return pointers to the same members that Virtual, Scripted and Boxes return, and
    // are never null here.
    VirtualClock* ScriptClock() override { return &clock_; }
    ScriptedInput* ScriptInput() override { return &input_; }
    ScriptedDialogs* ScriptAnswers() override { return &dialogs_; }

    VirtualClock& Virtual() { return clock_; }
    ScriptedInput& Scripted() { return input_; }
    ScriptedDialogs& Boxes() { return dialogs_; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

private:
    TextRasterizer& text_;
    HeadlessWindow window_;
    // clock_ is declared before sound_ and music_, so it is built before them and destroyed after
    // them, since both keep a reference to it. Members are built in declaration order, so moving
    // it below them breaks this.
    VirtualClock clock_;
    ScriptedInput input_;
    ScriptedDialogs dialogs_;
    // Uses the default voice count of 32; the music player uses the default seamless repeat.
    HeadlessSoundDevice sound_{clock_};
    HeadlessMusicPlayer music_{clock_};
    std::vector<std::string> openedUrls_;
};
