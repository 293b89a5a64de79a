// Saves are whole or nothing: a save killed at any step leaves the old file or the new
// one, a link planted beside the file is never written through, a temporary left by a
// killed save is removed by the next run, and a save that cannot happen says why.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "media/util/AtomicFile.h"
#include "media/util/WholeFile.h"
#include "support/FileText.h"

namespace fs = std::filesystem;

namespace {

class Scratch {
public:
    explicit Scratch(const std::string& name)
        : path_(fs::temp_directory_path() / ("zog-save-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string operator/(const std::string& f) const { return (path_ / f).string(); }
    const fs::path& Path() const { return path_; }
    // Every entry of the folder but the ones named.
    std::vector<std::string> Others(const std::vector<std::string>& known) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path_)) {
            std::string n = e.path().filename().string();
            if (std::find(known.begin(), known.end(), n) == known.end()) out.push_back(n);
        }
        return out;
    }

private:
    fs::path path_;
};

void Plain(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(AtomicSave, AKillAtEveryStepLeavesTheOldFileOrTheNew) {
    Scratch dir("kill");
    const std::string target = dir / "zog.ini";
    const std::string oldText(5000, 'o');
    const std::string newText = "[ini]\r\nenable=1\r\n" + std::string(7000, 'n');
    struct Case {
        SaveStep step;
        bool newExpected;  // after a kill at this step
    };
    for (Case c : {Case{SaveStep::Created, false}, Case{SaveStep::PartWritten, false}, Case{SaveStep::Written, false},
                   Case{SaveStep::Synced, false}, Case{SaveStep::Renamed, true}, Case{SaveStep::FolderSynced, true}}) {
        SCOPED_TRACE(static_cast<int>(c.step));
        Plain(target, oldText);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            AtomicFile::SetStepHook([&](SaveStep step, const std::string&) {
                if (step == c.step) ::raise(SIGKILL);
            });
            WriteWholeFile(target, newText);
            ::_exit(0);  // the step never came: the test fails below
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save never reached the step";
        EXPECT_EQ(FileText(target), c.newExpected ? newText : oldText);
        // What a killed save leaves is a temporary of its own name, never the target's.
        std::vector<std::string> left = dir.Others({"zog.ini"});
        EXPECT_LE(left.size(), 1u);
        for (const std::string& name : left) {
            EXPECT_EQ(name.rfind(".zog.ini." + std::to_string(child) + ".", 0), 0u) << name;
            // The next run's first save in the folder removes it.
            EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir.Path().string()), 1);
        }
        EXPECT_TRUE(dir.Others({"zog.ini"}).empty());
    }
}

TEST(AtomicSave, APlantedLinkIsNeverWrittenThrough) {
    Scratch dir("link");
    const std::string target = dir / "zog.ini";
    const std::string victim = dir / "victim.txt";
    Plain(target, "old");
    Plain(victim, "precious");
    // Links at every name the save could try first, and at the old fixed name.
    fs::create_symlink(victim, AtomicFile::NextTemporaryName(target));
    fs::create_symlink(victim, target + ".tmp");
    const std::string planted = AtomicFile::NextTemporaryName(target);
    ASSERT_TRUE(WriteWholeFile(target, std::string("new")));
    EXPECT_EQ(FileText(victim), "precious");
    EXPECT_EQ(FileText(target), "new");
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_TRUE(fs::is_symlink(planted));  // somebody else's file: left alone

    // A link standing at the target itself is replaced by the file, not followed.
    fs::remove(target);
    fs::create_symlink(victim, target);
    ASSERT_TRUE(WriteWholeFile(target, std::string("newer")));
    EXPECT_EQ(FileText(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(FileText(target), "newer");
}

TEST(AtomicSave, TwoSavesAtOnceUseTwoTemporaries) {
    Scratch dir("two");
    const std::string target = dir / "zog.ini";
    AtomicFile a(target), b(target);
    ASSERT_TRUE(a.Ok());
    ASSERT_TRUE(b.Ok());
    EXPECT_NE(a.TemporaryPath(), b.TemporaryPath());
    ASSERT_TRUE(a.Write("first", 5) && b.Write("second", 6));
    ASSERT_TRUE(a.Commit());
    ASSERT_TRUE(b.Commit());
    EXPECT_EQ(FileText(target), "second");
    EXPECT_TRUE(dir.Others({"zog.ini"}).empty());
}

TEST(AtomicSave, ASaveThatCannotHappenSaysWhyAndKeepsTheOldFile) {
    Scratch dir("fail");
    Plain(dir / "file", "x");
    fs::create_directories(dir / "folder");
    struct Case {
        std::string path;
        const char* why;
    };
    const Case cases[] = {
        {dir / "missing/out.png", "cannot create a file in"},
        {dir / "file/out.png", "Not a directory"},
        {dir / "folder", "is a folder"},
        {"/sys/zog-save-test.png", "cannot create a file in /sys"},
        {"", "no file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string why;
        EXPECT_FALSE(WriteWholeFile(c.path, std::string("data"), &why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        std::string probe;
        EXPECT_FALSE(CanSaveAt(c.path, probe));
        EXPECT_FALSE(probe.empty());
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder"));

    // A full disk: the file-size limit stands in for it. The old file stays whole.
    const std::string target = dir / "big.bin";
    Plain(target, "old");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string why;
        bool ok = WriteWholeFile(target, std::string(100000, 'x'), &why);
        ::_exit(!ok && why.find("cannot write") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(FileText(target), "old");
    EXPECT_TRUE(dir.Others({"file", "folder", "big.bin"}).empty());
}

TEST(AtomicSave, ASavedFileKeepsItsPermissions) {
    Scratch dir("mode");
    const std::string target = dir / "zog.ini";
    Plain(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteWholeFile(target, std::string("new")));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(AtomicSave, AFolderIsNotReadAsAnEmptyFile) {
    Scratch dir("read");
    ReadFailure failure = ReadFailure::None;
    EXPECT_FALSE(ReadWholeFile(dir.Path().string(), kAnyFileSize, &failure));
    EXPECT_EQ(failure, ReadFailure::Folder);
    EXPECT_EQ(ReadFailureText("d", failure), "d is a folder, not a file");
}

}  // namespace
