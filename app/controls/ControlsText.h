// The controls in force as the hints, the help and --help say them. Where the keys are the
// game's own, the fixed texts stand as they are; otherwise the texts name the keys bound.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "app/SceneTexts.h"
#include "media/platform/InputBindings.h"

// Whether every state's keys are the game's own.
bool DefaultKeys(const InputBindings& bindings);

// The first key of a state ("Up"), or "(none)".
std::string FirstKeyName(const InputBindings& bindings, InputState s);

// The help scene's lines for the bindings in force; each line's texts point into this
// object's own strings, so it stays where the scene reads it.
class THelpLines {
public:
    THelpLines() { Update(InputBindings::Classic()); }
    THelpLines(const THelpLines&) = delete;
    THelpLines& operator=(const THelpLines&) = delete;
    void Update(const InputBindings& bindings);
    const std::array<TSceneTextLine, 12>& Lines() const { return lines_; }

private:
    std::array<std::string, 12> keys_;
    std::array<TSceneTextLine, 12> lines_{};
};

// The three lines of the first level's key hint.
std::array<std::string, 3> KeyHintLines(const InputBindings& bindings);
// The key help screen's seven rows: keys, what they do.
std::array<std::pair<std::string, std::string>, 7> KeyHelpRows(const InputBindings& bindings);
// The paragraph --help ends with: the controls of the settings file at path (the game's
// own when it has none), and how to change them.
std::string ControlsHelp(const std::string& settingsPath);
