// Whole-file reading and writing.
#include "media/util/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "media/util/AtomicFile.h"

bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string* why) {
    AtomicFile file(path);
    // Two writes: a save interrupted between them holds half the bytes in its temporary.
    const std::size_t half = bytes.size() / 2;
    bool ok = file.Write(bytes.data(), half) && file.Write(bytes.data() + half, bytes.size() - half) && file.Commit();
    if (!ok && why) *why = file.Error();
    return ok;
}

bool WriteWholeFile(const std::string& path, std::string_view text, std::string* why) {
    return WriteWholeFile(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                          why);
}

std::string ReadFailureText(const std::string& path, ReadFailure failure) {
    switch (failure) {
        case ReadFailure::Folder: return path + " is a folder, not a file";
        case ReadFailure::TooLarge: return path + " is too large";
        case ReadFailure::NotRegular: return path + " is not a regular file (a pipe, device or socket)";
        default: return "cannot read " + path;
    }
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::uintmax_t maxBytes,
                                                  ReadFailure* failure) {
    auto fail = [&](ReadFailure why) -> std::optional<std::vector<uint8_t>> {
        if (failure) *failure = why;
        return std::nullopt;
    };
    if (failure) *failure = ReadFailure::None;
    // Only a regular file is read: opening a pipe for reading waits for a writer, a
    // device may never end. The kind is looked at before the open, and again on what was
    // opened (without waiting), in case the name changed in between.
    auto kind = [&](const struct stat& st) -> ReadFailure {
        if (S_ISDIR(st.st_mode)) return ReadFailure::Folder;
        if (!S_ISREG(st.st_mode)) return ReadFailure::NotRegular;
        if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return ReadFailure::TooLarge;
        return ReadFailure::None;
    };
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return fail(errno == ENOENT ? ReadFailure::Missing : ReadFailure::Open);
    if (ReadFailure k = kind(st); k != ReadFailure::None) return fail(k);
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(errno == ENOENT ? ReadFailure::Missing : ReadFailure::Open);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0) return fail(ReadFailure::Open);
    if (ReadFailure k = kind(st); k != ReadFailure::None) return fail(k);
    // The size is known and bounded before anything is allocated; a file that grows while
    // it is read is read up to the size it had.
    std::vector<uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(ReadFailure::Read);
        if (n == 0) break;  // the file shrank meanwhile: what it holds now
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}
