// Reading and writing the [controls] section of "zog.ini".
#include "data/Bindings.h"

#include <vector>

#include "companion/Companion.h"
#include "data/ProfileFile.h"

namespace {

std::string Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// The names of a value, split at commas; an empty value is an empty list.
std::vector<std::string> Names(const std::string& value) {
    std::vector<std::string> names;
    if (Trim(value).empty()) return names;
    size_t start = 0;
    while (true) {
        size_t comma = value.find(',', start);
        names.push_back(Trim(std::string_view(value).substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return names;
}

std::string KeysKey(InputState s) { return std::string(InputStateName(s)) + ".keys"; }
std::string PadKey(InputState s) { return std::string(InputStateName(s)) + ".pad"; }

// Whether the state belongs in the file: it has an input now or by default.
bool Written(const InputBindings& bindings, const InputBindings& classic, InputState s) {
    return bindings.Of(s) != StateBinding{} || classic.Of(s) != StateBinding{};
}

}  // namespace

std::string BindingKeysValue(const StateBinding& b) {
    std::string text;
    for (Key k : b.keys) {
        if (k == Key::Unknown) continue;
        if (!text.empty()) text += ", ";
        text += KeyName(k);
    }
    return text;
}

std::string BindingPadsValue(const StateBinding& b) {
    std::string text;
    for (PadInput p : b.pads) {
        if (p == PadInput::None) continue;
        if (!text.empty()) text += ", ";
        text += PadInputName(p);
    }
    return text;
}

InputBindings ReadBindings(const ProfileFile& ini, bool log) {
    const InputBindings classic = InputBindings::Classic();
    InputBindings bindings = classic;
    std::vector<std::string> missing;
    bool anyLine = false;
    for (int i = 0; i < kInputStateCount; ++i) {
        const auto s = static_cast<InputState>(i);
        StateBinding b = classic.Of(s);
        if (std::optional<std::string> value = ini.Read(kBindingsSection, KeysKey(s))) {
            anyLine = true;
            std::vector<std::string> names = Names(*value);
            std::array<Key, kKeysPerState> keys{};
            std::string wrong = names.size() > keys.size() ? "more than 3 keys" : "";
            for (size_t n = 0; wrong.empty() && n < names.size(); ++n) {
                std::optional<Key> k = KeyFromName(names[n]);
                if (!k) wrong = "no key is called \"" + names[n] + "\"";
                else keys[n] = *k;
            }
            if (wrong.empty())
                b.keys = keys;
            else if (log)
                companion::ErrorLog(ini.Path() + ": [" + kBindingsSection + "] " + KeysKey(s) + ": " + wrong +
                                    "; the default keys are used");
        } else if (classic.Of(s).keys != decltype(b.keys){}) {
            missing.push_back(KeysKey(s));
        }
        if (std::optional<std::string> value = ini.Read(kBindingsSection, PadKey(s))) {
            anyLine = true;
            std::vector<std::string> names = Names(*value);
            std::array<PadInput, kPadsPerState> pads{};
            std::string wrong = names.size() > pads.size() ? "more than 2 gamepad inputs" : "";
            for (size_t n = 0; wrong.empty() && n < names.size(); ++n) {
                std::optional<PadInput> p = PadInputFromName(names[n]);
                if (!p) wrong = "no gamepad input is called \"" + names[n] + "\"";
                else pads[n] = *p;
            }
            if (wrong.empty())
                b.pads = pads;
            else if (log)
                companion::ErrorLog(ini.Path() + ": [" + kBindingsSection + "] " + PadKey(s) + ": " + wrong +
                                    "; the default gamepad inputs are used");
        } else if (classic.Of(s).pads != decltype(b.pads){}) {
            missing.push_back(PadKey(s));
        }
        bindings.Set(s, b);
    }
    // A file from before the controls could be chosen has no section: it reads as it always
    // did, with the game's own controls, and says nothing (a save adds the section once the
    // player has chosen other controls).
    if (log && anyLine && !missing.empty()) {
        std::string list;
        for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
        companion::ErrorLog(ini.Path() + ": [" + kBindingsSection + "] lacks " + list + "; the defaults are used");
    }
    return bindings;
}

void WriteBindings(ProfileFile& ini, const InputBindings& bindings) {
    const InputBindings classic = InputBindings::Classic();
    // The game's own controls go into no file that lacks the section: a file from before
    // the controls could be chosen keeps its bytes until the player chooses other ones.
    bool anyLine = false;
    for (int i = 0; i < kInputStateCount && !anyLine; ++i) {
        const auto s = static_cast<InputState>(i);
        anyLine = ini.Read(kBindingsSection, KeysKey(s)) || ini.Read(kBindingsSection, PadKey(s));
    }
    if (!anyLine && bindings == classic) return;
    for (int i = 0; i < kInputStateCount; ++i) {
        const auto s = static_cast<InputState>(i);
        // A line already in the file is written too: a state cleared since must not come
        // back from it.
        if (!Written(bindings, classic, s) && !ini.Read(kBindingsSection, KeysKey(s)) &&
            !ini.Read(kBindingsSection, PadKey(s)))
            continue;
        ini.Write(kBindingsSection, KeysKey(s), BindingKeysValue(bindings.Of(s)));
        ini.Write(kBindingsSection, PadKey(s), BindingPadsValue(bindings.Of(s)));
    }
}
