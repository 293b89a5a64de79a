// The controls screen: navigation, binding, presets and its picture.
#include "app/controls/ControlsScreen.h"

#include <algorithm>
#include <array>

#include "media/draw/Canvas.h"
#include "media/draw/Color.h"
#include "media/draw/Surface.h"

namespace {

// The states a player binds, in the order shown: what the game reads first.
constexpr std::array<InputState, 9> kShownStates = {
    isUp, isDown, isLeft, isRight,
    static_cast<InputState>(isButton1 + 0), static_cast<InputState>(isButton1 + 4),
    static_cast<InputState>(isButton1 + 1), static_cast<InputState>(isButton1 + 3),
    static_cast<InputState>(isButton1 + 8),
};
// The command rows follow the nine state rows in this order; Choose picks by row minus nine, so
// its cases 0 to 3 must match this list.
constexpr const char* kCommands[] = {"Classic", "Arcade", "Reset to defaults", "Done"};
// Must equal the length of kCommands; RowCount and Draw count the rows by it.
constexpr int kCommandCount = 4;

// Layout on the 320x240 surface, pixels.
constexpr int kTop = 34;         // the first row's top
// Rows are 13 pixels apart and command rows sit 4 pixels lower: state row 8 tops at 34 + 104 =
// 138, command row 9 at 34 + 117 + 4 = 155, and the last row, 12, at 194, ending just above the
// notice line at 207.
constexpr int kRowHeight = 13;
// Left edges of the role, keys and gamepad columns; kRight bounds the selection bar and the
// gamepad column.
constexpr int kRoleX = 8, kKeysX = 100, kPadX = 214, kRight = 314;

// text, cut at the end with ".." until it fits width pixels.
std::string Fit(Canvas& c, std::string text, int width) {
    // Text that fits comes back unchanged; otherwise characters come off the end until the text
    // plus ".." fits, and if nothing fits, ".." alone is returned.
    if (c.TextWidth(text) <= width) return text;
    while (!text.empty() && c.TextWidth(text + "..") > width) text.pop_back();
    return text + "..";
}

}  // namespace

std::string_view StateRole(InputState s) {
    if (s == isUp) return "Jump, swim up";
    if (s == isDown) return "Down";
    if (s == isLeft) return "Walk left";
    if (s == isRight) return "Walk right";
    if (s == Button(1)) return "Fire, start";
    if (s == Button(2)) return "Enter name";
    if (s == Button(5)) return "High jump";
    // States with no role of their own here fall back to their plain InputStateName.
    return InputStateName(s);
}

// Nine state rows plus four command rows: 13 in all.
int TControlsScreen::RowCount() { return static_cast<int>(kShownStates.size()) + kCommandCount; }

int TControlsScreen::RowOf(InputState s) {
    for (size_t i = 0; i < kShownStates.size(); ++i)
        if (kShownStates[i] == s) return static_cast<int>(i);
    return -1;
}

// Callers pass only rows 0 to 8, the state rows; command rows have no state.
InputState TControlsScreen::StateAt(int row) const { return kShownStates[static_cast<size_t>(row)]; }

void TControlsScreen::Open(const Surface& under) {
    // The pixels under the screen are copied so Restore can put them back; atOpen_ keeps the
    // bindings as they were, and the row, capture and notice start fresh.
    under_.assign(under.Pixels(), under.Pixels() + static_cast<size_t>(under.Width()) * under.Height());
    open_ = true;
    atOpen_ = bindings_;
    row_ = 0;
    capturing_ = false;
    notice_.clear();
}

void TControlsScreen::Restore(Surface& surface) const {
    // Restores only when the pixel count still matches the copy, so a surface of another size is
    // left as it is.
    if (under_.size() == static_cast<size_t>(surface.Width()) * surface.Height())
        std::copy(under_.begin(), under_.end(), surface.Pixels());
}

void TControlsScreen::Key(const KeyEvent& key) {
    if (!open_) return;
    // While waiting for a binding, Escape alone cancels; every other key, arrows and Enter
    // included, goes to BindKey.
    if (capturing_) {
        if (key.key == ::Key::Escape) {
            capturing_ = false;
            notice_ = "Cancelled";
        } else {
            BindKey(key.key);
        }
        return;
    }
    switch (key.key) {
        case ::Key::Up: Do(Move::Up, false); break;
        case ::Key::Down: Do(Move::Down, false); break;
        case ::Key::Return:
        case ::Key::KeypadEnter:
        case ::Key::Space: Do(Move::Choose, false); break;
        case ::Key::Delete:
        case ::Key::Backspace: Do(Move::Clear, false); break;
        case ::Key::Escape: Do(Move::Back, false); break;
        default: break;
    }
}

void TControlsScreen::Pad(PadInput p) {
    if (!open_) return;
    if (capturing_) {
        // Back or Guide cancels; Start reaches BindPad, which refuses it.
        if (p == PadInput::Back || p == PadInput::Guide) {
            capturing_ = false;
            notice_ = "Cancelled";
        } else {
            BindPad(p);
        }
        return;
    }
    switch (p) {
        case PadInput::DPadUp:
        case PadInput::LeftStickUp: Do(Move::Up, true); break;
        case PadInput::DPadDown:
        case PadInput::LeftStickDown: Do(Move::Down, true); break;
        case PadInput::South:
        case PadInput::Start: Do(Move::Choose, true); break;
        case PadInput::North: Do(Move::Clear, true); break;
        case PadInput::East:
        case PadInput::Back: Do(Move::Back, true); break;
        default: break;
    }
}

void TControlsScreen::Do(Move m, bool fromPad) {
    const int rows = RowCount();
    switch (m) {
        // Wraps at both ends: from row 0, Up gives (0 + 13 - 1) % 13 = 12, the Done row; Down from
        // 12 gives 0.
        case Move::Up: row_ = (row_ + rows - 1) % rows; break;
        case Move::Down: row_ = (row_ + 1) % rows; break;
        case Move::Choose: Choose(fromPad); break;
        case Move::Clear:
            // Clearing applies only on state rows; on a command row it does nothing.
            if (row_ < static_cast<int>(kShownStates.size())) {
                // The keyboard clears keys, a gamepad its own inputs: neither can lock
                // the other out of the screen.
                if (fromPad) bindings_.ClearPads(StateAt(row_));
                else bindings_.ClearKeys(StateAt(row_));
                notice_ = std::string(StateRole(StateAt(row_))) + (fromPad ? ": no gamepad input" : ": no key");
            }
            break;
        // Back and Done only close the screen; nothing here puts bindings_ back to atOpen_.
        case Move::Back: open_ = false; break;
        case Move::None: break;
    }
}

void TControlsScreen::Choose(bool) {
    const int states = static_cast<int>(kShownStates.size());
    // On a state row, capture starts and the next key or button goes to BindKey or BindPad.
    if (row_ < states) {
        capturing_ = true;
        notice_ = "Press a key or button for " + std::string(StateRole(StateAt(row_)));
        return;
    }
    // Rows 9 to 12 map to cases 0 to 3: row 11 gives 2, the Classic preset again with its own
    // notice, and row 12, Done, closes.
    switch (row_ - states) {
        case 0:
            bindings_ = InputBindings::Classic();
            notice_ = "Classic controls";
            break;
        case 1:
            bindings_ = InputBindings::Arcade();
            notice_ = "Arcade controls";
            break;
        case 2:
            bindings_ = InputBindings::Classic();
            notice_ = "Defaults restored";
            break;
        default: open_ = false; break;
    }
}

void TControlsScreen::BindKey(::Key k) {
    if (k == ::Key::Unknown) return;
    const InputState s = StateAt(row_);
    // Pause, and any key the reserved_ predicate claims, is refused without ending capture;
    // reserved_ is tested for being set before it is called.
    if (k == ::Key::Pause || (reserved_ && reserved_(k))) {
        notice_ = std::string(KeyName(k)) + " is kept by the game; try another key";
        return;  // still waiting for a key
    }
    capturing_ = false;
    // BindKey reports the state the key was taken from, if any, so the notice can say where it
    // moved from.
    std::optional<InputState> from = bindings_.BindKey(s, k);
    notice_ = from ? std::string(KeyName(k)) + " moved from " + std::string(StateRole(*from)) + " to " +
                         std::string(StateRole(s))
                   : std::string(KeyName(k)) + ": " + std::string(StateRole(s));
}

void TControlsScreen::BindPad(PadInput p) {
    if (p == PadInput::None) return;
    const InputState s = StateAt(row_);
    // Start is refused and capture goes on, since Start also chooses a row on this screen.
    if (p == PadInput::Start) {
        notice_ = "Start pauses and confirms; try another button";
        return;
    }
    capturing_ = false;
    std::optional<InputState> from = bindings_.BindPad(s, p);
    notice_ = from ? std::string(PadInputName(p)) + " moved from " + std::string(StateRole(*from)) + " to " +
                         std::string(StateRole(s))
                   : std::string(PadInputName(p)) + ": " + std::string(StateRole(s));
}

void TControlsScreen::Draw(Surface& surface) {
    // Three nested fills: dark, blue, then dark again, each inset by 2 pixels, leaving a blue
    // frame.
    surface.FillRect({0, 0, 320, 240}, surface.ColorMatch(RGB(0, 0, 48)));
    surface.FillRect({2, 2, 318, 238}, surface.ColorMatch(RGB(16, 24, 96)));
    surface.FillRect({4, 4, 316, 236}, surface.ColorMatch(RGB(0, 0, 48)));
    const int states = static_cast<int>(kShownStates.size());
    auto rowTop = [&](int row) { return kTop + kRowHeight * row + (row >= states ? 4 : 0); };
    // The chosen row's bar, before the text over it.
    const int top = rowTop(row_);
    // The bar starts 3 pixels left of the text and one above the row; orange while waiting for a
    // binding, blue otherwise.
    surface.FillRect({kRoleX - 3, top - 1, kRight, top + kRowHeight - 1},
                     surface.ColorMatch(capturing_ ? RGB(160, 48, 0) : RGB(40, 72, 160)));

    Canvas& c = surface.GetCanvas();
    // A clear brush lets the text lie over the bar without a background of its own.
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Bold = true;
    c.Font.Outline = false;
    c.Font.Size = 10;
    c.Font.Color = RGB(255, 255, 0);
    c.TextOut(kRoleX, 8, "Controls");
    c.Font.Size = 8;
    c.Font.Color = RGB(160, 200, 255);
    c.TextOut(kKeysX, 22, "Keys");
    c.TextOut(kPadX, 22, "Gamepad");
    c.Font.Bold = false;  // the rows' names fit their columns better plain
    for (int row = 0; row < RowCount(); ++row) {
        const int y = rowTop(row);
        c.Font.Color = clWhite;
        if (row < states) {
            const InputState s = StateAt(row);
            // Each column is cut to fit before the next starts: roles get 88 pixels, keys 110 and
            // gamepad inputs 100.
            c.TextOut(kRoleX, y, Fit(c, std::string(StateRole(s)), kKeysX - kRoleX - 4));
            c.TextOut(kKeysX, y, Fit(c, bindings_.KeysText(s, ", "), kPadX - kKeysX - 4));
            c.TextOut(kPadX, y, Fit(c, bindings_.PadsText(s, ", "), kRight - kPadX));
        } else {
            c.Font.Color = RGB(255, 255, 160);
            c.TextOut(kRoleX, y, kCommands[row - states]);
        }
    }
    c.Font.Bold = true;
    // The keys' help on the bottom line, the pad's above it; a notice takes the pad's line.
    if (!notice_.empty()) {
        c.Font.Color = RGB(255, 160, 96);
        c.TextOut(kRoleX, 207, Fit(c, notice_, kRight - kRoleX));
    } else if (!capturing_) {
        c.Font.Color = RGB(160, 200, 255);
        c.TextOut(kRoleX, 207, "Pad: South bind  North clear  East close");
    }
    c.Font.Color = RGB(160, 200, 255);
    c.TextOut(kRoleX, 221, capturing_ ? "Esc or Back: cancel" : "Enter bind  Delete clear  Esc close");
    surface.ReleaseCanvas();
}
