// zogkit solve: searches for an input script that finishes a level, proves it by playing
// the script in a fresh game, and writes it.
#include <signal.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "companion/Companion.h"
#include "data/LoadProgress.h"
#include "data/MapLibrary.h"
#include "media/util/AtomicFile.h"
#include "media/platform/CollectingDialogs.h"
#include "media/util/WholeFile.h"
#include "tools/Command.h"
#include "tools/SolveFolder.h"
#include "tools/SolveSearch.h"

namespace {

// Printed after an argument problem and, with nothing before it, when no level is given.
constexpr const char* kUsage =
    "usage: zogkit solve LEVEL [--out SCRIPT] [--budget SECONDS] [--game DIR] [--map FILE] [--pack FILE] "
    "[--segment FRAMES]\n"
    "  LEVEL     a level's name (\"1-2\") or index in the map library\n"
    "  --out     where the script goes (default: standard output)\n"
    "  --budget  seconds the search may take (default 60)\n"
    "  --game    the game's folder (default: the one beside this tool)\n"
    "  --map     a map library in place of the game folder's \"zog.map\"\n"
    "  --pack    a resource pack in place of the game folder's \"zog.pak\"\n"
    "  --segment frames each input choice is held (default 8)\n";

// Parsed command line; each field keeps its default unless its option appears, and level stays
// empty until a bare argument fills it.
struct Args {
    std::string level;
    std::string out;
    double budget = 60;
    int segment = 8;
    // Starts from DefaultGameDir with the other two source fields empty; TakeOption may replace
    // any of them.
    SolveFolder::Sources sources{SolveFolder::DefaultGameDir(), "", ""};
};

// Parses the arguments; on a problem prints it and returns nothing.
std::optional<Args> Parse(const std::vector<std::string>& args) {
    Args a;
    std::vector<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Anything not starting with "--" is taken as the level, so a second bare argument is an
        // error rather than replacing the first.
        if (arg.rfind("--", 0) != 0) {
            if (!a.level.empty()) {
                std::fprintf(stderr, "zogkit solve: one level at a time (\"%s\" and \"%s\")\n", a.level.c_str(), arg.c_str());
                return std::nullopt;
            }
            a.level = arg;
            continue;
        }
        // An option as the last argument has no value to take.
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "zogkit solve: %s needs a value\n%s", arg.c_str(), kUsage);
            return std::nullopt;
        }
        // Repeats are caught by exact option text before the option is checked, so "--out a --out
        // b" fails even though both are valid.
        for (const std::string& s : seen)
            if (s == arg) {
                std::fprintf(stderr, "zogkit solve: %s given twice\n", arg.c_str());
                return std::nullopt;
            }
        seen.push_back(arg);
        // The value is consumed here, so it is never read as the level even when it starts with
        // "--".
        const std::string& value = args[++i];
        bool ok = true;
        // TakeOption claims the options it knows and clears ok on a bad value; the reason is left
        // for it to print, so nothing more is printed here.
        if (SolveFolder::TakeOption("solve", arg, value, a.sources, a.budget, ok)) {
            if (!ok) return std::nullopt;
        } else if (arg == "--out") {
            // The search runs in a scratch folder: a path given relative to where the tool
            // was started must still name the same file when the script is written.
            a.out = std::filesystem::absolute(value).string();
        } else if (arg == "--segment") {
            // The length limit keeps stoi away from overflow: "200" passes it but fails the range,
            // "0008" is refused by length.
            if (!companion::IsInteger(value) || value.size() > 3 || std::stoi(value) < 1 || std::stoi(value) > 120) {
                std::fprintf(stderr, "zogkit solve: --segment %s: give frames from 1 to 120\n", value.c_str());
                return std::nullopt;
            }
            a.segment = std::stoi(value);
        } else {
            std::fprintf(stderr, "zogkit solve: unknown option %s\n%s", arg.c_str(), kUsage);
            return std::nullopt;
        }
    }
    if (a.level.empty()) {
        std::fprintf(stderr, "%s", kUsage);
        return std::nullopt;
    }
    return a;
}

// The level's index, name and width in pixels, from the folder's map library.
struct LevelInfo {
    // Stays -1 until a name or number matches.
    int index = -1;
    std::string name;
    int widthPixels = 0;
    // Number of levels in the library, used only to list the valid range when the level is not
    // found.
    int count = 0;
    std::vector<SolveGoal> goals;
};

// Opens "zog.map" by a relative name, so it reads whatever library is in the current folder at the
// call; Run calls it only after building SolveFolder.
std::optional<LevelInfo> FindLevel(const std::string& wanted, std::string& why) {
    CollectingDialogs boxes;
    NoProgress progress;
    MapLibrary lib;
    CreateMapLib(lib, boxes);
    if (!LoadMapLib(lib, "zog.map", false, boxes, progress) || !lib.MapLib) {
        why = "the map library does not load" + (boxes.texts.empty() ? std::string() : ": " + boxes.texts.front());
        return std::nullopt;
    }
    LevelInfo info;
    info.count = lib.MapLib->Count();
    info.index = FindLevelIndex(*lib.MapLib, wanted);
    // A name match wins; only when none matches is a short all-digit string used as an index, so
    // "7" means index 7 unless some level is named "7".
    if (info.index < 0 && companion::IsInteger(wanted) && wanted.size() < 6) info.index = std::stoi(wanted);
    const TMap* level = info.index >= 0 ? lib.MapLib->Map(info.index) : nullptr;
    if (!level) {
        why = "no level \"" + wanted + "\" (there are levels 0.." + std::to_string(info.count - 1) + ")";
        return std::nullopt;
    }
    info.name = level->LevelName;
    // Reported against the best run's x when no run finishes.
    info.widthPixels = level->Width() * 16;
    info.goals = SolveProgress::Goals(*level);
    return info;
}

// For example index 5 named "1-2" gives "1-2 (index 5)".
std::string LevelLabel(int index, const std::string& name) { return name + " (index " + std::to_string(index) + ")"; }

// Lets the search wind down and still report its result instead of the process ending at once.
void OnStopSignal(int) { SolveRequestStop(); }

// Plays the script in a fresh game; empty when it finishes the level into destination.
std::string Replay(int level, const std::string& script, int destination) {
    SolveGame game(level, script);
    if (!game.Ready()) return game.Problem();
    // Stops at the first frame the level is finished or lost, or when Step reports nothing left to
    // play.
    while (game.Step() && game.View().outcome != SolveOutcome::Finished && game.View().outcome != SolveOutcome::Lost) {
    }
    const SolveView& v = game.View();
    // The message gives frame - 1, one less than the view's frame count.
    if (v.outcome == SolveOutcome::Lost) return "the hero was lost at frame " + std::to_string(v.frame - 1);
    if (v.outcome != SolveOutcome::Finished)
        return "the level had not ended by the script's last frame " + std::to_string(v.frame - 1);
    // A run can finish yet exit into another level; the replay must end where the search's run
    // did.
    if (v.level != destination)
        return "it led to level " + std::to_string(v.level) + ", the search's run to " + std::to_string(destination);
    return "";
}

// Exits 2 for argument or setup problems found before the search, 1 when the search, writing or
// replay fails, and 0 once the script is proved and written.
int Run(const std::vector<std::string>& argsIn) {
    std::optional<Args> args = Parse(argsIn);
    if (!args) return 2;
    if (!args->out.empty()) {
        std::string why;
        // Checked before the search so a bad output path fails without spending the budget.
        if (!CanSaveAt(args->out, why)) {
            std::fprintf(stderr, "zogkit solve: %s\n", why.c_str());
            return 2;
        }
    }
    SolveFolder folder(args->sources);
    if (!folder.Ok()) {
        std::fprintf(stderr, "zogkit solve: %s\n", folder.Problem().c_str());
        return 2;
    }
    std::string why;
    std::optional<LevelInfo> level = FindLevel(args->level, why);
    if (!level) {
        std::fprintf(stderr, "zogkit solve: %s\n", why.c_str());
        return 2;
    }

    SolveOptions options;
    options.level = level->index;
    // The action set depends on the level's name.
    options.actions = SolveActionsFor(level->name);
    options.goals = level->goals;
    options.budgetSeconds = args->budget;
    options.segmentFrames = args->segment;
    // While SolveLevel runs, SIGINT and SIGTERM only ask it to stop; the previous handlers are
    // restored right after, so the replay and writing are not covered.
    struct sigaction stop{}, oldInt{}, oldTerm{};
    stop.sa_handler = OnStopSignal;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGINT, &stop, &oldInt);
    sigaction(SIGTERM, &stop, &oldTerm);
    SolveResult result = SolveLevel(options);
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);

    const std::string label = LevelLabel(level->index, level->name);
    // A problem reported by the search wins over any found or not-found result.
    if (!result.problem.empty()) {
        std::fprintf(stderr, "zogkit solve: %s: %s\n", label.c_str(), result.problem.c_str());
        return 1;
    }
    // Interrupted is checked before stopped, so a signal that arrives is reported as such even if
    // the budget ran out too.
    if (!result.found) {
        std::fprintf(stderr, "zogkit solve: no run finished %s %s (%.1f s, %ld segments): the best run got to x %.0f of %d\n",
                     label.c_str(),
                     result.interrupted ? "before it was stopped"
                     : result.stopped   ? "within the budget"
                                        : "with every choice tried",
                     result.seconds,
                     result.segments, result.bestX, level->widthPixels);
        return 1;
    }

    // snprintf cuts the line at 159 characters rather than overrunning.
    char search[160];
    std::snprintf(search, sizeof search, "Search: %.1f s, %ld segments of %d frames tried.", result.seconds,
                  result.segments, options.segmentFrames);
    std::vector<std::string> comments = {
        "Finishes level " + label + " with no life lost; found by the bot (zogkit solve).",
        "The hero reaches the exit in frame " + std::to_string(result.leaveFrame) + "; the level ends in frame " +
            std::to_string(result.endFrame) + " (" + std::to_string(result.endFrame + 1) + " frames), into level " +
            std::to_string(result.destination) + ", scene " + std::to_string(result.destinationScene) + ".",
        search,
        "Frame 0 is the first frame of the level (zog --level " + std::to_string(level->index) +
            " --scene 4 --input THIS).",
    };
    // The script text carries the four comment lines; with endFrame 599 the second one says the
    // level ends in frame 599 after 600 frames.
    const std::string text = result.timeline.ScriptText(comments, result.endFrame);
    // The proof is the script as written, played from scratch.
    const std::string proof = (folder.Path() / "found.txt").string();
    // This three-argument WriteWholeFile reports through why instead of throwing.
    if (!WriteWholeFile(proof, text, &why)) {
        std::fprintf(stderr, "zogkit solve: %s\n", why.c_str());
        return 1;
    }
    // Playing back the written file tests the script text itself, not just the search's timeline;
    // nothing reaches --out or standard output unless this passes.
    if (std::string wrong = Replay(level->index, proof, result.destination); !wrong.empty()) {
        std::fprintf(stderr, "zogkit solve: %s: the found run does not replay: %s\n", label.c_str(), wrong.c_str());
        return 1;
    }
    // Without --out the script alone goes to standard output, and the summary below goes to
    // standard error so the two do not mix.
    if (args->out.empty()) {
        std::fputs(text.c_str(), stdout);
    } else if (!WriteWholeFile(args->out, text, &why)) {
        std::fprintf(stderr, "zogkit solve: %s\n", why.c_str());
        return 1;
    }
    // A replay from a checkpoint that went elsewhere than its forked twin means the game
    // is not deterministic; the search went on without that run, but it is worth knowing.
    const std::string diverged =
        result.divergences ? "; " + std::to_string(result.divergences) + " replays did not repeat their run" : "";
    // The summary goes to standard output only when the script went to a file.
    std::fprintf(args->out.empty() ? stderr : stdout,
                 "zogkit solve: %s finished in %ld frames into level %d (scene %d); search %.1f s, %ld segments%s%s%s\n",
                 label.c_str(), result.endFrame + 1, result.destination, result.destinationScene, result.seconds,
                 result.segments, diverged.c_str(), args->out.empty() ? "" : "; script ", args->out.c_str());
    return 0;
}

// A namespace-scope object, so "solve" is registered during static initialization.
zogkit::Registrar reg{{"solve", "solve LEVEL [--out SCRIPT] [--budget S] ...",
                       "search for an input script that finishes a level, and prove it", Run}};

}  // namespace
