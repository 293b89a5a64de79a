// The keyboard, the first gamepad and the page's touch buttons, read into the polled
// input states through the same bindings as the native game.
#pragma once

#include <array>

#include "media/platform/InputBindings.h"
#include "media/platform/InputStates.h"
#include "media/platform/Keys.h"

class WebInput final : public InputDevice {
public:
    InputSet Poll() override;
    void UseBindings(const InputBindings* bindings) override { bindings_ = bindings; }

    // From the page's key events: which keys are down now.
    void SetHeld(Key key, bool down);
    // The page lost the keyboard: every key reads as up.
    void ReleaseAll() { held_.fill(false); }

private:
    std::array<bool, static_cast<std::size_t>(Key::Count)> held_{};
    const InputBindings* bindings_ = nullptr;  // the player's, owned by the settings
};
