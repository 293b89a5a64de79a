// The platform without a machine: no window, no audio device, a virtual clock,
// input states set by the application from a script, boxes answered from a list.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/Clock.h"
#include "media/Dialogs.h"
#include "media/InputStates.h"
#include "media/Platform.h"
#include "media/Window.h"

// Window state without a window.
class HeadlessWindow final : public Window {
public:
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    std::string Caption() const override { return caption_; }
    void SetCursorVisible(bool visible) override { cursor_ = visible; }
    bool CursorVisible() const override { return cursor_; }
    void SetFullScreen(bool on) override { fullScreen_ = on; }
    bool FullScreen() const override { return fullScreen_; }
    void SetMenu(MenuModel* menu) override { menu_ = menu; }
    void SetMenuVisible(bool visible) override { menuVisible_ = visible; }
    bool MenuVisible() const override { return menuVisible_; }
    void Present(const Surface&) override { ++presented_; }
    long Presented() const { return presented_; }

private:
    std::string caption_;
    bool cursor_ = true;
    bool fullScreen_ = false;
    bool menuVisible_ = true;
    MenuModel* menu_ = nullptr;
    long presented_ = 0;
};

// Input states as the script holds them.
class ScriptedInput final : public InputDevice {
public:
    InputSet Poll() override { return held_; }
    void SetHeld(InputSet held) { held_ = held; }
    InputSet Held() const { return held_; }

private:
    InputSet held_ = 0;
};

// Boxes answered from a queue of answers ("yes", "no", "ok" or a text for the input
// box); an unanswered box takes its default. Every box's text is kept.
class ScriptedDialogs final : public Dialogs {
public:
    // The answer that cancels an input box.
    static constexpr const char* kCancel = "<cancel>";

    void MessageBox(const std::string& text, const std::string& caption) override;
    bool Confirm(const std::string& text, const std::string& caption) override;
    std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                        const std::string& initial) override;

    void PushAnswer(std::string answer) { answers_.push_back(std::move(answer)); }
    const std::vector<std::string>& Boxes() const { return boxes_; }

private:
    std::optional<std::string> NextAnswer();
    std::deque<std::string> answers_;
    std::vector<std::string> boxes_;
};

class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(TextRasterizer& text) : text_(text) {}

    Window& GetWindow() override { return window_; }
    Clock& GetClock() override { return clock_; }
    InputDevice& GetInput() override { return input_; }
    Dialogs& GetDialogs() override { return dialogs_; }
    TextRasterizer& GetText() override { return text_; }
    void PumpEvents(EventSink&) override {}
    void Idle() override {}
    void OpenUrl(const std::string& url) override { openedUrls_.push_back(url); }
    bool Headless() const override { return true; }

    VirtualClock& Virtual() { return clock_; }
    ScriptedInput& Scripted() { return input_; }
    ScriptedDialogs& Boxes() { return dialogs_; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

private:
    TextRasterizer& text_;
    HeadlessWindow window_;
    VirtualClock clock_;
    ScriptedInput input_;
    ScriptedDialogs dialogs_;
    std::vector<std::string> openedUrls_;
};
