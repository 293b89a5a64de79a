// The keyboard, the gamepads and a plain joystick, read while the window has the focus.
#include "media/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "companion/Companion.h"
#include "media/sdl/SdlPlatform.h"

namespace {

// The scancode of each of the game's keys, looked up once by name.
const std::array<SDL_Scancode, static_cast<size_t>(Key::Count)>& Scancodes() {
    // Built once on first use. Each key's name is looked up as an SDL key under the current layout
    // and turned into its scancode; a name SDL does not know yields the unknown scancode, which
    // Poll skips. Slot 0, Unknown, stays zero.
    static const auto table = [] {
        std::array<SDL_Scancode, static_cast<size_t>(Key::Count)> t{};
        for (size_t i = 1; i < t.size(); ++i)
            t[i] = SDL_GetScancodeFromKey(SDL_GetKeyFromName(std::string(KeyName(static_cast<Key>(i))).c_str()));
        return t;
    }();
    return table;
}

int Stick(SDL_GameController* c, SDL_GameControllerAxis axis) {
    return ScaleJoyAxis(SDL_GameControllerGetAxis(c, axis), -32768, 32767);
}

int Trigger(SDL_GameController* c, SDL_GameControllerAxis axis) {
    // Halving the scaled value and adding half of kJoyRange offsets the reading. A released
    // trigger, which reads 0 from SDL, reports kJoyRange/2 plus half of what ScaleJoyAxis gives
    // for 0.
    return ScaleJoyAxis(SDL_GameControllerGetAxis(c, axis), 0, 32767) / 2 + kJoyRange / 2;
}

PadReading ReadPad(SDL_GameController* c) {
    // Maps SDL's positional button names to the game's compass names; SDL's A is the bottom face
    // button, hence South.
    static constexpr std::pair<SDL_GameControllerButton, PadInput> kButtons[] = {
        {SDL_CONTROLLER_BUTTON_A, PadInput::South},
        {SDL_CONTROLLER_BUTTON_B, PadInput::East},
        {SDL_CONTROLLER_BUTTON_X, PadInput::West},
        {SDL_CONTROLLER_BUTTON_Y, PadInput::North},
        {SDL_CONTROLLER_BUTTON_BACK, PadInput::Back},
        {SDL_CONTROLLER_BUTTON_GUIDE, PadInput::Guide},
        {SDL_CONTROLLER_BUTTON_START, PadInput::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadInput::LeftStick},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadInput::RightStick},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadInput::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadInput::RightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadInput::DPadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadInput::DPadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadInput::DPadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadInput::DPadRight},
    };
    PadReading r;
    for (auto [button, input] : kButtons)
        if (SDL_GameControllerGetButton(c, button)) r.buttons |= PadBit(input);
    r.leftX = Stick(c, SDL_CONTROLLER_AXIS_LEFTX);
    r.leftY = Stick(c, SDL_CONTROLLER_AXIS_LEFTY);
    r.rightX = Stick(c, SDL_CONTROLLER_AXIS_RIGHTX);
    r.rightY = Stick(c, SDL_CONTROLLER_AXIS_RIGHTY);
    r.leftTrigger = Trigger(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    r.rightTrigger = Trigger(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    return r;
}

std::string PadName(SDL_GameController* c) {
    const char* name = SDL_GameControllerName(c);
    // A controller with no name, or an empty one, is called "gamepad".
    return name && *name ? name : "gamepad";
}

}  // namespace

std::optional<Key> KeyFromSdl(int sym) {
    // SDL's key name is matched against the game's names ignoring case, so SDL's "Keypad +"
    // becomes Key::KeypadPlus; a key the table lacks gives nothing.
    if (sym == SDLK_UNKNOWN) return std::nullopt;
    return KeyFromName(SDL_GetKeyName(sym));
}

void SdlInput::LoadMappings(const std::string& folder) {
    // An absent mappings file is passed over without a word. A file SDL fails to read is logged
    // with SDL's message; otherwise the number of mappings added is logged.
    const std::string file = (std::filesystem::path(folder) / "gamecontrollerdb.txt").string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return;
    int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
    if (added < 0)
        companion::ErrorLog(file + ": the gamepad mappings cannot be read (" + SDL_GetError() + ")");
    else
        companion::ErrorLog(file + ": " + std::to_string(added) + " gamepad mappings added");
}

std::string SdlInput::DeviceAdded(int index) {
    if (SDL_IsGameController(index)) {
        // Add events carry a device index, while open controllers are known by instance id, so the
        // index is turned into an id before comparing.
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        for (void* p : pads_)
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(static_cast<SDL_GameController*>(p))) == id)
                return {};  // already open (the add event of a device opened at start-up)
        SDL_GameController* c = SDL_GameControllerOpen(index);
        if (!c) {
            companion::ErrorLog(std::string("a gamepad cannot be opened: ") + SDL_GetError());
            return {};
        }
        // The returned notice is the text the caller can show; an empty string means there is
        // nothing to tell.
        pads_.push_back(c);
        std::string notice = "Gamepad connected: " + PadName(c);
        companion::ErrorLog(notice);
        return notice;
    }
    // Only one plain joystick is held. Later ones stay closed until it is removed, and they bring
    // no notice.
    if (!joystick_) joystick_ = SDL_JoystickOpen(index);
    return {};
}

std::string SdlInput::DeviceRemoved(int id) {
    // Remove events carry an instance id, unlike the index that DeviceAdded receives.
    for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        auto* c = static_cast<SDL_GameController*>(*it);
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != id) continue;
        std::string notice = "Gamepad disconnected: " + PadName(c);
        SDL_GameControllerClose(c);
        // Returning right after the erase keeps the invalidated iterator from being used.
        pads_.erase(it);
        companion::ErrorLog(notice);
        return notice;
    }
    if (auto* j = static_cast<SDL_Joystick*>(joystick_); j && SDL_JoystickInstanceID(j) == id) {
        SDL_JoystickClose(j);
        joystick_ = nullptr;
        // Another plain joystick that is still there takes its place.
        for (int i = 0; i < SDL_NumJoysticks() && !joystick_; ++i)
            if (!SDL_IsGameController(i)) joystick_ = SDL_JoystickOpen(i);
    }
    return {};
}

void SdlInput::CloseAll() {
    for (void* p : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(p));
    pads_.clear();
    if (joystick_) SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
    joystick_ = nullptr;
    // Forgetting the last pad state makes any button still held when devices reopen count as a
    // fresh press.
    lastPads_ = 0;
}

// Without an owner window, input is always read. With one, input needs the focus, and the window
// must not be claiming the keyboard for itself.
bool SdlInput::Focused() const { return !owner_ || (owner_->Focused() && !owner_->Win().WantsKeyboard()); }

PadSet SdlInput::PadsHeld() const {
    PadSet held = 0;
    // The inputs of all open pads are merged, so the same input held on two pads counts once.
    for (void* p : pads_) held |= PadHeld(ReadPad(static_cast<SDL_GameController*>(p)));
    return held;
}

std::vector<PadInput> SdlInput::NewPadPresses() {
    // Out of focus the held set reads as empty, which also clears lastPads_. A button still down
    // when focus returns is then reported as a new press.
    PadSet now = Focused() ? PadsHeld() : 0;
    // Only bits that were up last time count: last South, now South and Start gives just Start.
    PadSet fresh = now & ~lastPads_;
    lastPads_ = now;
    std::vector<PadInput> presses;
    // Starts at 1, skipping the first PadInput value. Presses come out in enum order, not in the
    // order they happened.
    for (int i = 1; i < static_cast<int>(PadInput::Count); ++i)
        if (fresh & PadBit(static_cast<PadInput>(i))) presses.push_back(static_cast<PadInput>(i));
    return presses;
}

InputSet SdlInput::Poll() {
    // Out of focus nothing is held, so the game sees every input released.
    if (!Focused()) return 0;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    std::vector<Key> held;
    const auto& scancodes = Scancodes();
    for (size_t i = 1; i < scancodes.size(); ++i) {
        SDL_Scancode sc = scancodes[i];
        // sc < count keeps the lookup inside SDL's state array, and the check against
        // SDL_SCANCODE_UNKNOWN skips keys whose name SDL did not know.
        if (sc > SDL_SCANCODE_UNKNOWN && sc < count && state[sc]) held.push_back(static_cast<Key>(i));
    }
    JoystickReading joy;
    // Attachment is checked as well as the handle, because the handle stays set until
    // DeviceRemoved runs.
    if (auto* j = static_cast<SDL_Joystick*>(joystick_); j && SDL_JoystickGetAttached(j)) {
        joy.present = true;
        joy.x = ScaleJoyAxis(SDL_JoystickGetAxis(j, 0), -32768, 32767);
        joy.y = ScaleJoyAxis(SDL_JoystickGetAxis(j, 1), -32768, 32767);
        // Capped at 32 so that 1u << b stays within the 32-bit button mask.
        int buttons = std::min(SDL_JoystickNumButtons(j), 32);
        for (int b = 0; b < buttons; ++b)
            if (SDL_JoystickGetButton(j, b)) joy.buttons |= 1u << b;
    }
    // Built once and used whenever no bindings were set.
    static const InputBindings classic = InputBindings::Classic();
    return (bindings_ ? *bindings_ : classic).StatesFrom(held, PadsHeld(), joy);
}
