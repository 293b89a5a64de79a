// The windowed platform on SDL2: its parts, the event pump and the splash window.
#include "media/sdl/SdlPlatform.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include <cstdlib>
#include <string_view>

#include "companion/Companion.h"
#include "media/formats/Utf8.h"

#include "media/sdl/SdlSplashWindow.h"
#include "media/sdl/TtfTextRasterizer.h"

uint32_t SdlClock::Ticks() { return SDL_GetTicks(); }
void SdlClock::Sleep(uint32_t ms) { SDL_Delay(ms); }

SdlPlatform::SdlPlatform(TextRasterizer& text, std::optional<int> scale)
    : text_(text), input_(this), window_(*this), dialogs_(*this) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        problem_ = std::string("SDL cannot start: ") + SDL_GetError();
        return;
    }
    if (!window_.Create(scale, problem_)) return;
    // The devices already plugged in arrive as added devices with the first events.
    SDL_StartTextInput();
    audio_ = OpenSdlAudio(clock_);
}

SdlPlatform::~SdlPlatform() {
    audio_ = AudioDevices{};  // the mixer closes before SDL does
    input_.CloseAll();
    SDL_Quit();
}

bool SdlPlatform::Focused() const {
    return window_.Handle() && (SDL_GetWindowFlags(window_.Handle()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

bool SdlPlatform::PumpModal() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            closeRequested_ = true;
            return false;
        }
        window_.ProcessEvent(e);
        // Enter and Esc answer the box even when pressed and released within one
        // pass (the UI only sees keys that are still down when it draws).
        if (e.type == SDL_KEYDOWN) window_.ModalKey(e.key.keysym.sym);
    }
    return true;
}

void SdlPlatform::PumpEvents(EventSink& sink) {
    if (closeRequested_) sink.OnCloseRequest();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        bool taken = window_.ProcessEvent(e);
        switch (e.type) {
            case SDL_QUIT: sink.OnCloseRequest(); break;
            case SDL_WINDOWEVENT:
                // Only the game window's own events (not those of a splash window).
                if (e.window.windowID != SDL_GetWindowID(window_.Handle())) break;
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) sink.OnCloseRequest();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) sink.OnActivate();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) sink.OnDeactivate();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) window_.Redraw();
                break;
            case SDL_KEYDOWN:
                // Alt+F4 closes the window as the close box does, also where no window
                // manager turns it into a close request.
                if (e.key.keysym.sym == SDLK_F4 && (e.key.keysym.mod & KMOD_ALT) != 0) {
                    sink.OnCloseRequest();
                    break;
                }
                if (!taken) {
                    if (std::optional<Key> k = KeyFromSdl(e.key.keysym.sym)) {
                        KeyEvent ke;
                        ke.key = *k;
                        ke.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
                        ke.ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
                        ke.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                        ke.capsLock = (e.key.keysym.mod & KMOD_CAPS) != 0;
                        sink.OnKeyDown(ke);
                    }
                }
                break;
            case SDL_TEXTINPUT:
                if (!taken) {
                    std::string_view typed(e.text.text);
                    for (std::size_t i = 0; i < typed.size();) sink.OnKeyPress(utf8::Decode(typed, i));
                }
                break;
            // A gamepad reports itself both as a joystick and as a controller; it is
            // opened once.
            case SDL_JOYDEVICEADDED:
            case SDL_CONTROLLERDEVICEADDED:
                if (std::string notice = input_.DeviceAdded(e.type == SDL_JOYDEVICEADDED ? e.jdevice.which : e.cdevice.which);
                    !notice.empty())
                    sink.OnNotice(notice);
                break;
            case SDL_JOYDEVICEREMOVED:
            case SDL_CONTROLLERDEVICEREMOVED:
                if (std::string notice = input_.DeviceRemoved(e.type == SDL_JOYDEVICEREMOVED ? e.jdevice.which : e.cdevice.which);
                    !notice.empty())
                    sink.OnNotice(notice);
                break;
            default: break;
        }
    }
    // Gamepad presses reach the game as events too (the controls screen, the pause); the
    // held inputs are read by the frame's poll.
    std::vector<PadInput> presses = input_.NewPadPresses();
    if (!window_.WantsKeyboard())
        for (PadInput p : presses) sink.OnPadButton(p);
    while (!menuClicks_.empty()) {
        std::string name = std::move(menuClicks_.front());
        menuClicks_.pop_front();
        sink.OnMenuClick(name);
    }
    if (systemMenu_) {
        systemMenu_ = false;
        sink.OnSystemMenu();
    }
}

void SdlPlatform::Idle() {
    // No frame was due (or a menu holds the game): keep the menus alive when the game is
    // not drawing, then rest.
    if (SDL_GetTicks() - window_.LastDraw() > (window_.MenuOpen() ? 15u : 50u)) window_.Redraw();
    SDL_Delay(1);
}

std::unique_ptr<SplashWindow> SdlPlatform::CreateSplashWindow() {
    // Painting and closing the splash may leave another GL context current (the window
    // system draws it through one): the game window gets its own back each time. The
    // splash also takes the keyboard focus while it is shown; once it is closed the game
    // window takes it back, as the frame timer runs only while the game is in front.
    return SdlSplashWindow::Create([this](bool closed) {
        window_.MakeCurrent();
        if (closed) window_.TakeFocus();
    });
}

void SdlPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) companion::ErrorLog("cannot open " + url + ": " + SDL_GetError());
}
