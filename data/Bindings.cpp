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

// Reads the line `key` of the section, a list of names that `parse` turns into entries,
// into `list`; a damaged line leaves `list` as it was, and is logged when log is set.
// `noun` names one entry in the messages ("key", "gamepad input"). False when the file
// has no such line.
template <typename T, size_t N, typename Parse>
bool ReadNames(const ProfileFile& ini, const std::string& key, std::array<T, N>& list, Parse parse,
               const std::string& noun, bool log) {
    std::optional<std::string> value = ini.Read(kBindingsSection, key);
    if (!value) return false;
    std::vector<std::string> names = Names(*value);
    std::array<T, N> read{};
    std::string wrong = names.size() > N ? "more than " + std::to_string(N) + " " + noun + "s" : "";
    for (size_t n = 0; wrong.empty() && n < names.size(); ++n) {
        std::optional<T> entry = parse(names[n]);
        if (!entry) wrong = "no " + noun + " is called \"" + names[n] + "\"";
        else read[n] = *entry;
    }
    if (wrong.empty())
        list = read;
    else if (log)
        companion::ErrorLog(ini.Path() + ": [" + kBindingsSection + "] " + key + ": " + wrong + "; the default " + noun +
                            "s are used");
    return true;
}

}  // namespace

InputBindings ReadBindings(const ProfileFile& ini, bool log) {
    const InputBindings classic = InputBindings::Classic();
    InputBindings bindings = classic;
    std::vector<std::string> missing;
    bool anyLine = false;
    for (int i = 0; i < kInputStateCount; ++i) {
        const auto s = static_cast<InputState>(i);
        StateBinding b = classic.Of(s);
        const bool keysLine = ReadNames(ini, KeysKey(s), b.keys, KeyFromName, "key", log);
        const bool padLine = ReadNames(ini, PadKey(s), b.pads, PadInputFromName, "gamepad input", log);
        anyLine = anyLine || keysLine || padLine;
        if (!keysLine && classic.Of(s).keys != decltype(b.keys){}) missing.push_back(KeysKey(s));
        if (!padLine && classic.Of(s).pads != decltype(b.pads){}) missing.push_back(PadKey(s));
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
        ini.Write(kBindingsSection, KeysKey(s), InputBindings::KeyNames(bindings.Of(s), ", "));
        ini.Write(kBindingsSection, PadKey(s), InputBindings::PadNames(bindings.Of(s), ", "));
    }
}
