// The texts the scrolling scenes show: the story of the hero and the key help.
#pragma once

#include <array>

#include "media/draw/Color.h"

struct TSceneTextLine {
    const char* text;
    TColor colour;
    int size;  // points
    // A second column (the key help: the key in text, what it does here), drawn at a fixed
    // x so that the columns line up whatever the width of the keys' names.
    const char* action = nullptr;
};

// 60 lines: the story in seven paragraphs (lines 0..43), then empty lines.
const std::array<TSceneTextLine, 60>& StoryText();
// 12 lines: the keys.
const std::array<TSceneTextLine, 12>& HelpText();
