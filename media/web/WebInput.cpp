// The page's input read into states (see WebInput.h). The keys and the first gamepad
// (the browser's standard layout, named by place as a native controller mapping names
// them) go through the player's bindings as natively; the touch buttons arrive as a
// plain joystick reading.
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
    int page[kGamepadInts] = {};
    zogjs_gamepad(page);
    JoystickReading touch;
    touch.present = page[0] != 0;
    touch.x = page[1];
    touch.y = page[2];
    touch.buttons = static_cast<uint32_t>(page[3]);
    PadSet pads = 0;
    if (page[4] != 0) {
        PadReading pad;
        pad.buttons = static_cast<PadSet>(page[5]);
        pad.leftX = page[6];
        pad.leftY = page[7];
        pad.rightX = page[8];
        pad.rightY = page[9];
        pad.leftTrigger = page[10];
        pad.rightTrigger = page[11];
        pads = PadHeld(pad);
    }
    static const InputBindings classic = InputBindings::Classic();
    return (bindings_ ? *bindings_ : classic).StatesFrom(held, pads, touch);
}
