// The hints, help lines and --help paragraph for the controls in force.
#include "app/controls/ControlsText.h"

#include <algorithm>

#include "app/controls/ControlsScreen.h"
#include "data/Bindings.h"
#include "data/ProfileFile.h"

// Only the key lists are compared, state by state, against the classic set, which is built once on
// the first call. Gamepad bindings are not looked at, so bindings that differ only in their pads
// still count as the game's own keys.
bool DefaultKeys(const InputBindings& bindings) {
    static const InputBindings classic = InputBindings::Classic();
    for (int s = 0; s < kInputStateCount; ++s)
        if (bindings.Of(static_cast<InputState>(s)).keys != classic.Of(static_cast<InputState>(s)).keys) return false;
    return true;
}

// Skips Unknown entries and returns the name of the first real key. An empty list, or one holding
// only Unknown, gives "(none)".
std::string FirstKeyName(const InputBindings& bindings, InputState s) {
    for (Key k : bindings.Of(s).keys)
        if (k != Key::Unknown) return std::string(KeyName(k));
    return "(none)";
}

// Starts again from the fixed help text each time. When the keys are not the defaults, only the
// five rows that name keys are replaced. For example, with Button(5) on Shift and isUp on W, row 6
// reads "Shift + W".
void THelpLines::Update(const InputBindings& b) {
    lines_ = HelpText();
    if (DefaultKeys(b)) return;
    // The rows that name keys: walk, jump, fire and the high jump.
    const std::pair<int, std::string> rows[] = {
        {1, b.KeysText(isLeft)},
        {2, b.KeysText(isRight)},
        {3, b.KeysText(isUp)},
        {4, b.KeysText(Button(1))},
        {6, FirstKeyName(b, Button(5)) + " + " + FirstKeyName(b, isUp)},
    };
    for (const auto& [line, text] : rows) {
        // Each text is stored in keys_ first, and the line then points at that copy. Pointing it
        // at the pair's string would leave it dangling once rows goes out of scope at the end of
        // Update.
        keys_[line] = text;
        lines_[line].text = keys_[line].c_str();
    }
}

// With the default keys the three fixed lines are returned. Otherwise each line names only the
// first key of each state. "Esc: pause" stays fixed in both branches.
std::array<std::string, 3> KeyHintLines(const InputBindings& b) {
    if (DefaultKeys(b))
        return {"Arrows or W A S D: walk", "Up: jump    Shift + Up: high jump", "Space: fire    Esc: pause"};
    const std::string up = FirstKeyName(b, isUp);
    return {FirstKeyName(b, isLeft) + " / " + FirstKeyName(b, isRight) + ": walk",
            up + ": jump    " + FirstKeyName(b, Button(5)) + " + " + up + ": high jump",
            FirstKeyName(b, Button(1)) + ": fire    Esc: pause"};
}

std::array<std::pair<std::string, std::string>, 7> KeyHelpRows(const InputBindings& b) {
    if (DefaultKeys(b))
        return {{{"Left / A", "Walk left"},
                 {"Right / D", "Walk right"},
                 {"Up / W", "Jump, swim up"},
                 {"Space", "Fire, start"},
                 {"Shift + Up", "High jump"},
                 {"Pause", "Pause, go on"},
                 {"Esc", "Pause, go on"}}};
    // The Pause and Esc rows are the same as in the default branch, because those keys are not
    // part of the bindings.
    return {{{b.KeysText(isLeft), "Walk left"},
             {b.KeysText(isRight), "Walk right"},
             {b.KeysText(isUp), "Jump, swim up"},
             {b.KeysText(Button(1)), "Fire, start"},
             {FirstKeyName(b, Button(5)) + " + " + FirstKeyName(b, isUp), "High jump"},
             {"Pause", "Pause, go on"},
             {"Esc", "Pause, go on"}}};
}

std::string ControlsHelp(const std::string& settingsPath) {
    ProfileFile ini(settingsPath);
    const bool readable = ini.ReadBool("ini", "enable", false);
    // The file's bindings are used only when ini/enable reads true. Otherwise the classic set is
    // used, and the heading says "the defaults".
    const InputBindings b = readable ? ReadBindings(ini, false) : InputBindings::Classic();
    std::string text = "\ncontrols (" + std::string(readable ? "as " + settingsPath + " keeps them" : "the defaults") +
                       "; change them in the game: Options > Controls... (F3), or C on the help screen):\n";
    auto row = [&](std::string role, const std::string& keys, const std::string& pads) {
        // Pads role to 16 columns and keys to 28 so the three columns line up. Longer text is not
        // cut; it pushes the next column right. For example, "Walk left" (9 characters) gets 7
        // spaces.
        role.resize(std::max<size_t>(role.size(), 16), ' ');
        std::string k = keys;
        k.resize(std::max<size_t>(k.size(), 28), ' ');
        text += "  " + role + " " + k + " " + pads + "\n";
    };
    row("", "keys", "gamepad");
    for (int s = 0; s < kInputStateCount; ++s) {
        const auto state = static_cast<InputState>(s);
        // A state is left out only when it is unbound and also has no row on the controls screen.
        // A state that has a row is listed even with empty keys and pads.
        if (b.Of(state) == StateBinding{} && TControlsScreen::RowOf(state) < 0) continue;
        row(std::string(StateRole(state)), b.KeysText(state, ", "), b.PadsText(state, ", "));
    }
    row("Pause", "Esc, Pause", "Start (confirms outside a level)");
    return text;
}
