// A recording keeps the settings and high-score table its run started with: its replay
// draws the same table beside any "zog.ini", and leaves that file as it found it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/FileText.h"
#include "support/GameDir.h"
#include "support/Zog.h"

namespace {



std::string Table(const std::string& first, int score) {
    std::string ini = "[ini]\r\nenable=1\r\nplugin=0\r\n";
    const std::string names[] = {first, "---", "---", "---", "---"};
    const int scores[] = {score, 20000, 10000, 5000, 2000};
    for (int n = 0; n < 5; ++n)
        ini += "[hero" + std::to_string(n) + "]\r\nname=" + names[n] + "\r\nscore=" + std::to_string(scores[n]) + "\r\n";
    return ini;
}

// The recording without its settings lines: what a recording made before them was.
std::string WithoutSettings(const std::string& replay) {
    std::istringstream in(replay);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("settings:", 0) != 0) out += line + "\n";
    return out;
}

TEST(RecordedSettings, AReplayDrawsItsOwnTableBesideAChangedSettingsFile) {
    GameDir dir("recorded-settings");
    Write(dir / "zog.ini", Table("ANN", 50000));
    // The high-score scene draws the table; its pixels go into every frame's hash.
    ASSERT_EQ(Zog("--headless --scene 6 --frames 30 --record '" + dir / "r.replay" + "'", dir / "rec.txt"), 0)
        << FileText(dir / "rec.txt");
    const std::string replay = FileText(dir / "r.replay");
    EXPECT_NE(replay.find("\nsettings:name=ANN\n"), std::string::npos) << replay.substr(0, 400);
    EXPECT_NE(replay.find("\nsettings:score=50000\n"), std::string::npos) << replay.substr(0, 400);

    // Another player's table now lies beside the game.
    const std::string other = Table("ZED", 90000);
    Write(dir / "zog.ini", other);
    EXPECT_EQ(Zog("--headless --replay '" + dir / "r.replay" + "' --verify", dir / "play.txt"), 0)
        << FileText(dir / "play.txt");
    EXPECT_EQ(FileText(dir / "zog.ini"), other);  // read nothing from it, wrote nothing to it

    // The same run without its settings draws the file's table and no longer matches.
    Write(dir / "old.replay", WithoutSettings(replay));
    EXPECT_NE(Zog("--headless --replay '" + dir / "old.replay" + "' --verify", dir / "old.txt"), 0)
        << FileText(dir / "old.txt");
    EXPECT_NE(FileText(dir / "old.txt").find("field pixels"), std::string::npos) << FileText(dir / "old.txt");
}

}  // namespace
