// The error log's switch: on, a line goes to "Log.txt" and to memory; off (the fuzz
// targets), nothing is kept anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "companion/Companion.h"

namespace {

TEST(ErrorLog, TheSwitchKeepsNothingWhileOff) {
    namespace fs = std::filesystem;
    fs::path old = fs::current_path();
    fs::path dir = fs::temp_directory_path() / "zog-error-log-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);

    size_t before = companion::LoggedMessages().size();
    companion::SetLogEnabled(false);
    companion::ErrorLog("while off");
    EXPECT_FALSE(fs::exists("Log.txt"));
    EXPECT_EQ(companion::LoggedMessages().size(), before);

    companion::SetLogEnabled(true);
    companion::ErrorLog("while on");
    ASSERT_TRUE(fs::exists("Log.txt"));
    std::stringstream text;
    text << std::ifstream("Log.txt").rdbuf();
    EXPECT_NE(text.str().find("while on"), std::string::npos);
    EXPECT_EQ(text.str().find("while off"), std::string::npos);
    EXPECT_EQ(companion::LoggedMessages().back(), "while on");

    fs::current_path(old);
    fs::remove_all(dir);
}

}  // namespace
