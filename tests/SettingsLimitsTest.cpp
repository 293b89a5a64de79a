// "zog.ini" as the game reads and saves it: values outside what the table can hold are
// checked, the file is looked for in its own folder, and a failed save says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "companion/Companion.h"
#include "data/GamePack.h"
#include "data/Settings.h"
#include "media/platform/CollectingDialogs.h"
#include "support/FileText.h"
#include "support/GameDir.h"

namespace fs = std::filesystem;

namespace {

void Plain(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Whether a message holding part was logged after the total count was `since`.
bool Logged(const std::string& part, std::size_t since = 0) {
    const auto& all = companion::LoggedMessages();
    std::size_t recent = std::min(companion::LoggedTotal() - since, all.size());
    for (auto m = all.end() - static_cast<long>(recent); m != all.end(); ++m)
        if (m->find(part) != std::string::npos) return true;
    return false;
}

TEST(SettingsFile, ValuesBeyondTheTableAreCheckedWithALogLine) {
    GameDir dir("ini-values");
    const std::string ini = dir / "zog.ini";
    const std::string longName(2u << 20, 'A');
    struct Case {
        std::string name, score;
        std::string readName;
        int32_t readScore;
        const char* logged;  // nullptr: nothing to log
    };
    const Case cases[] = {
        {"Zog", "99999999999999999999", "Zog", 0, "[hero0] score is outside the 32-bit range"},
        {"Zog", "-2147483649", "Zog", 0, "[hero0] score is outside the 32-bit range"},
        {"Zog", "4294967296", "Zog", 0, "[hero0] score is outside the 32-bit range"},
        {"Zog", "2147483647", "Zog", 2147483647, nullptr},
        {"Zog", "-2147483648", "Zog", INT32_MIN, nullptr},
        {"ABCDEFGHIJKLMNOP", "5", "ABCDEFGHIJKL", 5, "[hero0] name is longer than 12 characters"},
        // UTF-8: cut after whole characters only.
        {"星星星星星星星星星星星星星", "5", "星星星星星星星星星星星星", 5, "name is longer than"},
        {"ABCDEFGHIJKL", "5", "ABCDEFGHIJKL", 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score + " " + c.name);
        Plain(ini, "[ini]\nenable=1\n[hero0]\nname=" + c.name + "\nscore=" + c.score + "\n");
        std::size_t before = companion::LoggedTotal();
        TSettings s;
        CollectingDialogs boxes;
        ASSERT_TRUE(LoadSettings(s, ini, boxes));
        EXPECT_EQ(s.HighScores[0].name, c.readName);
        EXPECT_EQ(s.HighScores[0].score, c.readScore);
        if (c.logged)
            EXPECT_TRUE(Logged(c.logged, before)) << c.logged;
        else
            EXPECT_EQ(companion::LoggedTotal(), before);
    }
    // A settings file too large to be one is not read into memory: it reads as missing.
    Plain(ini, "[ini]\nenable=1\n[hero0]\nname=" + longName + "\n");
    TSettings s;
    CollectingDialogs boxes;
    const std::size_t before = companion::LoggedTotal();
    EXPECT_FALSE(LoadSettings(s, ini, boxes));
    EXPECT_EQ(boxes.texts, std::vector<std::string>{kMsgSettingsReadFailed});
    EXPECT_TRUE(Logged("zog.ini is too large", before));

    // What was read back is what is saved.
    Plain(ini, "[ini]\nenable=1\n[hero0]\nname=ABCDEFGHIJKLMNOP\nscore=99999999999999999999\n");
    TSettings t;
    ASSERT_TRUE(LoadSettings(t, ini, boxes));
    SaveSettings(t, ini, boxes);
    std::string saved = FileText(ini);
    EXPECT_NE(saved.find("name=ABCDEFGHIJKL\r\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("MNOP"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("1410065407"), std::string::npos) << saved;
}

TEST(SettingsFile, TheFileIsLookedForInItsOwnFolder) {
    GameDir dir("ini-folder");
    // The game started from another folder: the working folder has no "zog.ini".
    fs::create_directories(dir / "elsewhere");
    fs::current_path(dir / "elsewhere");
    TSettings s;
    CollectingDialogs boxes;
    ASSERT_TRUE(LoadSettings(s, SettingsPath(), boxes));
    SaveSettings(s, SettingsPath(), boxes);
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
    EXPECT_FALSE(fs::exists(dir / "elsewhere/zog.ini"));
    // The start-up check finds it too: only the other missing files are logged.
    TGamePack pack;
    const std::size_t before = companion::LoggedTotal();
    pack.CheckGameFiles();
    EXPECT_TRUE(Logged("File missing:zog.pak", before));
    EXPECT_FALSE(Logged("File missing:zog.ini", before));

    // Without a file in its folder the save still writes it and says so, as it always did.
    fs::remove(dir / "zog.ini");
    SaveSettings(s, SettingsPath(), boxes);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{kMsgSettingsWriteFailed});
    EXPECT_TRUE(fs::exists(dir / "zog.ini"));
}

TEST(SettingsFile, AFailedSaveShowsTheMessageAndLogsWhy) {
    GameDir dir("ini-fail");
    TSettings s;
    CollectingDialogs boxes;
    ASSERT_TRUE(LoadSettings(s, dir / "zog.ini", boxes));
    const std::string before = FileText(dir / "zog.ini");
    const std::size_t logged = companion::LoggedTotal();
    // A folder where the file should go: nothing can be saved there.
    fs::create_directories(dir / "blocked");
    const std::string blocked = (fs::path(dir / "blocked") / "sub" / "zog.ini").string();
    SaveSettings(s, blocked, boxes);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{kMsgSettingsWriteFailed});
    EXPECT_TRUE(Logged("SaveSettings: cannot create a file in", logged));
    EXPECT_EQ(FileText(dir / "zog.ini"), before);
}

}  // namespace
