// The one whole-file reader reads regular files only, and none larger than its bound:
// a pipe, a device or a socket is refused without waiting, a terabyte without allocating.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "media/util/WholeFile.h"
#include "support/GameDir.h"

namespace fs = std::filesystem;

namespace {

TEST(WholeFileRead, OnlyRegularFilesWithinTheBoundAreRead) {
    GameDir dir("whole-read");
    // Exactly 12 bytes: the bound of 12 succeeds and 11 fails, so a file as large as the bound is
    // accepted.
    std::ofstream(dir / "small", std::ios::binary) << "twelve bytes";
    std::ofstream(dir / "sparse", std::ios::binary).flush();
    // Extends the file to 2^40 bytes without writing data. Against a 64 MiB bound it must be
    // refused by size, before any buffer is allocated.
    ASSERT_EQ(::truncate((dir / "sparse").c_str(), off_t{1} << 40), 0);
    // No writer ever opens this FIFO, so a reader that opened it before checking its type would
    // block and the test would hang.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0666), 0);
    fs::create_directories(dir / "folder");
    // The link is followed: its target's type decides, so it is refused like the FIFO.
    fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
    int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string sockPath = dir / "sock";
    // Copies the terminating zero too; the whole path must fit in sun_path.
    std::memcpy(address.sun_path, sockPath.c_str(), sockPath.size() + 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    struct Case {
        std::string path;
        std::uintmax_t bound;
        ReadFailure failure;
        std::string text;  // ReadFailureText's
    };
    const std::vector<Case> cases = {
        {dir / "small", 12, ReadFailure::None, ""},
        {dir / "small", 11, ReadFailure::TooLarge, " is too large"},
        {dir / "sparse", 64u << 20, ReadFailure::TooLarge, " is too large"},
        {dir / "missing", 100, ReadFailure::Missing, "cannot read "},
        {dir / "folder", 100, ReadFailure::Folder, " is a folder, not a file"},
        {dir / "fifo", 100, ReadFailure::NotRegular, " is not a regular file"},
        {dir / "link-to-fifo", 100, ReadFailure::NotRegular, " is not a regular file"},
        {sockPath, 100, ReadFailure::NotRegular, " is not a regular file"},
        {"/dev/zero", kAnyFileSize, ReadFailure::NotRegular, " is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Preset to a value no case expects, so every case shows that ReadWholeFile wrote the
        // failure, None included.
        ReadFailure failure = ReadFailure::Read;
        std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(c.path, c.bound, &failure);
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(bytes.has_value(), c.failure == ReadFailure::None);
        if (bytes) {
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "twelve bytes");
        } else {
            // Matched as a substring, since the text also carries the path.
            EXPECT_NE(ReadFailureText(c.path, failure).find(c.text), std::string::npos);
        }
    }
    ::close(sock);
}

}  // namespace
