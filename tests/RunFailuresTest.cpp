// A run that cannot do what it was asked says so on standard error, in one line, and
// ends with a non-zero exit status: outputs that cannot be written, inputs that are not
// files, levels and scenes that do not exist, scripts that click what cannot be clicked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/FileText.h"
#include "support/GameDir.h"
#include "support/Zog.h"

namespace fs = std::filesystem;

namespace {



struct Case {
    std::string args;
    int status;
    std::string message;
    std::string prefix = "";  // shell words before the command (limits)
};

void RunTable(GameDir& dir, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string out = dir / "out.txt";
        EXPECT_EQ(Zog(c.args, out, c.prefix), c.status) << FileText(out);
        std::string text = FileText(out);
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        // The refusal is one line of its own, not hidden in the log alone.
        EXPECT_NE(text.find("zog: "), std::string::npos) << text;
    }
}

TEST(RunFailures, OutputsThatCannotBeWrittenAreRefusedOrReported) {
    GameDir dir("outputs");
    Write(dir / "file", "x");
    fs::create_directories(dir / "folder");
    const std::string missing = dir / "missing/out";
    const std::string underFile = dir / "file/out";
    // A full disk: the file-size limit stands in for one (the signal it sends ignored, so
    // the write fails as on a full disk). The log and the settings are small enough.
    const std::string full = "trap '' XFSZ; ulimit -f 1; ";
    RunTable(dir, {
        {"--headless --state '" + missing + ".json'", 2, "cannot create a file in " + dir / "missing"},
        {"--headless --screenshot '" + underFile + ".png'", 2, "Not a directory"},
        {"--headless --screenshot /sys/zog-shot.png", 2, "cannot create a file in /sys"},
        {"--headless --screenshot '" + dir / "folder" + "'", 2, "is a folder"},
        {"--headless --trace /sys/zog.jsonl", 2, "cannot create a file in /sys"},
        {"--headless --record /sys/zog.replay", 2, "cannot create a file in /sys"},
        {"--headless --shots-every 1 '" + underFile + "'", 2, "cannot make the folder " + underFile},
        {"--headless --shots-every 1 /sys/zog-shots", 2, "cannot make the folder /sys/zog-shots"},
        {"--headless --frames 3 --state '" + dir / "big.json" + "'", 1, "cannot write " + dir / "big.json", full},
        {"--headless --frames 3 --screenshot '" + dir / "big.png" + "'", 1, "cannot write " + dir / "big.png",
         full},
    });
    // Nothing was left behind: no empty picture, no temporary.
    EXPECT_FALSE(fs::exists(dir / "big.png"));
    EXPECT_FALSE(fs::exists(dir / "big.json"));
    for (const auto& e : fs::directory_iterator(dir.Path()))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

TEST(RunFailures, SilentFailuresNowStopTheRun) {
    GameDir dir("silent");
    fs::create_directories(dir / "folder");
    const std::string folder = dir / "folder";
    Write(dir / "unknown.txt", "0 none\n3 menu:NoSuchItem\n");
    // The level-jump item is on the Debug menu, closed until "dbug" is typed.
    Write(dir / "disabled.txt", "0 none\n\n2 menu:LevelJumpByNumber\n");
    Write(dir / "scene.replay", "zog-replay 1 seed=1 scene=200\n0 none\n");
    Write(dir / "level.replay", "zog-replay 1 seed=1 level=-5\n0 none\n");
    Write(dir / "far.replay", "zog-replay 1 seed=1 level=99 scene=4\n0 none\n");
    RunTable(dir, {
        {"--headless --input '" + folder + "'", 2, folder + " is a folder, not a file"},
        {"--headless --replay '" + folder + "'", 2, folder + " is a folder, not a file"},
        {"--headless --input '" + dir / "unknown.txt" + "' --answers '" + folder + "'", 2,
         folder + " is a folder, not a file"},
        {"--headless --level 99", 2, "--level 99: there are levels 0.."},
        {"--headless --input ''", 2, "--input takes a file name"},
        {"--headless --state ''", 2, "--state takes a file name"},
        {"--headless --frames 3 --frames 4", 2, "--frames is given twice"},
        {"--headless --seed 1 --level 0 --seed 2", 2, "--seed is given twice"},
        {"--headless --input '" + dir / "unknown.txt" + "'", 2,
         dir / "unknown.txt" + ": line 2: no menu item 'NoSuchItem'"},
        {"--headless --input '" + dir / "disabled.txt" + "'", 1,
         dir / "disabled.txt" + ": line 3: menu item 'LevelJumpByNumber' cannot be clicked at frame 2"},
        {"--replay '" + dir / "scene.replay" + "' --headless", 2,
         dir / "scene.replay" + ": line 1: scene= takes a scene number 1..11"},
        {"--replay '" + dir / "level.replay" + "' --headless", 2,
         dir / "level.replay" + ": line 1: level= takes a level index 0..1000000"},
        {"--replay '" + dir / "far.replay" + "' --headless", 2,
         dir / "far.replay" + ": line 1: level=99: there are levels 0.."},
    });
}

// A headless run records, and what it recorded replays.
TEST(RunFailures, AHeadlessRunRecords) {
    GameDir dir("headless-record");
    ASSERT_EQ(Zog("--headless --frames 12 --record '" + dir / "r.replay" + "'", dir / "out.txt"), 0)
        << FileText(dir / "out.txt");
    EXPECT_NE(FileText(dir / "r.replay").find("\n11  # last frame\n"), std::string::npos);
    EXPECT_EQ(Zog("--replay '" + dir / "r.replay" + "' --verify", dir / "v.txt"), 0) << FileText(dir / "v.txt");
}

}  // namespace
