// The error log's switch: on, a line goes to the log file and to memory; off (the fuzz
// targets), nothing is kept anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "companion/Companion.h"

namespace {

TEST(ErrorLog, TheSwitchKeepsNothingWhileOff) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "zog-error-log-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path log = dir / companion::kLogFileName;
    const std::string oldLog = companion::LogFile();
    companion::SetLogFile(log.string());

    const size_t before = companion::LoggedTotal();
    companion::SetLogEnabled(false);
    companion::ErrorLog("while off");
    EXPECT_FALSE(fs::exists(log));
    EXPECT_EQ(companion::LoggedTotal(), before);

    companion::SetLogEnabled(true);
    companion::ErrorLog("while on");
    EXPECT_EQ(companion::LoggedTotal(), before + 1);
    ASSERT_TRUE(fs::exists(log));
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    EXPECT_NE(text.str().find("while on"), std::string::npos);
    EXPECT_EQ(text.str().find("while off"), std::string::npos);
    EXPECT_EQ(companion::LoggedMessages().back(), "while on");

    companion::SetLogFile(oldLog);
    fs::remove_all(dir);
}

}  // namespace
