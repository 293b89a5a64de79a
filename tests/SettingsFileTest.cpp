// "zog.ini": the profile file's lines read from disk or from text alike, values written so
// that they read back as themselves, and the settings' own round trip.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/HighScores.h"
#include "data/ProfileFile.h"
#include "data/Settings.h"
#include "media/scripted/ScriptedDialogs.h"

namespace {

std::vector<std::string> Values(const ProfileFile& f, const std::vector<std::string>& keys) {
    std::vector<std::string> out;
    for (const std::string& k : keys) out.push_back(f.Read("s", k).value_or("<none>"));
    return out;
}

TEST(ProfileFile, TextReadsAsTheSameFileOnDisk) {
    // Covers CRLF breaks, a last line with no break, an upper-case section name, a section given
    // twice, an empty file, and blank lines around a bare "a=".
    const std::string texts[] = {
        "[s]\r\na=1\r\nb= two \r\n",
        "[s]\na=1\nb=2",  // no break after the last line
        "[S]\n\n a = \"q\" \r\n[t]\na=9\n[s]\nc=3\n",
        "",
        "\n\n[s]\r\n\r\na=\r\n",
    };
    auto path = std::filesystem::temp_directory_path() / "zog-profile-text-test.ini";
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Binary mode writes the text byte for byte, so the "\r\n" breaks reach the disk
        // unchanged.
        std::ofstream(path, std::ios::binary) << text;
        ProfileFile disk(path.string());
        // Here the path only names the file and the given text is parsed instead. Even the empty
        // text must report Loaded.
        ProfileFile memory(path.string(), text);
        EXPECT_TRUE(memory.Loaded());
        EXPECT_EQ(memory.Text(), disk.Text());
        EXPECT_EQ(Values(memory, {"a", "b", "c"}), Values(disk, {"a", "b", "c"}));
    }
    std::filesystem::remove(path);
}

TEST(ProfileFile, WrittenValuesReadBackAsThemselves) {
    // Pairs a value with the line Write must produce. A lone quote or an inner quote stays bare,
    // while a value that starts and ends with double quotes, or has leading or trailing whitespace
    // or single quotes, is wrapped in one more pair of quotes.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"two words", "two words"},
        {"", ""},
        {"\"", "\""},
        {"a\"b", "a\"b"},
        {"\"quoted\"", "\"\"quoted\"\""},
        {"'single'", "\"'single'\""},
        {" lead", "\" lead\""},
        {"trail\t", "\"trail\t\""},
    };
    for (const auto& [value, line] : cases) {
        SCOPED_TRACE(value);
        ProfileFile f("unused.ini", "");
        f.Write("s", "k", value);
        // Writing into an empty file creates the section, and every line ends in CRLF.
        EXPECT_EQ(f.Text(), "[s]\r\nk=" + line + "\r\n");
        EXPECT_EQ(f.Read("s", "k"), value);
        // Parsing the written text again checks that the quoting survives a reload, not only the
        // copy held in memory.
        ProfileFile again("unused.ini", f.Text());
        EXPECT_EQ(again.Read("s", "k"), value);
    }
}

TEST(Settings, TheRewrittenFileReadsBackToTheSameTable) {
    ScriptedDialogs boxes;
    // [hero2] is missing, and [hero3] holds a negative score.
    ProfileFile ini(kSettingsFileName,
                    "[ini]\nenable=1\nplugin=7\n[hero0]\nname=\"\"Ann\"\"\nscore=10\n[hero1]\nname= Bo \nscore=99999\n"
                    "[hero3]\nname='x'\nscore=-4\n");
    TSettings settings;
    settings.Declare("plugin");
    ASSERT_TRUE(LoadSettings(settings, ini, boxes));
    EXPECT_TRUE(settings.Option("plugin"));
    // A doubled pair of quotes reads back as one pair, surrounding spaces are dropped, and single
    // quotes are stripped.
    EXPECT_EQ(settings.HighScores[0].name, "\"Ann\"");
    EXPECT_EQ(settings.HighScores[1].name, "Bo");
    EXPECT_EQ(settings.HighScores[3].name, "x");
    StoreSettings(settings, ini);
    ProfileFile again(kSettingsFileName, ini.Text());
    TSettings back;
    back.Declare("plugin");
    ASSERT_TRUE(LoadSettings(back, again, boxes));
    EXPECT_TRUE(back.Option("plugin"));
    for (int n = 0; n < THighScoreTable::kEntries; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(back.HighScores[n].name, settings.HighScores[n].name);
        EXPECT_EQ(back.HighScores[n].score, settings.HighScores[n].score);
    }
    // 99999 was [hero1] and now leads, which moves Ann's 10 down to row 1.
    EXPECT_EQ(back.HighScores[0].score, 99999);  // sorted before it was written
    EXPECT_EQ(back.HighScores[1].name, "\"Ann\"");
    // Neither load showed a message.
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(Settings, AFileThatDoesNotSayEnableIsNotRead) {
    ScriptedDialogs boxes;
    TSettings settings;
    settings.HighScores.Reset();
    // With enable=0 the load returns false, the reset table stays untouched, and one read-failed
    // message is shown.
    EXPECT_FALSE(LoadSettings(settings, ProfileFile(kSettingsFileName, "[ini]\nenable=0\n[hero0]\nname=z\n"), boxes));
    EXPECT_EQ(settings.HighScores[0].name, "---");
    EXPECT_EQ(boxes.Boxes(), std::vector<std::string>{kMsgSettingsReadFailed});
}

// The place the name entry promises is the row Enter then gives the score: below every
// entry of the same score, none for a score that does not enter.
TEST(Settings, ThePlaceAScoreEarnsIsTheRowItEnters) {
    // Each score is one below, equal to or one above a reset entry. At 2000 the new row goes below
    // the existing 2000, and at 1999 Place gives 0.
    for (int32_t score : {1999, 2000, 2001, 4999, 5000, 5001, 10000, 25000, 30000, 30001, 99999}) {
        THighScoreTable table;
        table.Reset();  // 30000, 20000, 10000, 5000, 2000
        const int place = table.Place(score);
        EXPECT_EQ(table.Enter("you", score), place > 0) << score;
        // Stays 0 when "you" never entered, which matches a place of 0.
        int row = 0;
        for (int i = 0; i < THighScoreTable::kEntries; ++i)
            if (table[i].name == "you") row = i + 1;
        EXPECT_EQ(place, row) << score;
    }
}

}  // namespace
