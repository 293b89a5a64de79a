// The page's input read into states (see WebInput.h). The page's gamepad reading
// (standard layout: d-pad and left stick move, a face button jumps, another fires) and
// its touch buttons arrive already as a joystick reading, so both go through the same
// StatesFrom as the native joystick.
#include "media/web/WebInput.h"

#include <vector>

#include "media/web/WebBridge.h"

void WebInput::SetHeld(Key key, bool down) {
    auto i = static_cast<std::size_t>(key);
    if (key != Key::Unknown && i < held_.size()) held_[i] = down;
}

InputSet WebInput::Poll() {
    if (!zogjs_page_active()) return 0;
    std::vector<Key> held;
    for (std::size_t i = 1; i < held_.size(); ++i)
        if (held_[i]) held.push_back(static_cast<Key>(i));
    int pad[4] = {0, 0, 0, 0};
    zogjs_gamepad(pad);
    JoystickReading joy;
    joy.present = pad[0] != 0;
    joy.x = pad[1];
    joy.y = pad[2];
    joy.buttons = static_cast<uint32_t>(pad[3]);
    return StatesFrom(held, joy);
}
