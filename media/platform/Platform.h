// Everything the game asks of the machine, behind one interface with a windowed
// backend (media/sdl) and a headless one (media/headless).
#pragma once

#include <memory>
#include <string>

#include "media/platform/InputBindings.h"
#include "media/platform/Keys.h"

class Clock;
class Dialogs;
class InputDevice;
class MusicPlayer;
class ScriptedDialogs;
class ScriptedInput;
class SoundDevice;
class SplashWindow;
class TextRasterizer;
class VirtualClock;
class Window;

// What the platform reports between frames; the application routes it to the game.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void OnKeyDown(const KeyEvent& key) = 0;
    virtual void OnKeyPress(char32_t character) = 0;  // a typed character
    virtual void OnMenuClick(const std::string& itemName) = 0;
    virtual void OnSystemMenu() = 0;   // the "VO Dodazi" item of the window's popup menu
    virtual void OnActivate() = 0;     // the window came to the foreground
    virtual void OnDeactivate() = 0;   // it left the foreground
    virtual void OnCloseRequest() = 0;
    // A gamepad input went down (a button, or a stick or trigger beyond the dead zone).
    virtual void OnPadButton(PadInput) {}
    // Something the player should read for a moment ("Gamepad connected: NAME").
    virtual void OnNotice(const std::string&) {}
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual Window& GetWindow() = 0;
    virtual Clock& GetClock() = 0;
    virtual InputDevice& GetInput() = 0;
    virtual Dialogs& GetDialogs() = 0;
    virtual TextRasterizer& GetText() = 0;
    virtual SoundDevice& GetSound() = 0;
    virtual MusicPlayer& GetMusic() = 0;

    // Delivers the events that arrived since the last call.
    virtual void PumpEvents(EventSink& sink) = 0;
    // Called when no frame was due: lets the machine rest briefly.
    virtual void Idle() = 0;
    // Opens a web address with the desktop's handler ("open").
    virtual void OpenUrl(const std::string& url) = 0;
    virtual bool Headless() const = 0;

    // A new splash window for a long load (shown by SplashWindow::Show); null where the
    // machine cannot show one, and the load then runs without it.
    virtual std::unique_ptr<SplashWindow> CreateSplashWindow() = 0;

    // A machine that is itself driven by a script (the headless one) hands out its
    // clock, input and box answers here; a machine a player drives has none.
    virtual VirtualClock* ScriptClock() { return nullptr; }
    virtual ScriptedInput* ScriptInput() { return nullptr; }
    virtual ScriptedDialogs* ScriptAnswers() { return nullptr; }
};
