// The installation check at start-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "data/GamePack.h"
#include "media/headless/HeadlessPlatform.h"
#include "tests/PackFixtures.h"

using namespace packtest;

namespace {

TEST(GamePack, HoldsTheFourteenNamesInOrder) {
    TGamePack pack;
    ASSERT_EQ(pack.Names().size(), 14u);
    EXPECT_EQ(pack.Names().front(), "BORLNDMM.DLL");
    EXPECT_EQ(pack.Names()[1], "zog.pak");
    EXPECT_EQ(pack.Names()[12], "highscore.mid");
    EXPECT_EQ(pack.Names().back(), "zog.bmp");
}

TEST(GamePack, LogsEachMissingFileAndWarnsOnce) {
    ScratchDir dir;
    // The settings live in the program's folder, here one of their own.
    std::filesystem::create_directories(dir.Path() / "home");
    ::setenv("ZOG_HOME", (dir.Path() / "home").c_str(), 1);
    for (const char* f : {"zog.pak", "zog.map", "back1.mid", "back2.mid", "back4.mid", "water.mid", "flag.mid",
                          "title.mid", "end.mid", "highscore.mid"})
        dir.Write(f, {1});
    TGamePack pack;
    ScriptedDialogs boxes;
    boxes.PushAnswer("ok");
    LogMarker log;
    EXPECT_FALSE(pack.CheckGameFilesAndWarn(boxes));
    // The two libraries are built in; only the real files are looked for.
    EXPECT_EQ(log.Since(), (std::vector<std::string>{"File missing:zog.ini", "File missing:zog.bmp"}));
    EXPECT_EQ(boxes.Boxes(), std::vector<std::string>{"警告: \r    检测到游戏文件缺失\r    详情见Log.txt\r    请联系取得完整的游戏包\r    -- VO Dodazi"});

    // A "zog.ini" in the working folder is not the settings file.
    dir.Write("zog.ini", {});
    dir.Write("zog.bmp", {});
    LogMarker still;
    EXPECT_FALSE(pack.CheckGameFiles());
    EXPECT_EQ(still.Since(), std::vector<std::string>{"File missing:zog.ini"});

    dir.Write("home/zog.ini", {});
    ScriptedDialogs quiet;
    LogMarker none;
    EXPECT_TRUE(pack.CheckGameFilesAndWarn(quiet));
    EXPECT_TRUE(quiet.Boxes().empty());
    EXPECT_TRUE(none.Since().empty());
    ::unsetenv("ZOG_HOME");
}

}  // namespace
