// The program's command-line options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

struct CommandLine {
    bool help = false;
    bool headless = false;
    std::optional<long> frames;       // run this many frames, then close
    std::string inputFile;            // input script (headless or window)
    std::optional<uint64_t> seed;     // the random generator's seed
    std::optional<int> level;         // player.level once start-up is over
    std::optional<int> scene;         // requested instead of the title
    std::string screenshot;           // PNG of the last frame
    long shotsEvery = 0;              // with shotsDir: a PNG every K frames
    std::string shotsDir;
    std::string stateFile;            // JSON at exit
    std::string traceFile;            // one JSON object per frame
    bool traceSprites = false;        // the trace lines carry the sprites array
    std::string answersFile;          // answers to modal boxes
    std::optional<int> scale;         // window scale
    bool fullscreen = false;
    std::string recordFile;           // replay written when the window closes
    std::string replayFile;           // replay to play back
    bool verify = false;              // check the replay's recorded state hashes (runs headless)
};

// Parses argv; on a bad option returns nothing and sets error.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error);
std::string CommandLineHelp();

// The options of a start, or the exit code when the start ends here: a bad option prints
// its message and the usage on stderr (2), --help the usage and the keys in force (0).
std::variant<CommandLine, int> StartOptions(int argc, char** argv);
