// The windowed platform: an SDL2 window with an OpenGL context, the surface presented
// at a whole-number scale under a menu bar drawn with Dear ImGui, the keyboard and
// joystick 0, the millisecond clock and modal boxes drawn in the window.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/platform/Clock.h"
#include "media/platform/Platform.h"
#include "media/sdl/SdlAudio.h"
#include "media/sdl/SdlDialogs.h"
#include "media/sdl/SdlInput.h"
#include "media/sdl/SdlWindow.h"

class SdlClock final : public Clock {
public:
    uint32_t Ticks() override;
    void Sleep(uint32_t ms) override;
};

class SdlPlatform final : public Platform {
public:
    SdlPlatform(TextRasterizer& text, std::optional<int> scale);
    ~SdlPlatform() override;
    bool Ready() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

    Window& GetWindow() override { return window_; }
    Clock& GetClock() override { return clock_; }
    InputDevice& GetInput() override { return input_; }
    Dialogs& GetDialogs() override { return dialogs_; }
    TextRasterizer& GetText() override { return text_; }
    SoundDevice& GetSound() override { return *audio_.sound; }
    MusicPlayer& GetMusic() override { return *audio_.music; }
    void PumpEvents(EventSink& sink) override;
    void Idle() override;
    void OpenUrl(const std::string& url) override;
    bool Headless() const override { return false; }
    std::unique_ptr<SplashWindow> CreateSplashWindow() override;

    SdlWindow& Win() { return window_; }
    SdlInput& Input() { return input_; }
    // Adds the player's own gamepad mappings ("gamecontrollerdb.txt" in folder, when there
    // is one) before the first events open the devices.
    void LoadGamepadMappings(const std::string& folder) { input_.LoadMappings(folder); }
    bool Focused() const;
    // Events the UI produced (menu clicks, the popup item) wait here for the pump.
    void QueueMenuClick(const std::string& name) { menuClicks_.push_back(name); }
    void QueueSystemMenu() { systemMenu_ = true; }
    // Handles window events while a modal box runs; false once the window is closing.
    bool PumpModal();

private:
    TextRasterizer& text_;
    std::string problem_;
    SdlClock clock_;
    SdlInput input_;
    SdlWindow window_;
    SdlDialogs dialogs_;
    AudioDevices audio_;
    std::deque<std::string> menuClicks_;
    bool systemMenu_ = false;
    bool closeRequested_ = false;
};
