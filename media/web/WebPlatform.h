// The platform in a browser page: the canvas window, the page's clock, keyboard,
// gamepad and touch buttons, HTML dialogs, Web Audio sounds and SoundFont music. The page delivers its events through the queue below; the browser drives the
// frames (web/page.js calls the program's step once per animation frame), so nothing
// here blocks the browser's thread: waits and boxes hand it back until they are over.
#pragma once

#include <deque>
#include <string>
#include <variant>

#include "media/platform/Clock.h"
#include "media/platform/Platform.h"
#include "media/scripted/ScriptedDialogs.h"
#include "media/scripted/ScriptedInput.h"
#include "media/scripted/VirtualClock.h"
#include "media/web/WebDialogs.h"
#include "media/web/WebInput.h"
#include "media/web/WebMusicPlayer.h"
#include "media/web/WebSoundDevice.h"
#include "media/web/WebWindow.h"

// The page's millisecond clock (performance.now()); Sleep lets the browser run.
class WebClock final : public Clock {
public:
    uint32_t Ticks() override;
    void Sleep(uint32_t ms) override;
};

class WebPlatform final : public Platform {
public:
    // text: the canvas font the game draws with (outlives the platform). scripted: an
    // input script drives the run (the page's script option); the page is then the
    // headless machine with a canvas: the virtual clock (sounds and music timed on it as
    // well), the script's input and answers, the seed and frame count of a headless run,
    // so the run is the native headless run frame for frame.
    WebPlatform(TextRasterizer& text, bool scripted);

    Window& GetWindow() override { return window_; }
    Clock& GetClock() override { return scripted_ ? static_cast<Clock&>(virtual_) : clock_; }
    InputDevice& GetInput() override { return scripted_ ? static_cast<InputDevice&>(scriptInput_) : input_; }
    Dialogs& GetDialogs() override { return scripted_ ? static_cast<Dialogs&>(scriptAnswers_) : dialogs_; }
    TextRasterizer& GetText() override { return text_; }
    SoundDevice& GetSound() override { return sound_; }
    MusicPlayer& GetMusic() override { return music_; }
    void PumpEvents(EventSink& sink) override;
    void Idle() override {}  // the browser rests between animation frames by itself
    void OpenUrl(const std::string& url) override;
    bool Headless() const override { return scripted_; }
    std::unique_ptr<SplashWindow> CreateSplashWindow() override;
    VirtualClock* ScriptClock() override { return scripted_ ? &virtual_ : nullptr; }
    ScriptedInput* ScriptInput() override { return scripted_ ? &scriptInput_ : nullptr; }
    ScriptedDialogs* ScriptAnswers() override { return scripted_ ? &scriptAnswers_ : nullptr; }

    WebWindow& Win() { return window_; }
    WebInput& Input() { return input_; }

    // What the page reports; delivered at the next PumpEvents, in order.
    struct MenuClick {
        std::string name;
    };
    struct Focus {
        bool active;
    };
    struct Close {};
    using Event = std::variant<KeyEvent, char32_t, MenuClick, Focus, Close>;
    void Queue(Event event);

private:
    bool scripted_;
    WebClock clock_;
    VirtualClock virtual_;
    ScriptedInput scriptInput_;
    ScriptedDialogs scriptAnswers_;
    WebWindow window_;
    WebInput input_;
    WebDialogs dialogs_;
    TextRasterizer& text_;
    WebSoundDevice sound_;
    WebMusicPlayer music_;
    std::deque<Event> events_;
    // A page that stops stepping (a hidden tab) still gets keys: this many wait at most.
    static constexpr std::size_t kMaxEvents = 1024;
};
