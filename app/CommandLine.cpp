// Command-line parsing.
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <set>
#include <string_view>

#include "app/controls/ControlsText.h"
#include "data/Scenes.h"
#include "data/Settings.h"

namespace {

// Succeeds only when the whole text is one number that fits T: "12x" stops at the 'x' and fails,
// an empty string fails, and a value out of T's range comes back as an error, not a wrapped value.
template <typename T>
bool ParseNumber(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

// The usage text goes to standard error after a parse error and to standard output with --help;
// both uses are in StartOptions below.
std::string CommandLineHelp() {
    return "usage:\n"
           "  zog [--scale N] [--fullscreen] [--record FILE] [--seed N] [--level INDEX] [--scene N]\n"
           "  zog --headless [--frames N] [--input FILE] [--seed N] [--level INDEX] [--scene N]\n"
           "      [--screenshot FILE.png] [--shots-every K DIR] [--state FILE.json]\n"
           "      [--trace FILE.jsonl [--trace-sprites]] [--answers FILE] [--record FILE]\n"
           "  zog --replay FILE [--headless ...]\n"
           "  zog --replay FILE --verify\n"
           "\n"
           "options:\n"
           "  --help               this text\n"
           "  --headless           run without a window or audio device, on a virtual clock\n"
           "  --frames N           run N frames, then close as the window's close box does\n"
           "  --input FILE         input script: lines 'FRAME TOKEN...' (Up Down Left Right\n"
           "                       Button1..Button32 none key:NAME pad:NAME text:STRING\n"
           "                       menu:ITEM)\n"
           "  --seed N             seed of the random generator (headless default 1)\n"
           "  --level INDEX        start at this level (set after start-up)\n"
           "  --scene N            request scene N instead of the title\n"
           "  --screenshot FILE    write the last frame as a PNG\n"
           "  --shots-every K DIR  write every K-th frame as DIR/frame_NNNNNN.png\n"
           "  --state FILE         write the game's state as JSON at exit\n"
           "  --trace FILE         write one JSON line per frame (with the frame's state hash)\n"
           "  --trace-sprites      the trace lines also list every live sprite\n"
           "  --answers FILE       answers to modal boxes, one per line (yes/no/ok/text)\n"
           "  --scale N            window scale (default: the largest that fits the desktop)\n"
           "  --fullscreen         start full screen\n"
           "  --record FILE        write a replay of this run, with the state hash of every\n"
           "                       frame, when the run ends (window, script or headless)\n"
           "  --replay FILE        play a recorded replay back\n"
           "  --verify             with --replay: run headless and stop with exit status 1 at\n"
           "                       the first frame whose state hash differs from the recording\n"
           "\n"
           "Files are written whole or not at all. Exit status: 0 for a run that did all it\n"
           "was asked; 2 when the options, a script or an output are refused before the first\n"
           "frame; 1 when an output cannot be written at the end, a script's menu item cannot\n"
           "be clicked, or --verify finds a difference. SIGTERM and SIGINT close the game as\n"
           "its close box does.\n";
}

// Reads the arguments in one pass, where each option that takes a value uses up the argument after
// it. The checks that span several options come after the loop. On any failure, error holds one
// line and nothing is returned.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine c;
    auto fail = [&](std::string message) -> std::optional<CommandLine> {
        error = std::move(message);
        return std::nullopt;
    };
    // The keys are views into argv, which outlive the parse. -h is stored as --help, so "-h
    // --help" counts as given twice. Values skipped by next never reach this set, so "--level 3
    // --scene 3" passes.
    std::set<std::string_view> seen;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // An option given twice would silently take its last value.
        if (!seen.insert(a == "-h" ? "--help" : a).second) return fail(std::string(a) + " is given twice");
        // The option's value: the next argument.
        auto next = [&](std::string_view& out) {
            // When no argument follows, i is left unchanged and the caller reports the missing
            // value.
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        // The value is checked against lo..hi as a long long, before the cast to the target's
        // type. So "--scale 17" and "--frames -1" fail, and the cast only ever sees a number
        // already in range.
        auto number = [&](auto& out, long long lo, long long hi) {
            std::string_view v;
            long long n = 0;
            if (!next(v) || !ParseNumber(v, n) || n < lo || n > hi) return false;
            out = static_cast<std::remove_reference_t<decltype(out)>>(n);
            return true;
        };
        std::string_view v;
        if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--headless") {
            c.headless = true;
        } else if (a == "--trace-sprites") {
            c.traceSprites = true;
        } else if (a == "--verify") {
            c.verify = true;
        } else if (a == "--fullscreen") {
            c.fullscreen = true;
        } else if (a == "--frames") {
            long n = 0;
            if (!number(n, 0, 1'000'000'000)) return fail("--frames takes a frame count");
            c.frames = n;
        } else if (a == "--seed") {
            // The seed is parsed straight into uint64_t rather than through number, so it can take
            // the whole unsigned 64-bit range, which a long long cannot hold.
            if (!next(v)) return fail("--seed takes a number");
            uint64_t n = 0;
            if (!ParseNumber(v, n)) return fail("--seed takes a number");
            c.seed = n;
        } else if (a == "--level") {
            int n = 0;
            if (!number(n, 0, 1'000'000)) return fail("--level takes a level index");
            c.level = n;
        } else if (a == "--scene") {
            int n = 0;
            // Scene numbers count from 1 up to kSceneCount; the error text takes the allowed range
            // from SceneRangeText.
            if (!number(n, 1, kSceneCount)) return fail("--scene takes a scene number " + SceneRangeText());
            c.scene = n;
        } else if (a == "--scale") {
            int n = 0;
            if (!number(n, 1, 16)) return fail("--scale takes a whole number 1..16");
            c.scale = n;
        } else if (a == "--shots-every") {
            // The option takes two values: the frame count K is read here, and then the folder.
            if (!number(c.shotsEvery, 1, 1'000'000'000)) return fail("--shots-every takes a frame count and a folder");
            // The next option is not a folder name: "--shots-every 1 --frames 2" lacks one.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--"))
                return fail("--shots-every needs a folder");
            // The check above has already made sure an argument follows, so this catches an empty
            // folder name given as "".
            if (!next(v) || v.empty()) return fail("--shots-every takes a frame count and a folder");
            c.shotsDir = v;
        } else if (a == "--input" || a == "--screenshot" || a == "--state" || a == "--trace" ||
                   a == "--answers" || a == "--record" || a == "--replay") {
            // An empty name would quietly write or read nothing.
            if (!next(v) || v.empty()) return fail(std::string(a) + " takes a file name");
            // Only the seven names let in by the condition above reach this line, so the last
            // branch of the chain is --replay.
            std::string& target = a == "--input"        ? c.inputFile
                                  : a == "--screenshot" ? c.screenshot
                                  : a == "--state"      ? c.stateFile
                                  : a == "--trace"      ? c.traceFile
                                  : a == "--answers"    ? c.answersFile
                                  : a == "--record"     ? c.recordFile
                                                        : c.replayFile;
            // The value is copied out of argv into the CommandLine's own string.
            target = v;
        } else {
            return fail("unknown option " + std::string(a));
        }
    }
    // These checks need the whole command line, so they wait until every argument is read; an
    // option order such as "--verify --replay f" is accepted.
    if (!c.inputFile.empty() && !c.replayFile.empty()) return fail("--input and --replay cannot be used together");
    if (c.traceSprites && c.traceFile.empty()) return fail("--trace-sprites needs --trace FILE");
    if (c.verify) {
        if (c.replayFile.empty()) return fail("--verify needs --replay FILE");
        if (c.frames) return fail("--verify checks the recording's own frames; --frames cannot be used with it");
        // The --verify case reports its own message first; the headless check at the end then
        // covers only a --headless given by the user.
        if (c.fullscreen || c.scale) return fail("--verify runs headless; --scale and --fullscreen need a window");
        // --verify always turns on headless, so a verify run never opens a window or plays audio.
        c.headless = true;
    }
    if (c.headless && (c.fullscreen || c.scale))
        return fail("--scale and --fullscreen need a window; they cannot be used with --headless");
    return c;
}

// Holds either the options to run with or the exit code to return at once. A parse error prints
// the message and the usage on stderr and gives 2. --help prints the usage and the controls help
// on stdout and gives 0.
std::variant<CommandLine, int> StartOptions(int argc, char** argv) {
    std::string error;
    std::optional<CommandLine> options = ParseCommandLine(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "zog: %s\n\n%s", error.c_str(), CommandLineHelp().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        std::fputs(ControlsHelp(SettingsPath()).c_str(), stdout);
        return 0;
    }
    // Moved out, so the file names in the options are not copied again.
    return *std::move(options);
}
