// The controls screen: an overlay drawn on the game's own surface where the player sees
// what feeds each input state and binds a new key or gamepad input to it, picks a preset
// or goes back to the defaults. Driven by keys and gamepad presses alone; while it is open
// the game holds (its owner runs no frame).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "media/platform/InputBindings.h"
#include "media/platform/Keys.h"

class Surface;

class TControlsScreen {
public:
    // The bindings edited in place (owned by the caller); reserved says which keys the
    // player may not bind because the game keeps them for itself (the menu's shortcuts).
    TControlsScreen(InputBindings& bindings, std::function<bool(Key)> reserved)
        : bindings_(bindings), reserved_(std::move(reserved)) {}

    // Opens over the picture on surface, which Restore puts back once it is closed.
    void Open(const Surface& under);
    void Close() { open_ = false; }
    void Restore(Surface& surface) const;
    bool IsOpen() const { return open_; }
    // Whether the bindings changed since Open().
    bool Changed() const { return !(bindings_ == atOpen_); }

    // A key pressed or a gamepad input pressed while open.
    void Key(const KeyEvent& key);
    void Pad(PadInput input);
    void Draw(Surface& surface);

    // What the screen shows, for tests and for the window test's reader.
    int Row() const { return row_; }
    bool Capturing() const { return capturing_; }
    const std::string& Notice() const { return notice_; }
    static int RowCount();
    // The row of a state, or -1 when it has none.
    static int RowOf(InputState s);

private:
    enum class Move { None, Up, Down, Choose, Clear, Back };
    void Do(Move m, bool fromPad);
    void Choose(bool fromPad);
    void BindKey(::Key k);
    void BindPad(PadInput p);
    InputState StateAt(int row) const;

    InputBindings& bindings_;
    std::function<bool(::Key)> reserved_;
    InputBindings atOpen_;
    std::vector<uint16_t> under_;  // the picture the screen was opened over
    bool open_ = false;
    int row_ = 0;
    bool capturing_ = false;  // waiting for the key or gamepad input to bind to the row
    std::string notice_;      // the last thing the screen said (a move, a refusal)
};

// What each state does, as the controls screen and the help name it ("Jump, swim up").
std::string_view StateRole(InputState s);
