// The keyboard, the gamepads and a plain joystick of the windowed platform, read into the
// polled input states through the player's bindings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "media/platform/InputBindings.h"
#include "media/platform/InputStates.h"
#include "media/platform/Keys.h"

class SdlPlatform;

// The game's key for an SDL key code, if it knows one.
std::optional<Key> KeyFromSdl(int sym);

class SdlInput final : public InputDevice {
public:
    // owner: the platform whose window must be in front for anything to be read; null
    // reads the devices whatever has the focus (tests of the devices alone).
    explicit SdlInput(SdlPlatform* owner) : owner_(owner) {}
    InputSet Poll() override;
    void UseBindings(const InputBindings* bindings) override { bindings_ = bindings; }

    // Gamepads: every device SDL knows a controller mapping for (its own database, and
    // "gamecontrollerdb.txt" in the settings folder when there is one) is opened as a
    // gamepad; the first other device is read as the plain joystick (axes 0 and 1,
    // buttons 1..32). Returns a notice for the player ("Gamepad connected: NAME"), or
    // empty when nothing a player would notice happened.
    void LoadMappings(const std::string& folder);
    std::string DeviceAdded(int deviceIndex);
    std::string DeviceRemoved(int instanceId);
    void CloseAll();

    // The gamepad inputs that went down since the last call (buttons, and the stick and
    // trigger directions that crossed the dead zone); empty while the window is not in
    // front.
    std::vector<PadInput> NewPadPresses();
    // Every open gamepad's inputs held now.
    PadSet PadsHeld() const;
    int GamepadCount() const { return static_cast<int>(pads_.size()); }

private:
    bool Focused() const;
    SdlPlatform* owner_;
    const InputBindings* bindings_ = nullptr;
    std::vector<void*> pads_;   // SDL_GameController*
    void* joystick_ = nullptr;  // SDL_Joystick* of a device that is not a gamepad
    PadSet lastPads_ = 0;       // PadsHeld() at the last NewPadPresses()
};
