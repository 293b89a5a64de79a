// The solver: its scripts, its progress key, and searches on small levels built here
// (one that needs a run over a pit and a high jump onto a wall, one with no way out).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/record/InputScript.h"
#include "data/Map.h"
#include "support/FileText.h"
#include "support/GameDir.h"
#include "tools/SolveFolder.h"
#include "tools/SolveGame.h"
#include "tools/SolveProgress.h"
#include "tools/SolveScript.h"
#include "tools/SolveSearch.h"
#include "support/BuildPaths.h"

namespace fs = std::filesystem;

namespace {

const InputSet kUp = Bit(isUp), kRight = Bit(isRight), kLeft = Bit(isLeft), kHigh = Bit(Button(5)),
               kFire = Bit(Button(1));


int Shell(const std::string& cmd) {
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// 40 columns: ground on rows 13 and 14 with a pit of three cells at columns 9..11, a wall
// three cells high (48 pixels: beyond the low jump's 38, within the high jump's 65) at
// columns 20..21, and, when withExit, a pipe mouth (tile 90) standing at column 36.
// With obstacles false: the same ground without the pit and the wall, named "flat-test".
std::string TestLevel(bool withExit, bool obstacles = true) {
    std::string text =
        std::string(obstacles ? "name solve-test" : "name flat-test") + "\nmusic back1.mid\nbackground Blue\nsky 0xFF0000\nstart 1 12\nfurther 1 12 1 12\n"
        "rowskins 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        "tile-legend\n. 0\n= 1\n# 2\ne 90\nend\nobject-legend\n. 0\nend\ntile-grid\n";
    for (int r = 0; r < 15; ++r) {
        std::string row(40, '.');
        if (obstacles && r >= 10 && r <= 12) row[20] = row[21] = '#';
        if (withExit && r == 12) row[36] = 'e';
        // The flat level ends in a wall past its exit, so that no jump carries the hero over
        // the exit to the level's far edge.
        if (withExit && !obstacles && r < 13) row[37] = row[38] = row[39] = '#';
        if (r >= 13) {
            row = std::string(40, r == 13 ? '=' : '#');
            if (obstacles) row[9] = row[10] = row[11] = '.';
        }
        text += row + "\n";
    }
    text += "end\nobject-grid\n";
    for (int r = 0; r < 15; ++r) text += std::string(40, '.') + "\n";
    return text + "end\n";
}

// 40 columns of ground with a pit three cells wide at each of pitColumns, an exit at
// column 36 and a wall behind it.
std::string PitsLevel(const std::string& name, const std::vector<int>& pitColumns) {
    std::string text = "name " + name +
                       "\nmusic back1.mid\nbackground Blue\nsky 0xFF0000\nstart 1 12\nfurther 1 12 1 12\n"
                       "rowskins 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                       "tile-legend\n. 0\n= 1\n# 2\ne 90\nend\nobject-legend\n. 0\nend\ntile-grid\n";
    for (int r = 0; r < 15; ++r) {
        std::string row(40, r < 13 ? '.' : r == 13 ? '=' : '#');
        if (r < 13) row[37] = row[38] = row[39] = '#';
        if (r == 12) row[36] = 'e';
        if (r >= 13)
            for (int c : pitColumns) row[c] = row[c + 1] = row[c + 2] = '.';
        text += row + "\n";
    }
    text += "end\nobject-grid\n";
    for (int r = 0; r < 15; ++r) text += std::string(40, '.') + "\n";
    return text + "end\n";
}

// 30 columns of flat ground closed on the right by a wall up to the top, and a warp
// pipe entrance to level 4 (TJump4, map id 84), which takes Down held while touching it,
// standing on the ground at column 15.
std::string PipeLevel(const std::string& name) {
    std::string text = "name " + name +
                       "\nmusic back1.mid\nbackground Blue\nsky 0xFF0000\nstart 1 12\nfurther 1 12 1 12\n"
                       "rowskins 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                       "tile-legend\n. 0\n= 1\n# 2\nend\nobject-legend\n. 0\nJ 84\nend\ntile-grid\n";
    for (int r = 0; r < 15; ++r)
        text += r < 13 ? std::string(29, '.') + "#\n" : std::string(30, r == 13 ? '=' : '#') + "\n";
    text += "end\nobject-grid\n";
    for (int r = 0; r < 15; ++r) text += r == 12 ? std::string(15, '.') + "J" + std::string(14, '.') + "\n" : std::string(30, '.') + "\n";
    return text + "end\n";
}

// Builds a map library of these levels in dir with the map tool; its path.
std::string BuildMap(GameDir& dir, const std::vector<std::string>& levels) {
    const fs::path src = dir.Path() / "levels-src";
    fs::create_directories(src);
    fs::copy_file(std::string(ZOG_SOURCE_DIR) + "/assets/maps/tileset.txt", src / "tileset.txt");
    std::string list = "notice ZOG test levels\ntileset tileset.txt\n";
    for (size_t i = 0; i < levels.size(); ++i) {
        Write((src / ("level" + std::to_string(i) + ".txt")).string(), levels[i]);
        list += "level level" + std::to_string(i) + ".txt\n";
    }
    Write((src / "levels.txt").string(), list);
    const std::string map = dir / "test.map";
    EXPECT_EQ(Shell(std::string("'") + ZOGKIT_EXE + "' map-build '" + src.string() + "' '" + map + "' > '" +
                    dir / "map-build.txt" + "' 2>&1"),
              0)
        << FileText(dir / "map-build.txt");
    return map;
}

// The processes whose process group is group (from /proc).
std::vector<int> ProcessesInGroup(int group) {
    std::vector<int> found;
    for (const auto& e : fs::directory_iterator("/proc")) {
        const std::string name = e.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(e.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // pid (comm) state ppid pgrp ...: the fields after the command's closing bracket.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0, pgrp = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d %d", &state, &ppid, &pgrp) == 3 && pgrp == group)
            found.push_back(std::stoi(name));
    }
    return found;
}

TEST(SolveScript, TheWrittenScriptParsesAndHoldsWhatTheRunHeld) {
    SolveTimeline run;
    // Run, a high jump, the high jump again (Up must be let go for a frame to count as
    // a new press), a standing pause, then nothing from the exit on.
    const std::vector<InputSet> actions = {kRight | kFire, kRight | kUp | kHigh, kRight | kUp | kHigh, 0, kLeft | kUp};
    for (size_t i = 0; i < actions.size(); ++i) run.Segment(static_cast<long>(i) * 8, actions[i]);
    run.Hold(37, 0);
    const std::string text = run.ScriptText({"found by the bot", "second line"}, 90);

    std::string error;
    std::optional<InputScript> script = ParseInputScript(text, error);
    ASSERT_TRUE(script) << error << "\n" << text;
    EXPECT_EQ(script->FrameSpan(), 91);
    EXPECT_EQ(text.rfind("# found by the bot\n# second line\n", 0), 0u) << text;

    InputSet held = 0;
    ScriptPlayer player(*script);
    for (long frame = 0; frame <= 90; ++frame) {
        for (const ScriptLine* line : player.LinesFor(frame))
            if (line->held) held = *line->held;
        const size_t segment = static_cast<size_t>(frame / 8);
        InputSet expected = 0;
        if (frame < 37 && segment < actions.size())
            expected = SolveTimeline::SegmentHeld(actions[segment], segment ? actions[segment - 1] : 0,
                                                  static_cast<int>(frame % 8));
        ASSERT_EQ(held, expected) << "frame " << frame << "\n" << text;
        EXPECT_EQ(run.HeldAt(frame), expected) << "frame " << frame;
    }
    // The second high jump lets Up go for its first frame only.
    EXPECT_EQ(run.HeldAt(16), kRight | kHigh);
    EXPECT_EQ(run.HeldAt(17), kRight | kUp | kHigh);
    EXPECT_EQ(InputTokens(kRight | kUp | kHigh), "Up Right Button5");
    EXPECT_EQ(InputTokens(0), "none");
}

TEST(SolveProgress, TheKeyRoundsPositionAndTimeAndTellsStatesApart) {
    SolveView base;
    base.frame = 160;
    base.worldX = 200.4;
    base.worldY = 180.2;
    base.vState = 1;
    base.vSpeed = 12;
    base.power = 1;
    struct Case {
        const char* what;
        void (*change)(SolveView&);
        bool same;
    };
    const Case cases[] = {
        {"a pixel to the right, in the same cell", [](SolveView& v) { v.worldX += 1; }, true},
        {"a frame later, in the same time bucket", [](SolveView& v) { v.frame += 1; }, true},
        {"a cell to the right", [](SolveView& v) { v.worldX += SolveProgress::kCellPixels; }, false},
        {"a cell lower", [](SolveView& v) { v.worldY += SolveProgress::kCellPixels; }, false},
        {"a time bucket later", [](SolveView& v) { v.frame += SolveProgress::kBucketFrames; }, false},
        {"falling instead of rising", [](SolveView& v) { v.vState = 2; }, false},
        {"much slower", [](SolveView& v) { v.vSpeed = 2; }, false},
        {"small instead of big", [](SolveView& v) { v.power = 0; }, false},
        {"hurt", [](SolveView& v) { v.heroState = 1; }, false},
        {"left of the level's start", [](SolveView& v) { v.worldX = -3; }, false},
    };
    for (const Case& c : cases) {
        SolveView v = base;
        c.change(v);
        EXPECT_EQ(SolveProgress::VisitKey(v) == SolveProgress::VisitKey(base), c.same) << c.what;
    }
    // Farther first; as far but later, or smaller, second.
    SolveView farther = base, later = base, smaller = base;
    farther.worldX += 10;
    later.frame += 40;
    smaller.power = 0;
    EXPECT_GT(SolveProgress::Score(farther, {}), SolveProgress::Score(base, {}));
    EXPECT_LT(SolveProgress::Score(later, {}), SolveProgress::Score(base, {}));
    EXPECT_LT(SolveProgress::Score(smaller, {}), SolveProgress::Score(base, {}));
}

TEST(SolveProgress, RunsAreDrawnToTheNearestExitAtTheLevelsEnd) {
    // A warp halfway at cell (20, 5); near the end an exit object at (44, 11), a pipe mouth
    // at (52, 12) and a flag pole at (60, 11).
    TMap level(64, 15);
    level.Layers[1].Set(20, 5, 85);
    level.Layers[1].Set(44, 11, 6);
    level.Layers[0].Set(52, 12, 90);
    level.Layers[1].Set(60, 11, 8);
    const std::vector<SolveGoal> goals = SolveProgress::Goals(level);
    ASSERT_EQ(goals.size(), 3u);  // the warp halfway is a side trip, not the way on
    const auto at = [](double x, double y) {
        SolveView v;
        v.worldX = x;
        v.worldY = y;
        return v;
    };
    struct Case {
        const char* what;
        SolveView nearer, farther;
    };
    const Case cases[] = {
        {"closer to the pipe from the left", at(820, 192), at(800, 192)},
        {"level with the pipe rather than above it", at(832, 192), at(832, 120)},
        {"at the exit object (half a cell right, up)", at(712, 168), at(704, 176)},
        {"at the flag pole at any height", at(960, 40), at(930, 176)},
        {"on to the end rather than at the warp halfway", at(400, 72), at(328, 72)},
    };
    for (const Case& c : cases)
        EXPECT_GT(SolveProgress::Progress(c.nearer, goals), SolveProgress::Progress(c.farther, goals)) << c.what;
    EXPECT_EQ(SolveProgress::Progress(at(832, 192), goals), 0);
    EXPECT_EQ(SolveProgress::Progress(at(960, 10), goals), SolveProgress::Progress(at(960, 200), goals));
    // Without exits, progress is the world x.
    EXPECT_EQ(SolveProgress::Progress(at(123, 45), {}), 123);
}

TEST(SolveSearch, ALevelWithAPitAndAHighWallIsSolvedAndItsScriptReplays) {
    GameDir dir("solve-level");
    const std::string map = BuildMap(dir, {TestLevel(true)});
    SolveFolder folder({ZOG_GAME_DIR, map, ""});
    ASSERT_TRUE(folder.Ok()) << folder.Problem();

    SolveOptions options;
    options.level = 0;
    // Running and the low jump alone get over the pit but never onto the wall.
    options.budgetSeconds = 10;
    options.actions = {kRight, kRight | kUp, 0, kLeft};
    SolveResult low = SolveLevel(options);
    EXPECT_TRUE(low.problem.empty()) << low.problem;
    EXPECT_FALSE(low.found);
    EXPECT_GT(low.bestX, 12 * 16) << "the pit was not crossed";
    EXPECT_LT(low.bestX, 20 * 16) << "the wall was passed without a high jump";

    options.budgetSeconds = 120;
    options.actions = SolveActionsFor("solve-test");
    TMap shape(40, 15);
    shape.Layers[0].Set(36, 12, 90);
    options.goals = SolveProgress::Goals(shape);
    SolveResult result = SolveLevel(options);
    ASSERT_TRUE(result.found) << result.problem << " best x " << result.bestX;
    EXPECT_GT(result.leaveFrame, 0);
    EXPECT_GT(result.endFrame, result.leaveFrame);
    EXPECT_EQ(result.destinationScene, 5);  // the level card
    // Long lines of forks were cut by replays from checkpoints, each of which met the
    // forked run it stood in for.
    EXPECT_GT(result.replays, 0);
    EXPECT_EQ(result.divergences, 0);
    EXPECT_TRUE(ProcessesInGroup(result.processGroup).empty());
    bool highJump = false;
    for (const SolveInputChange& c : result.timeline.Changes()) highJump |= (c.held & (kUp | kHigh)) == (kUp | kHigh);
    EXPECT_TRUE(highJump);

    // The written script, played from scratch in a fresh game, ends the level as found.
    const std::string script = dir / "found.txt";
    Write(script, result.timeline.ScriptText({"test"}, result.endFrame));
    SolveGame game(0, script);
    ASSERT_TRUE(game.Ready()) << game.Problem();
    while (game.Step() && game.View().outcome != SolveOutcome::Finished && game.View().outcome != SolveOutcome::Lost) {
    }
    EXPECT_EQ(game.View().outcome, SolveOutcome::Finished);
    EXPECT_EQ(game.View().frame - 1, result.endFrame);
    EXPECT_EQ(game.View().leaveFrame, result.leaveFrame);
    EXPECT_EQ(game.View().level, result.destination);
    EXPECT_EQ(game.View().life, 3);
}

TEST(SolveSearch, APipeThatNeedsDownIsEntered) {
    GameDir dir("solve-pipe");
    // Five levels, so that the warp's level 4 exists; the first is played.
    std::vector<std::string> levels;
    for (int i = 0; i < 5; ++i) levels.push_back(PipeLevel("pipe-" + std::to_string(i)));
    const std::string map = BuildMap(dir, levels);
    // The tool end to end: the level by name, the script written with its header, to a path
    // relative to the folder the tool starts in (the search itself runs in a scratch folder).
    const int rc = Shell("cd '" + dir.Path().string() + "' && '" + ZOGKIT_EXE + "' solve pipe-0 --budget 120 --game '" +
                         ZOG_GAME_DIR + "' --map '" + map + "' --out pipe.txt > out.txt 2>&1");
    ASSERT_EQ(rc, 0) << FileText(dir / "out.txt");
    EXPECT_NE(FileText(dir / "out.txt").find("pipe-0 (index 0) finished in "), std::string::npos) << FileText(dir / "out.txt");
    EXPECT_NE(FileText(dir / "out.txt").find(" into level 4 (scene 5)"), std::string::npos) << FileText(dir / "out.txt");
    const std::string text = FileText(dir / "pipe.txt");
    EXPECT_NE(text.find("# Finishes level pipe-0 (index 0) with no life lost; found by the bot"), std::string::npos) << text;
    std::string error;
    std::optional<InputScript> script = ParseInputScript(text, error);
    ASSERT_TRUE(script) << error;
    bool down = false;
    for (const ScriptLine& line : script->lines) down |= line.held && (*line.held & Bit(isDown));
    EXPECT_TRUE(down) << text;

    // The script as written, in a fresh game.
    SolveFolder folder({ZOG_GAME_DIR, map, ""});
    ASSERT_TRUE(folder.Ok()) << folder.Problem();
    SolveGame game(0, dir / "pipe.txt");
    ASSERT_TRUE(game.Ready()) << game.Problem();
    while (game.Step() && game.View().outcome != SolveOutcome::Finished && game.View().outcome != SolveOutcome::Lost) {
    }
    EXPECT_EQ(game.View().outcome, SolveOutcome::Finished);
    EXPECT_EQ(game.View().level, 4);
}

TEST(SolveSearch, ALevelWithNoExitFailsWithinItsBudgetAndLeavesNoProcess) {
    GameDir dir("solve-no-exit");
    const std::string map = BuildMap(dir, {TestLevel(false)});
    {
        SolveFolder folder({ZOG_GAME_DIR, map, ""});
        ASSERT_TRUE(folder.Ok()) << folder.Problem();
        SolveOptions options;
        options.level = 0;
        options.budgetSeconds = 3;
        options.actions = SolveActionsFor("solve-test");
        SolveResult result = SolveLevel(options);
        EXPECT_TRUE(result.problem.empty()) << result.problem;
        EXPECT_FALSE(result.found);
        EXPECT_TRUE(result.stopped);
        EXPECT_GT(result.processGroup, 0);
        EXPECT_TRUE(ProcessesInGroup(result.processGroup).empty());
        // Nothing left to reap either: no zombie of the search is a child of this process.
        int status;
        EXPECT_EQ(::waitpid(-result.processGroup, &status, WNOHANG), -1);
    }
    // The tool says so in one line, with how far the best run got, and fails.
    const int rc = Shell(std::string("'") + ZOGKIT_EXE + "' solve 0 --budget 3 --game '" + ZOG_GAME_DIR + "' --map '" +
                         map + "' --out '" + dir / "never.txt" + "' > '" + dir / "out.txt" + "' 2> '" + dir / "err.txt" + "'");
    EXPECT_EQ(rc, 1);
    const std::string err = FileText(dir / "err.txt");
    EXPECT_NE(err.find("no run finished solve-test (index 0) within the budget"), std::string::npos) << err;
    EXPECT_NE(err.find(" of 640\n"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_FALSE(fs::exists(dir / "never.txt"));
}

TEST(SolveCommand, BadArgumentsAreRefusedWithAMessage) {
    GameDir dir("solve-args");
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"", "usage: zogkit solve LEVEL"},
        {"no-such-level", "no level \"no-such-level\""},
        {"1-1 --budget 0", "--budget 0: give seconds"},
        {"1-1 --budget x", "--budget x: give seconds"},
        {"1-1 --segment 0", "--segment 0: give frames"},
        {"1-1 --game /nonexistent", "no game folder /nonexistent"},
        {"1-1 --map /nonexistent.map", "no file /nonexistent.map"},
        {"1-1 --out /nonexistent/dir/x.txt", "/nonexistent/dir"},
        {"1-1 --budget 5 --budget 6", "--budget given twice"},
        {"1-1 --frobnicate 1", "unknown option --frobnicate"},
    };
    for (const Case& c : cases) {
        const int status = Shell(std::string("'") + ZOGKIT_EXE + "' solve " + c.args +
                                 (std::string(c.args).find("--game") == std::string::npos ? std::string(" --game '") + ZOG_GAME_DIR + "'" : "") +
                                 " > '" + dir / "out.txt" + "' 2> '" + dir / "err.txt" + "'");
        EXPECT_EQ(status, 2) << c.args;
        EXPECT_NE(FileText(dir / "err.txt").find(c.message), std::string::npos) << c.args << ": " << FileText(dir / "err.txt");
    }
}

// Where the tool looks for its game when no --game is given: its own folder when the game
// ships beside it, else the build tree's "game" folder beside "tools".
TEST(SolveFolder, TheGameBesideTheToolComesFirst) {
    GameDir dir("solve-gamedir");
    const fs::path root = dir.Path() / "layouts";
    struct Case {
        const char* toolDir;
        std::vector<const char*> files;  // made in toolDir
        const char* expected;            // relative to root
    };
    const Case cases[] = {
        {"shipped", {"zog.map", "zog.pak", "zog"}, "shipped"},
        {"build/tools", {}, "build/game"},
        {"half/tools", {"zog.map"}, "half/game"},  // a map alone is no game
        {"other/tools", {"zog.pak"}, "other/game"},
    };
    for (const Case& c : cases) {
        const fs::path tool = root / c.toolDir;
        fs::create_directories(tool);
        for (const char* f : c.files) Write((tool / f).string(), "x");
        EXPECT_EQ(fs::path(SolveFolder::GameDirBeside(tool)), root / c.expected) << c.toolDir;
    }
    // The tool copied into a folder that holds the game's data solves from there.
    const fs::path shipped = root / "copy";
    fs::create_directories(shipped);
    for (const auto& e : fs::directory_iterator(ZOG_GAME_DIR)) {
        const std::string name = e.path().filename().string();
        if (name == "zog.ini" || name == "Log.txt" || name == "zog.dpr") continue;
        fs::create_symlink(e.path(), shipped / name);
    }
    fs::copy_file(ZOGKIT_EXE, shipped / "zogkit");
    const int status = Shell("'" + (shipped / "zogkit").string() + "' solve B_1 --budget 1 > '" + dir / "out.txt" +
                             "' 2> '" + dir / "err.txt" + "'");
    const std::string err = FileText(dir / "err.txt");
    EXPECT_EQ(err.find("no game folder"), std::string::npos) << err;
    EXPECT_NE(status, 2) << err;
}

// The difficulty table on two small levels: the flat run to an exit is easier than the
// same ground with a pit and a wall that needs the high jump; both are found by the search.
TEST(DifficultyCommand, APitAndAHighWallRankAboveAFlatRun) {
    GameDir dir("difficulty");
    const std::string map = BuildMap(dir, {TestLevel(true, false), TestLevel(true)});
    const int status = Shell("'" + std::string(ZOGKIT_EXE) + "' difficulty 0 solve-test --budget 30 --frames 600 --game '" +
                             ZOG_GAME_DIR + "' --map '" + map + "' > '" + dir / "out.txt" + "' 2> '" + dir / "err.txt" + "'");
    const std::string out = FileText(dir / "out.txt");
    ASSERT_EQ(status, 0) << out << FileText(dir / "err.txt");
    // level reach% survived segments seconds difficulty
    auto row = [&](const std::string& name) {
        std::istringstream lines(out);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream in(line);
            std::string level, survived, segments, seconds;
            double reach = -1, difficulty = -1;
            if (in >> level >> reach >> survived >> segments >> seconds >> difficulty && level == name)
                return std::make_tuple(reach, segments, difficulty);
        }
        ADD_FAILURE() << "no row for " << name << " in\n" << out;
        return std::make_tuple(-1.0, std::string(), -1.0);
    };
    const auto [flatReach, flatSegments, flat] = row("flat-test");
    const auto [pitReach, pitSegments, pit] = row("solve-test");
    EXPECT_EQ(flatReach, 100) << "holding Right alone reaches the flat level's exit";
    EXPECT_LT(pitReach, 100);
    EXPECT_EQ(pitSegments.find('>'), std::string::npos) << "the search finishes the level with the pit";
    EXPECT_GE(flat, 0);
    EXPECT_LT(flat, pit);
    EXPECT_LE(pit, 100);
    // A level that does not exist is refused before anything runs.
    EXPECT_EQ(Shell("'" + std::string(ZOGKIT_EXE) + "' difficulty nowhere --map '" + map + "' --game '" + ZOG_GAME_DIR +
                    "' > /dev/null 2> '" + dir / "err.txt" + "'"),
              2);
    EXPECT_NE(FileText(dir / "err.txt").find("no level \"nowhere\""), std::string::npos);
}

// The naive scripts play from further on along the search's run too, so pits after the
// first count: the same first pit followed by two more leaves the scripts less of the way.
TEST(DifficultyCommand, PitsFurtherOnCountAsWellAsTheFirst) {
    GameDir dir("difficulty-pits");
    const std::string map = BuildMap(dir, {PitsLevel("one-pit", {6}), PitsLevel("three-pits", {6, 16, 26})});
    auto reachOf = [&](const std::string& options) {
        const int status = Shell("'" + std::string(ZOGKIT_EXE) + "' difficulty one-pit three-pits --frames 600 " + options +
                                 " --game '" + ZOG_GAME_DIR + "' --map '" + map + "' > '" + dir / "out.txt" + "' 2> '" +
                                 dir / "err.txt" + "'");
        const std::string out = FileText(dir / "out.txt");
        EXPECT_EQ(status, 0) << out << FileText(dir / "err.txt");
        std::map<std::string, double> reach;
        std::istringstream lines(out);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream in(line);
            std::string level;
            double r = -1;
            if (in >> level >> r && (level == "one-pit" || level == "three-pits")) reach[level] = r;
        }
        EXPECT_EQ(reach.size(), 2u) << out;
        return reach;
    };
    // From the level's start alone every script falls into the first pit or clears them
    // all the same way, so both levels read alike; the starts along the run tell them apart.
    std::map<std::string, double> fromStart = reachOf("--no-search");
    EXPECT_EQ(fromStart["three-pits"], fromStart["one-pit"]) << "the fixture's first screens are alike";
    std::map<std::string, double> along = reachOf("--budget 30");
    EXPECT_LT(along["three-pits"], along["one-pit"]) << "the starts along the run find the later pits";
}

}  // namespace
