// The story and the key help, as the scrolling scenes show them.
#include "app/SceneTexts.h"

#include <cstddef>

namespace {

// Story paragraphs alternate between these two; yellow also marks the help's heading.
constexpr TColor kYellow = RGB(255, 255, 0);
constexpr TColor kGreen = RGB(0, 255, 0);

}  // namespace

const std::array<TSceneTextLine, 60>& StoryText() {
    // Built once by the lambda on the first call; the reference returned stays valid for the rest
    // of the program.
    static const std::array<TSceneTextLine, 60> lines = [] {
        // Seven paragraphs, one empty line between two; odd paragraphs yellow, even green.
        const char* const paragraphs[7][7] = {
            {"Tavio grew up in a village of green hills,", "where the wind smells of apples and rain,",
             "and the only trouble for years on end", "was a goat that ate the washing.", "Tavio was small, quick and curious,",
             "and could jump higher than any fence.", nullptr},
            {"Then one morning the bells stayed silent.", "The lanterns of the castle had gone dark",
             "and the fields were full of strange walkers", "that nobody in the village had ever seen.",
             "The friend who kept the castle lights was gone.", nullptr},
            {"A letter lay on Tavio's doorstep:", "\"The lights went out when the old bridge",
             "fell into the lake of fire. Follow the pipes,", "cross the caves and the water, and find me",
             "before the last lantern burns down.\"", "It was signed with a little lantern.", nullptr},
            {"So Tavio pulled on a hood, filled a pocket", "with bread and set out at sunrise.",
             "Coins gleamed in the blocks above the road,", "and every one of them was a small hope.",
             "Pipes, gaps and hungry flowers barred the way.", nullptr},
            {"Under the hills the caves were black and cold.", "Shells rolled, walkers marched, and more",
             "than once Tavio fell and had to begin again.", "But each time the road came back a little",
             "shorter, and the jumps a little higher.", "Tavio learned where the hidden blocks were.",
             nullptr},
            {"Past the caves lay the lake, wide and still.", "Tavio took a deep breath and dived,",
             "swimming among the fish and the bubbles", "toward the glow of the far shore,", "holding each breath as long as a song.", nullptr},
            {"There, at the end of the burning bridge,", "the castle waits with one lantern left.",
             "Run, jump and swim, Tavio.", "The whole valley is counting on you.", "Bring back the light.", nullptr},
        };
        std::array<TSceneTextLine, 60> out{};
        // Every slot starts as an empty white line of size 8, so the rows after the story come out
        // blank.
        for (auto& l : out) l = {"", RGB(255, 255, 255), 8};
        std::size_t i = 0;
        for (int p = 0; p < 7; ++p) {
            // A blank white line goes before each paragraph but the first. The 38 text lines and 6
            // separators fill indices 0 to 43, leaving 16 blank rows; the lines written must stay
            // within the 60 slots.
            if (p > 0) out[i++] = {"", RGB(255, 255, 255), 8};
            // A null pointer ends a paragraph's row early. Paragraphs 0, 2, 4 and 6 come out
            // yellow, 1, 3 and 5 green.
            for (int k = 0; k < 7 && paragraphs[p][k]; ++k) out[i++] = {paragraphs[p][k], p % 2 == 0 ? kYellow : kGreen, 8};
        }
        return out;
    }();
    return lines;
}

const std::array<TSceneTextLine, 12>& HelpText() {
    // The keys as the README lists them, in words a newcomer reads at a glance.
    constexpr TColor kWhite = RGB(255, 255, 255);
    // Twelve entries fill the array exactly; rows with an action show it as a second column, while
    // the heading and the blank spacers leave it null.
    static const std::array<TSceneTextLine, 12> lines = {{
        {"Keyboard", kYellow, 8},
        {"Left / A", kWhite, 8, "Walk left"},
        {"Right / D", kWhite, 8, "Walk right"},
        {"Up / W", kWhite, 8, "Jump, swim up"},
        {"Space", kWhite, 8, "Fire, start"},
        {"", kWhite, 8},
        {"Shift + Up", kWhite, 8, "High jump"},
        {"", kWhite, 8},
        {"Pause", kWhite, 8, "Pause, go on"},
        {"Esc", kWhite, 8, "Pause, go on"},
        {"", kWhite, 8},
        {"C", kWhite, 8, "Choose controls"},
    }};
    // The same static table comes back on every call; its texts are literals, so the pointers stay
    // valid.
    return lines;
}
