// The high-score table survives a damaged settings file and a second game saving into
// the same folder: a damaged file is kept aside with its readable entries taken in, and
// a save merges with what is on the disk at that moment, under a lock on the folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "companion/Companion.h"
#include "data/ProfileFile.h"
#include "data/Settings.h"
#include "media/platform/Dialogs.h"
#include "support/FileText.h"
#include "support/GameDir.h"

namespace fs = std::filesystem;

namespace {

class CollectingDialogs final : public Dialogs {
public:
    void MessageBox(const std::string& text, const std::string&) override { texts.push_back(text); }
    bool Confirm(const std::string&, const std::string&) override { return true; }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::vector<std::string> texts;
};


// The table the file holds now, as a game starting now would read it.
THighScoreTable TableOnDisk(const std::string& path) {
    TSettings s;
    CollectingDialogs boxes;
    EXPECT_TRUE(LoadSettings(s, path, boxes)) << FileText(path);
    return s.HighScores;
}

bool Holds(const THighScoreTable& table, const std::string& name, int32_t score) {
    for (int i = 0; i < THighScoreTable::kEntries; ++i)
        if (table[i].name == name && table[i].score == score) return true;
    return false;
}

std::vector<fs::path> KeptAside(const std::string& folder) {
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("zog.ini.damaged-", 0) == 0) kept.push_back(e.path());
    return kept;
}

const std::string kGood = "[ini]\r\nenable=1\r\nplugin=0\r\n"
                          "[hero0]\r\nname=ALICE\r\nscore=182600\r\n[hero1]\r\nname=BOB\r\nscore=90000\r\n"
                          "[hero2]\r\nname=---\r\nscore=10000\r\n[hero3]\r\nname=---\r\nscore=5000\r\n"
                          "[hero4]\r\nname=---\r\nscore=2000\r\n";

TEST(SettingsMerge, ADamagedFileIsKeptAsideWithItsReadableEntries) {
    struct Case {
        const char* what;
        std::string text;      // the damaged file
        bool entriesKept;      // ALICE and BOB are in the file saved over it
    };
    std::string huge = kGood;
    huge.resize(ProfileFile::kMaxBytes + 1, ';');
    std::string enableByte = kGood;
    enableByte[enableByte.find("enable=1") + 7] = 'x';
    std::string enableName = kGood;
    enableName[enableName.find("enable")] = 'E' + 1;
    const std::vector<Case> cases = {
        {"one byte of enable's value changed", enableByte, true},
        {"one byte of enable's name changed", enableName, true},
        {"enable=0", "[ini]\r\nenable=0\r\n" + kGood.substr(kGood.find("[hero0]")), true},
        {"over the size a settings file may have", huge, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameDir dir("ini-damaged");
        const std::string path = dir / "zog.ini";
        Write(path, c.text);
        TSettings s;
        CollectingDialogs boxes;
        EXPECT_FALSE(LoadSettings(s, path, boxes));
        // The game played on: one score entered.
        s.HighScores.Enter("CAROL", 4000);
        const size_t logged = companion::LoggedTotal();
        ASSERT_TRUE(SaveSettings(s, path, boxes)) << s.SaveProblem;

        std::vector<fs::path> kept = KeptAside(dir.Path().string());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(FileText(kept[0].string()), c.text);
        ASSERT_FALSE(boxes.texts.empty());
        EXPECT_EQ(boxes.texts.back(), kMsgSettingsKeptAside + kept[0].filename().string());
        bool said = false;
        for (size_t i = 0; i < companion::LoggedMessages().size(); ++i)
            said = said || companion::LoggedMessages()[i].find("kept as " + kept[0].string()) != std::string::npos;
        EXPECT_TRUE(said && companion::LoggedTotal() > logged);

        // What was saved reads back, with the entries the damaged file still held.
        THighScoreTable now = TableOnDisk(path);
        EXPECT_TRUE(Holds(now, "CAROL", 4000));
        EXPECT_EQ(Holds(now, "ALICE", 182600), c.entriesKept);
        EXPECT_EQ(Holds(now, "BOB", 90000), c.entriesKept);
        // A second save has nothing more to keep aside.
        ASSERT_TRUE(SaveSettings(s, path, boxes));
        EXPECT_EQ(KeptAside(dir.Path().string()).size(), 1u);
    }
}

TEST(SettingsMerge, AnIdleGameThatExitsLastKeepsTheOthersScore) {
    GameDir dir("ini-two");
    const std::string path = dir / "zog.ini";
    Write(path, kGood);
    CollectingDialogs boxes;
    TSettings idle, playing;
    idle.Declare("plugin");
    playing.Declare("plugin");
    ASSERT_TRUE(LoadSettings(idle, path, boxes));
    ASSERT_TRUE(LoadSettings(playing, path, boxes));

    // The playing game enters a score and turns the plug-in levels on, then exits.
    ASSERT_TRUE(playing.HighScores.Enter("DAVE", 120000));
    playing.SetOption("plugin", true);
    ASSERT_TRUE(SaveSettings(playing, path, boxes));
    // The idle game, started earlier, exits after it.
    ASSERT_TRUE(SaveSettings(idle, path, boxes));

    THighScoreTable now = TableOnDisk(path);
    EXPECT_TRUE(Holds(now, "ALICE", 182600));
    EXPECT_TRUE(Holds(now, "DAVE", 120000));
    EXPECT_TRUE(Holds(now, "BOB", 90000));
    EXPECT_TRUE(Holds(now, "---", 10000));
    EXPECT_TRUE(Holds(now, "---", 5000));
    EXPECT_FALSE(Holds(now, "---", 2000));  // pushed out, once: no entry doubled
    EXPECT_TRUE(ProfileFile(path).ReadBool("ini", "plugin", false));  // the last change was the other game's
    EXPECT_TRUE(idle.Option("plugin"));

    // A table this game reset stays reset: what it knew is not brought back from the disk.
    idle.HighScores.Reset();
    idle.SetOption("plugin", false);
    ASSERT_TRUE(SaveSettings(idle, path, boxes));
    now = TableOnDisk(path);
    EXPECT_FALSE(Holds(now, "ALICE", 182600));
    EXPECT_FALSE(Holds(now, "DAVE", 120000));
    EXPECT_TRUE(Holds(now, "---", 30000));
    EXPECT_FALSE(ProfileFile(path).ReadBool("ini", "plugin", true));
}

TEST(SettingsMerge, TwoProcessesSavingAtOnceKeepBothScores) {
    GameDir dir("ini-race");
    const std::string path = dir / "zog.ini";
    Write(path, kGood);
    constexpr int kSaves = 150;
    // Each process enters its own score, then saves again and again, as a game toggling
    // an option would; every save reads, merges and writes while the other does the same.
    auto game = [&](const char* name, int32_t score) {
        CollectingDialogs boxes;
        TSettings s;
        if (!LoadSettings(s, path, boxes)) _exit(3);
        s.HighScores.Enter(name, score);
        for (int i = 0; i < kSaves; ++i)
            if (!SaveSettings(s, path, boxes)) _exit(4);
        _exit(0);
    };
    std::vector<pid_t> children;
    for (auto [name, score] : {std::pair<const char*, int32_t>{"ERIN", 150000}, {"FRANK", 140000}}) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) game(name, score);
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    THighScoreTable now = TableOnDisk(path);
    EXPECT_TRUE(Holds(now, "ALICE", 182600));
    EXPECT_TRUE(Holds(now, "ERIN", 150000));
    EXPECT_TRUE(Holds(now, "FRANK", 140000));
    EXPECT_TRUE(Holds(now, "BOB", 90000));
    EXPECT_TRUE(Holds(now, "---", 10000));
}

TEST(SettingsMerge, ARefusedRunsSettingsWriteNothing) {
    GameDir dir("ini-readonly");
    const std::string path = dir / "zog.ini";
    Write(path, kGood);
    TSettings s;
    CollectingDialogs boxes;
    ASSERT_TRUE(LoadSettings(s, path, boxes));
    s.HighScores.Reset();
    s.ReadOnly = true;
    EXPECT_TRUE(SaveSettings(s, path, boxes));
    EXPECT_EQ(FileText(path), kGood);
    EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
