// zogkit difficulty: one number per level from what the bot knows about it: how far a
// small family of naive scripts (Right held, a jump on a fixed beat) gets, and how much
// the solver's search has to try before a run finishes it. Printed as a table.
//
// The naive scripts start from the level's start and, once the search has found a run,
// also from where that run first passes each further quarter of the level: played only
// from the start they measure no more than where the first deadly thing stands (in a keep
// all of them die within its first screens, whatever the rest of it holds).
#include <signal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "companion/Companion.h"
#include "data/LoadProgress.h"
#include "data/MapLibrary.h"
#include "media/platform/CollectingDialogs.h"
#include "tools/Command.h"
#include "tools/SolveFolder.h"
#include "tools/SolveProgress.h"
#include "tools/SolveSearch.h"

namespace {

constexpr const char* kUsage =
    "usage: zogkit difficulty [LEVEL ...] [--budget SECONDS] [--frames N] [--no-search] [--game DIR] [--map FILE] "
    "[--pack FILE]\n"
    "  LEVEL        a level's name or index (default: the road, 1-1 to 2-4, without the walk ani01)\n"
    "  --budget     seconds the search may take per level (default 60)\n"
    "  --frames     frames each naive script plays at most (default 2000)\n"
    "  --no-search  the naive scripts only\n"
    "  --game       the game's folder (default: the one beside this tool)\n"
    "  --map        a map library in place of the game folder's \"zog.map\"\n"
    "  --pack       a resource pack in place of the game folder's \"zog.pak\"\n";

// The road in the order a new game plays it; the walk after 1-1 plays itself.
const char* const kRoad[] = {"1-1", "1-2", "1-3", "1-4", "2-1", "2-2", "2-3", "2-4"};

// The naive family: Right held throughout, Up (and with it Shift for the high jump) held
// for kPress frames out of every period.
struct Naive {
    int period;  // frames
    bool high;
};
constexpr Naive kNaive[] = {{12, false}, {20, false}, {32, false}, {48, false},
                            {12, true},  {20, true},  {32, true},  {48, true}};
constexpr int kPress = 6;  // frames Up is held at each beat

// Where the naive scripts start: the level's start and, along the search's run, the first
// frames at which it has passed 1/kStarts, 2/kStarts, ... of the level's width.
constexpr int kStarts = 4;

// The search's effort counts from nothing at kEffortFloor segments (a level the search
// walks through) to fully at kEffortCeiling (a level that takes longer, or is not finished
// within the budget, counts as that), on a log scale.
constexpr double kEffortFloor = 100;
constexpr double kEffortCeiling = 100000;


struct Args {
    std::vector<std::string> levels;
    double budget = 60;
    long frames = 2000;
    bool search = true;
    SolveFolder::Sources sources{SolveFolder::DefaultGameDir(), "", ""};
};

std::optional<Args> Parse(const std::vector<std::string>& args) {
    Args a;
    std::vector<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            a.levels.push_back(arg);
            continue;
        }
        if (std::find(seen.begin(), seen.end(), arg) != seen.end()) {
            std::fprintf(stderr, "zogkit difficulty: %s given twice\n", arg.c_str());
            return std::nullopt;
        }
        seen.push_back(arg);
        if (arg == "--no-search") {
            a.search = false;
            continue;
        }
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "zogkit difficulty: %s needs a value\n%s", arg.c_str(), kUsage);
            return std::nullopt;
        }
        const std::string& value = args[++i];
        bool ok = true;
        if (SolveFolder::TakeOption("difficulty", arg, value, a.sources, a.budget, ok)) {
            if (!ok) return std::nullopt;
        } else if (arg == "--frames") {
            if (!companion::IsInteger(value) || value.size() > 6 || std::stol(value) < 1) {
                std::fprintf(stderr, "zogkit difficulty: --frames %s: give frames from 1 to 999999\n", value.c_str());
                return std::nullopt;
            }
            a.frames = std::stol(value);
        } else {
            std::fprintf(stderr, "zogkit difficulty: unknown option %s\n%s", arg.c_str(), kUsage);
            return std::nullopt;
        }
    }
    return a;
}

struct Level {
    int index = -1;
    std::string name;
    int widthPixels = 0;
    std::vector<SolveGoal> goals;
};

// The asked levels (or the road's) from the folder's map library; empty with why set
// when one is missing or the library does not load.
std::vector<Level> FindLevels(const std::vector<std::string>& wanted, std::string& why) {
    CollectingDialogs boxes;
    NoProgress progress;
    MapLibrary lib;
    CreateMapLib(lib, boxes);
    if (!LoadMapLib(lib, "zog.map", false, boxes, progress) || !lib.MapLib) {
        why = "the map library does not load" + (boxes.texts.empty() ? std::string() : ": " + boxes.texts.front());
        return {};
    }
    std::vector<std::string> names = wanted;
    if (names.empty())
        for (const char* road : kRoad)
            if (FindLevelIndex(*lib.MapLib, road) >= 0) names.push_back(road);
    std::vector<Level> levels;
    for (const std::string& w : names) {
        int index = FindLevelIndex(*lib.MapLib, w);
        if (index < 0 && companion::IsInteger(w) && w.size() < 6) index = std::stoi(w);
        const TMap* map = index >= 0 ? lib.MapLib->Map(index) : nullptr;
        if (!map) {
            why = "no level \"" + w + "\" (there are levels 0.." + std::to_string(lib.MapLib->Count() - 1) + ")";
            return {};
        }
        levels.push_back({index, map->LevelName, map->Width() * 16, SolveProgress::Goals(*map)});
    }
    if (levels.empty()) why = "the map library holds none of the road's levels; name the levels";
    return levels;
}

struct NaiveResult {
    double reach = 0;  // share of the way from its start to the level's end: 1 when finished
    bool survived = false;  // played all its frames, or finished, with no life lost
};

// A start of the naive scripts: the search's run is played for `frame` frames first.
struct Start {
    long frame = 0;
};

// The starts along the found run: the level's start, then the first frame at which the
// run has passed each further share of the width (a share it never passes alive adds none).
std::vector<Start> FindStarts(const Level& level, const SolveTimeline* run, long runFrames, std::string& problem) {
    std::vector<Start> starts{{0}};
    if (!run) return starts;
    SolveGame game(level.index);
    if (!game.Ready()) {
        problem = game.Problem();
        return {};
    }
    int next = 1;
    for (long f = 0; f < runFrames && next < kStarts; ++f) {
        if (!game.Step(run->HeldAt(f))) break;
        const SolveView& v = game.View();
        if (v.outcome != SolveOutcome::Playing) break;
        if (v.worldX >= level.widthPixels * next / double(kStarts)) {
            starts.push_back({f + 1});
            ++next;
        }
    }
    return starts;
}

// One naive script on a fresh game of the level, from a start: the share of the way from
// the start to the level's end it gets.
NaiveResult PlayNaive(const Level& level, const SolveTimeline* run, const Start& start, const Naive& n, long frames,
                      std::string& problem) {
    SolveGame game(level.index);
    if (!game.Ready()) {
        problem = game.Problem();
        return {};
    }
    for (long f = 0; run && f < start.frame; ++f)
        if (!game.Step(run->HeldAt(f))) {
            problem = "the search's run ends before its own frame " + std::to_string(start.frame);
            return {};
        }
    const double x0 = game.View().worldX;
    const double span = std::max(1.0, level.widthPixels - x0);
    auto share = [&](double best) { return std::clamp((best - x0) / span, 0.0, 1.0); };
    const InputSet jump = Bit(isUp) | (n.high ? Bit(Button(5)) : 0);
    double best = x0;
    for (long f = 0; f < frames; ++f) {
        const InputSet held = Bit(isRight) | (f % n.period < kPress ? jump : 0);
        if (!game.Step(held)) break;
        const SolveView& v = game.View();
        if (v.outcome == SolveOutcome::Lost) return {share(best), false};
        if (v.outcome == SolveOutcome::Finished || v.outcome == SolveOutcome::Leaving) return {1.0, true};
        best = std::max(best, v.worldX);
    }
    return {share(best), true};
}

void OnStopSignal(int) { SolveRequestStop(); }

int Run(const std::vector<std::string>& argsIn) {
    std::optional<Args> args = Parse(argsIn);
    if (!args) return 2;
    SolveFolder folder(args->sources);
    if (!folder.Ok()) {
        std::fprintf(stderr, "zogkit difficulty: %s\n", folder.Problem().c_str());
        return 2;
    }
    std::string why;
    const std::vector<Level> levels = FindLevels(args->levels, why);
    if (levels.empty()) {
        std::fprintf(stderr, "zogkit difficulty: %s\n", why.c_str());
        return 2;
    }
    struct sigaction stop{}, oldInt{}, oldTerm{};
    stop.sa_handler = OnStopSignal;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGINT, &stop, &oldInt);
    sigaction(SIGTERM, &stop, &oldTerm);

    // Difficulty, 0 (a naive script walks through it at once) to 100: half from how short
    // of the exit the naive scripts fall on average (from every start), half from the
    // search's effort on a log scale (ten times the segments, a third of the way up).
    std::printf("%-8s %7s %9s %9s %9s %10s\n", "level", "reach%", "survived", "segments", "seconds", "difficulty");
    int status = 0;
    for (const Level& level : levels) {
        double effort = 0;
        std::string segments = "-", seconds = "-";
        SolveResult result;  // the found run, which the naive starts follow
        if (args->search) {
            SolveOptions options;
            options.level = level.index;
            options.actions = SolveActionsFor(level.name);
            options.goals = level.goals;
            options.budgetSeconds = args->budget;
            result = SolveLevel(options);
            if (!result.problem.empty()) {
                std::fprintf(stderr, "zogkit difficulty: %s: %s\n", level.name.c_str(), result.problem.c_str());
                status = 1;
                continue;
            }
            const double counted = result.found ? std::min<double>(result.segments, kEffortCeiling) : kEffortCeiling;
            effort = std::clamp(std::log10(std::max(counted, 1.0) / kEffortFloor) /
                                    std::log10(kEffortCeiling / kEffortFloor),
                                0.0, 1.0);
            segments = (result.found ? "" : ">") + std::to_string(result.segments);
            char s[32];
            std::snprintf(s, sizeof s, "%.1f", result.seconds);
            seconds = s;
        }
        // The naive half: the family from every start, each run's share of the way left.
        const SolveTimeline* run = result.found ? &result.timeline : nullptr;
        std::string problem;
        const std::vector<Start> starts = FindStarts(level, run, result.found ? result.leaveFrame : 0, problem);
        double reach = 0;
        int survived = 0, played = 0;
        for (const Start& start : starts) {
            for (const Naive& n : kNaive) {
                NaiveResult r = PlayNaive(level, run, start, n, args->frames, problem);
                if (!problem.empty()) break;
                reach += r.reach;
                survived += r.survived;
                ++played;
            }
            if (!problem.empty()) break;
        }
        if (!problem.empty() || played == 0) {
            std::fprintf(stderr, "zogkit difficulty: %s: %s\n", level.name.c_str(), problem.c_str());
            status = 1;
            continue;
        }
        reach /= played;
        const double difficulty = 50 * (1 - reach) + (args->search ? 50 * effort : 0);
        std::printf("%-8s %7.0f %7d/%d %9s %9s %10.0f\n", level.name.c_str(), 100 * reach, survived, played,
                    segments.c_str(), seconds.c_str(), difficulty);
        std::fflush(stdout);
    }
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);
    return status;
}

zogkit::Registrar reg{{"difficulty", "difficulty [LEVEL ...] [--budget S] [--no-search] ...",
                       "a difficulty number per level from naive scripts and the solver's effort", Run}};

}  // namespace
