// What a careless or hostile command line or folder must not cost: an output never
// replaces an input, a game file or a device; a pipe or an oversized file in place of a
// data file is refused without a hang or an abort; a full disk while saving the settings
// is said; a refused run writes nothing; a cut or edited recording does not verify.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "support/FileText.h"
#include "support/GameDir.h"
#include "support/BuildPaths.h"

namespace fs = std::filesystem;

namespace {

// The game, its standard output and error in outputFile. A run that hangs is killed
// after a bound and reads as status 137.
int Zog(const std::string& args, const std::string& outputFile, const std::string& prefix = "") {
    std::string cmd = prefix + "SDL_AUDIODRIVER=dummy timeout -s KILL 300 '" + std::string(ZOG_EXE) + "' " + args + " > '" +
                      outputFile + "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}


// Replaces the link GameDir made for a game file with something else.
void Replace(GameDir& dir, const std::string& name, const std::function<void(const std::string&)>& make) {
    fs::remove(dir / name);
    make(dir / name);
}

void Sparse(const std::string& path) {
    // A terabyte that takes no room: any read of it whole would end the game.
    std::ofstream(path, std::ios::binary).flush();
    ASSERT_EQ(::truncate(path.c_str(), off_t{1} << 40), 0) << path;
}

void Fifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0) << path; }

bool IsFifo(const std::string& path) {
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

struct Case {
    std::string args;
    int status;
    std::string message;
    std::string prefix = "";
};

void RunTable(GameDir& dir, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string out = dir / "out.txt";
        EXPECT_EQ(Zog(c.args, out, c.prefix), c.status) << FileText(out);
        const std::string text = FileText(out);
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }
}

// ---------------------------------------------------------------------------------
// Outputs

TEST(NothingLost, AnOutputNeverReplacesAnInputOrAGameFile) {
    GameDir dir("same-file");
    const std::string script = "0 Right\n3\n";
    Write(dir / "s.txt", script);
    Write(dir / "answers.txt", "ok\n");
    fs::create_symlink(dir / "s.txt", dir / "link.json");
    fs::create_hard_link(dir / "s.txt", dir / "hard.json");
    fs::create_directories(dir / "sub");
    const std::string pack = FileText(dir / "zog.pak"), map = FileText(dir / "zog.map");
    const std::string settings = FileText(dir / "zog.ini");
    ASSERT_FALSE(pack.empty());
    RunTable(dir, {
        {"--headless --input '" + dir / "s.txt" + "' --state '" + dir / "s.txt" + "'", 2,
         "--state " + dir / "s.txt" + " is the same file as --input " + dir / "s.txt"},
        {"--headless --input '" + dir / "s.txt" + "' --trace '" + dir / "link.json" + "'", 2,
         "--trace " + dir / "link.json" + " is the same file as --input"},
        {"--headless --input '" + dir / "s.txt" + "' --record '" + dir / "hard.json" + "'", 2,
         "is the same file as --input"},
        {"--headless --answers answers.txt --screenshot ./sub/../answers.txt", 2,
         "is the same file as --answers answers.txt"},
        {"--headless --state ./zog.pak", 2, "--state ./zog.pak is the same file as the game file zog.pak"},
        {"--headless --record sub/../zog.map", 2, "is the same file as the game file zog.map"},
        {"--headless --state zog.ini", 2, "is the same file as the game file zog.ini"},
        {"--headless --frames 2 --state a.json --trace a.json", 2, "--trace a.json is the same file as --state a.json"},
    });
    // Nothing was touched, not even the settings: the runs were refused before they began.
    EXPECT_EQ(FileText(dir / "s.txt"), script);
    EXPECT_EQ(FileText(dir / "zog.pak"), pack);
    EXPECT_EQ(FileText(dir / "zog.map"), map);
    EXPECT_EQ(FileText(dir / "zog.ini"), settings);
    EXPECT_TRUE(fs::is_symlink(dir / "link.json"));
    EXPECT_FALSE(fs::exists(dir / "a.json"));
}

TEST(NothingLost, ADevicePipeOrSocketIsWrittenIntoNotReplaced) {
    GameDir dir("streams");
    // A device node of our own (the null device's numbers); where nodes cannot be made,
    // a link to the system's one.
    const std::string node = dir / "null";
    if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) fs::create_symlink("/dev/null", node);
    Fifo(dir / "fifo");
    Fifo(dir / "lonely");
    const std::string out = dir / "out.txt";

    EXPECT_EQ(Zog("--headless --frames 2 --state '" + node + "'", out), 0) << FileText(out);
    struct stat st{};
    ASSERT_EQ(::stat(node.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    // What a user means by /dev/stdout: the state on standard output. A link of the
    // test's own stands in for the system's, which a fault here would replace.
    fs::create_symlink("/proc/self/fd/1", dir / "stdout");
    EXPECT_EQ(Zog("--headless --frames 2 --state '" + dir / "stdout" + "'", out), 0);
    EXPECT_NE(FileText(out).find("\"hash\""), std::string::npos) << FileText(out).substr(0, 500);
    EXPECT_TRUE(fs::is_symlink(dir / "stdout"));

    // A pipe with a reader gets the bytes and stays a pipe (the reader may start a moment
    // after the game).
    const std::string piped = "(sleep 1; cat '" + dir / "fifo" + "' > '" + dir / "piped.txt" + "') & " +
                              "SDL_AUDIODRIVER=dummy timeout -s KILL 300 '" + std::string(ZOG_EXE) + "' --headless --frames 2 --trace '" +
                              dir / "fifo" + "' > '" + out + "' 2>&1; s=$?; wait; exit $s";
    int status = std::system(piped.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << FileText(out);
    EXPECT_NE(FileText(dir / "piped.txt").find("\"frame\""), std::string::npos) << FileText(dir / "piped.txt");
    EXPECT_TRUE(IsFifo(dir / "fifo"));
    // A pipe no one reads: the run says so rather than wait for good, and the pipe stays.
    EXPECT_EQ(Zog("--headless --frames 2 --state '" + dir / "lonely" + "'", out), 1);
    EXPECT_NE(FileText(out).find("nothing reads the pipe " + dir / "lonely"), std::string::npos) << FileText(out);
    EXPECT_TRUE(IsFifo(dir / "lonely"));

    // A socket: the state is sent through it.
    const std::string socketPath = dir / "sock";
    int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    std::string received;
    std::thread reader([&] {
        int c = ::accept(listener, nullptr, nullptr);
        if (c < 0) return;
        char buffer[4096];
        for (ssize_t n; (n = ::read(c, buffer, sizeof buffer)) > 0;) received.append(buffer, static_cast<size_t>(n));
        ::close(c);
    });
    EXPECT_EQ(Zog("--headless --frames 2 --state '" + socketPath + "'", out), 0) << FileText(out);
    reader.join();
    ::close(listener);
    EXPECT_NE(received.find("\"hash\""), std::string::npos);
    ASSERT_EQ(::lstat(socketPath.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
}

// ---------------------------------------------------------------------------------
// Inputs: only regular files, each of a sensible size

TEST(NothingLost, APipeInPlaceOfAFileIsRefusedWithoutAHang) {
    struct FileCase {
        std::string name;     // replaced by a pipe no one writes
        std::string args;     // the run
        int status;
        std::string message;
    };
    const std::vector<FileCase> cases = {
        {"zog.fnt", "--headless --frames 2", 1, "zog.fnt is not a regular file"},
        {"zog.ini", "--headless --frames 2", 1, "zog.ini is not a regular file"},
        {"zog.pak", "--headless --frames 2", 1, "未找到资源包"},
        {"zog.map", "--headless --frames 2", 0, "zog: warning: LoadMapLib: zog.map is missing or not a regular file"},
        {"zog.bmp", "--headless --frames 3 --scene 11", 0, "zog.bmp is not a regular file"},
        {"in.txt", "--headless --input in.txt", 2, "in.txt is not a regular file"},
        {"r.replay", "--replay r.replay --verify", 2, "r.replay is not a regular file"},
        {"a.txt", "--headless --answers a.txt", 2, "a.txt is not a regular file"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameDir dir("pipe");
        Replace(dir, c.name, Fifo);
        const std::string out = dir / "out.txt";
        EXPECT_EQ(Zog(c.args, out), c.status) << FileText(out);
        EXPECT_NE(FileText(out).find(c.message), std::string::npos) << FileText(out);
        EXPECT_TRUE(IsFifo(dir / c.name));
    }
}

TEST(NothingLost, ATerabyteFileIsRefusedWithoutAnAbort) {
    struct FileCase {
        std::string name;
        std::string args;
        int status;
        std::string message;
    };
    const std::vector<FileCase> cases = {
        {"zog.pak", "--headless --frames 2", 0, "zog: warning: LoadResPack: zog.pak is too large"},
        {"zog.map", "--headless --frames 2", 0, "zog: warning: LoadMapLib: zog.map is too large"},
        {"zog.fnt", "--headless --frames 2", 1, "too large"},
        {"zog.bmp", "--headless --frames 3 --scene 11", 0, "zog: warning: zog.bmp is too large"},
        {"zog.ini", "--headless --frames 2", 0, "zog.ini is too large"},
        {"in.txt", "--headless --input in.txt", 2, "in.txt is too large"},
        {"r.replay", "--replay r.replay --verify", 2, "r.replay is too large"},
        {"a.txt", "--headless --answers a.txt", 2, "a.txt is too large"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameDir dir("sparse");
        Replace(dir, c.name, Sparse);
        const std::string out = dir / "out.txt";
        EXPECT_EQ(Zog(c.args, out), c.status) << FileText(out);
        EXPECT_NE(FileText(out).find(c.message), std::string::npos) << FileText(out);
    }
}

TEST(NothingLost, AMapWithoutLevelsSaysSo) {
    GameDir dir("no-levels");
    Replace(dir, "zog.map", [](const std::string& path) { Write(path, "not a map at all"); });
    const std::string out = dir / "out.txt";
    EXPECT_EQ(Zog("--headless --level 0", out), 2);
    EXPECT_NE(FileText(out).find("--level 0: the map holds no level"), std::string::npos) << FileText(out);
}

// ---------------------------------------------------------------------------------
// The settings file

TEST(NothingLost, ARefusedRunWritesNoSettings) {
    GameDir dir("refused");
    Write(dir / "bad.txt", "0 none\n2 menu:NoSuchItem\n");
    Write(dir / "zog.ini", "[ini]\r\nenable=1\r\n[hero0]\r\nname=ALICE\r\nscore=182600\r\n");
    const fs::file_time_type before = fs::last_write_time(dir / "zog.ini");
    const std::string text = FileText(dir / "zog.ini");
    RunTable(dir, {
        {"--headless --level 99", 2, "--level 99: there are levels 0.."},
        {"--headless --input bad.txt", 2, "no menu item 'NoSuchItem'"},
    });
    EXPECT_EQ(FileText(dir / "zog.ini"), text);
    EXPECT_EQ(fs::last_write_time(dir / "zog.ini"), before);
}

TEST(NothingLost, AFullDiskWhileSavingTheSettingsIsReported) {
    GameDir dir("full");
    // More than the limit below: the save cannot be written whole. The file-size
    // limit's signal is left as it is: the game itself must not die of it.
    std::string padding;
    for (int i = 0; i < 200; ++i) padding += "; a comment line the save keeps as it is\r\n";
    Write(dir / "zog.ini", "[ini]\r\nenable=1\r\n" + padding + "[hero0]\r\nname=ALICE\r\nscore=182600\r\n");
    const std::string text = FileText(dir / "zog.ini");
    const std::string out = dir / "out.txt";
    EXPECT_EQ(Zog("--headless --frames 2", out, "ulimit -f 4; "), 1) << FileText(out);
    EXPECT_NE(FileText(out).find("zog: the settings were not saved: cannot write"), std::string::npos)
        << FileText(out);
    EXPECT_EQ(FileText(dir / "zog.ini"), text);
}

TEST(NothingLost, ADamagedSettingsFileIsKeptAsideInAHeadlessRun) {
    GameDir dir("damaged");
    const std::string damaged = "[ini]\r\nenablf=1\r\n[hero0]\r\nname=ALICE\r\nscore=182600\r\n"
                                "[hero1]\r\nname=BOB\r\nscore=90000\r\n";
    Write(dir / "zog.ini", damaged);
    const std::string out = dir / "out.txt";
    EXPECT_EQ(Zog("--headless --frames 1", out), 0) << FileText(out);
    EXPECT_NE(FileText(out).find("zog: warning: SaveSettings: " + dir / "zog.ini" + " could not be read whole"),
              std::string::npos)
        << FileText(out);
    const std::string saved = FileText(dir / "zog.ini");
    EXPECT_NE(saved.find("name=ALICE\r\nscore=182600"), std::string::npos) << saved;
    EXPECT_NE(saved.find("name=BOB\r\nscore=90000"), std::string::npos) << saved;
    int kept = 0;
    for (const auto& e : fs::directory_iterator(dir.Path()))
        if (e.path().filename().string().rfind("zog.ini.damaged-", 0) == 0) {
            ++kept;
            EXPECT_EQ(FileText(e.path().string()), damaged);
        }
    EXPECT_EQ(kept, 1);
}

// ---------------------------------------------------------------------------------
// Recordings

TEST(NothingLost, ACutOrEditedRecordingDoesNotVerify) {
    GameDir dir("recording");
    Write(dir / "in.txt", "0 Right\n20 none\n39\n");
    const std::string out = dir / "out.txt";
    ASSERT_EQ(Zog("--headless --level 0 --scene 4 --input in.txt --record r.replay", out), 0) << FileText(out);
    const std::string whole = FileText(dir / "r.replay");
    ASSERT_EQ(whole.rfind("zog-replay 2 ", 0), 0u) << whole.substr(0, 200);
    const size_t endLine = whole.rfind("end frames=40 hash=");
    ASSERT_NE(endLine, std::string::npos) << whole.substr(whole.size() > 300 ? whole.size() - 300 : 0);
    EXPECT_EQ(Zog("--replay r.replay --verify", out), 0) << FileText(out);
    EXPECT_NE(FileText(out).find("all 40 recorded frames match, and its end"), std::string::npos) << FileText(out);

    auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    // Cut at a line boundary: after the hash line of frame 30, and just before the end line.
    Write(dir / "cut30.replay", whole.substr(0, whole.find('\n', whole.find("\n30 hash:") + 1) + 1));
    Write(dir / "cutend.replay", whole.substr(0, endLine));
    // One field's short hash changed where the line lists it; the total left as it was.
    const size_t line0 = whole.find("\n0 hash:");
    ASSERT_NE(line0, std::string::npos);
    const size_t field = whole.find('=', line0) + 1;
    std::string fieldEdit = whole;
    fieldEdit[field] = fieldEdit[field] == '0' ? '1' : '0';
    Write(dir / "field.replay", fieldEdit);
    Write(dir / "endhash.replay", edited("end frames=40 hash=", "end frames=40 hash=0000000000000000 x="));
    Write(dir / "lasthash.replay", whole.substr(0, endLine) + "end frames=40 hash=0123456789abcdef\n");
    Write(dir / "v9.replay", edited("zog-replay 2 ", "zog-replay 9 "));
    // As recordings were before the closing line: version 1, no end line.
    Write(dir / "old.replay", edited("zog-replay 2 ", "zog-replay 1 ").substr(0, endLine));
    RunTable(dir, {
        {"--replay cut30.replay --verify", 1, "the recording was cut short"},
        {"--replay cutend.replay --verify", 1, "the recording was cut short"},
        {"--replay field.replay --verify", 1, "frame 0: field "},
        {"--replay endhash.replay --verify", 2, "unknown end field 'x="},
        {"--replay lasthash.replay --verify", 1, "the final state hash differs: recorded 0123456789abcdef"},
        {"--replay v9.replay --verify", 2, "unknown replay version '9'"},
        {"--replay old.replay --verify", 0, "its end cannot be checked"},
    });
}

}  // namespace
