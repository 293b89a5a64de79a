// The keyboard and joystick 0, read while the window has the focus.
#include "media/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "media/sdl/SdlPlatform.h"

std::optional<Key> KeyFromSdl(int sym) {
    if (sym == SDLK_UNKNOWN) return std::nullopt;
    return KeyFromName(SDL_GetKeyName(sym));
}

void SdlInput::OpenJoystick() {
    if (joystick_ || SDL_NumJoysticks() < 1) return;
    joystick_ = SDL_JoystickOpen(0);
}

void SdlInput::CloseJoystick() {
    if (joystick_) SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
    joystick_ = nullptr;
}

InputSet SdlInput::Poll() {
    if (!owner_.Focused() || owner_.Win().WantsKeyboard()) return 0;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    std::vector<Key> held;
    for (const KeyBinding& b : KeyBindings())
        for (Key k : b.keys) {
            if (k == Key::Unknown) continue;
            SDL_Scancode sc = SDL_GetScancodeFromKey(SDL_GetKeyFromName(std::string(KeyName(k)).c_str()));
            if (sc > SDL_SCANCODE_UNKNOWN && sc < count && state[sc]) held.push_back(k);
        }
    JoystickReading joy;
    if (auto* j = static_cast<SDL_Joystick*>(joystick_); j && SDL_JoystickGetAttached(j)) {
        joy.present = true;
        joy.x = ScaleJoyAxis(SDL_JoystickGetAxis(j, 0), -32768, 32767);
        joy.y = ScaleJoyAxis(SDL_JoystickGetAxis(j, 1), -32768, 32767);
        int buttons = std::min(SDL_JoystickNumButtons(j), 32);
        for (int b = 0; b < buttons; ++b)
            if (SDL_JoystickGetButton(j, b)) joy.buttons |= 1u << b;
    }
    return StatesFrom(held, joy);
}
