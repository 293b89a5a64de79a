// The error log on disk: off unless a file is named, bounded in size (the newest
// entries kept), never written through a link; the file copy is whole or nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "companion/Companion.h"
#include "support/FileText.h"

namespace fs = std::filesystem;

namespace {

class LogFolder {
public:
    LogFolder() : old_(fs::current_path()), path_(fs::temp_directory_path() / ("zog-log-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~LogFolder() {
        companion::SetLogFile("");
        std::error_code ec;
        fs::current_path(old_, ec);
        fs::remove_all(path_, ec);
    }
    std::string operator/(const std::string& f) const { return (path_ / f).string(); }

private:
    fs::path old_;
    fs::path path_;
};

TEST(CompanionLog, TestsWriteNoLogToDisk) {
    EXPECT_EQ(companion::LogFile(), "");
    LogFolder dir;
    fs::current_path(dir / "");
    companion::ErrorLog("only in memory");
    EXPECT_FALSE(fs::exists(dir / "Log.txt"));
    EXPECT_EQ(companion::LoggedMessages().back(), "only in memory");
}

TEST(CompanionLog, TheLogKeepsItsNewestPartBelowTheBound) {
    LogFolder dir;
    const std::string log = dir / "Log.txt";
    companion::SetLogFile(log);
    const std::string filler(200, 'x');
    // Three times the bound, line by line.
    const int lines = static_cast<int>(3 * companion::kMaxLogBytes / filler.size());
    for (int i = 0; i < lines; ++i) {
        companion::ErrorLog("entry " + std::to_string(i) + " " + filler);
        ASSERT_LE(fs::file_size(log), companion::kMaxLogBytes) << "after entry " << i;
    }
    std::string text = FileText(log);
    EXPECT_GE(text.size(), companion::kKeptLogBytes / 2);
    EXPECT_NE(text.find("entry " + std::to_string(lines - 1) + " "), std::string::npos);
    EXPECT_EQ(text.find("entry 0 "), std::string::npos);
    // Trimmed at a line's start: every line is a whole entry or the note of the trim.
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        EXPECT_TRUE(line.find("  entry ") != std::string::npos || line.rfind("... (older entries dropped", 0) == 0)
            << line.substr(0, 80);
    // One message longer than the whole log keeps its end.
    companion::ErrorLog(std::string(3 * companion::kMaxLogBytes, 'y') + "END");
    EXPECT_LE(fs::file_size(log), companion::kMaxLogBytes);
    EXPECT_NE(FileText(log).find("yyyEND\n"), std::string::npos);
    // In memory it is kept cut.
    EXPECT_EQ(companion::LoggedMessages().back().size(), companion::kLogMemoryEntryBytes + 3);
}

TEST(CompanionLog, ALinkAtTheLogIsNotFollowed) {
    LogFolder dir;
    std::ofstream(dir / "victim.txt") << "precious";
    fs::create_symlink(dir / "victim.txt", dir / "Log.txt");
    companion::SetLogFile(dir / "Log.txt");
    companion::ErrorLog("must not land in the victim");
    EXPECT_EQ(FileText(dir / "victim.txt"), "precious");
}

TEST(CompanionLog, FileCopyIsWholeOrNothing) {
    LogFolder dir;
    std::ofstream(dir / "a.pak") << "pack bytes";
    std::ofstream(dir / "victim.txt") << "precious";
    fs::create_symlink(dir / "victim.txt", dir / "copy.pak");
    ASSERT_TRUE(companion::FileCopy(dir / "a.pak", dir / "copy.pak"));
    EXPECT_EQ(FileText(dir / "copy.pak"), "pack bytes");
    EXPECT_FALSE(fs::is_symlink(dir / "copy.pak"));
    EXPECT_EQ(FileText(dir / "victim.txt"), "precious");
    EXPECT_FALSE(companion::FileCopy(dir / "missing.pak", dir / "other.pak"));
    EXPECT_FALSE(fs::exists(dir / "other.pak"));
    EXPECT_FALSE(companion::FileCopy(dir / "a.pak", dir / "no/such/folder.pak"));
    for (const auto& e : fs::directory_iterator(dir / ""))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

}  // namespace
