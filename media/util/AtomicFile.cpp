// Whole-or-nothing file saves (see AtomicFile.h).
#include "media/util/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

namespace {

AtomicFile::StepHook& Hook() {
    static AtomicFile::StepHook hook;
    return hook;
}

std::atomic<unsigned long> g_counter{0};

std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string TemporaryName(const std::string& path, unsigned long n) {
    std::filesystem::path p(path);
    std::string name = "." + p.filename().string() + "." + std::to_string(::getpid()) + "." + std::to_string(n) + ".tmp";
    return (p.parent_path() / name).string();
}

// Flushes a folder's entries (a rename in it) to the disk.
bool SyncFolder(const std::string& folder) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    bool ok = ::fsync(dir) == 0 || errno == EINVAL;  // some file systems cannot flush a folder
    ::close(dir);
    return ok;
}

// ".NAME.PID.N.tmp": the pid of the process that made it, or 0 for another name.
pid_t OwnerOfTemporary(const std::string& entry) {
    if (entry.size() < 8 || entry[0] != '.' || entry.compare(entry.size() - 4, 4, ".tmp") != 0) return 0;
    std::string stem = entry.substr(0, entry.size() - 4);
    size_t counterDot = stem.rfind('.');
    if (counterDot == std::string::npos || counterDot == 0) return 0;
    size_t pidDot = stem.rfind('.', counterDot - 1);
    if (pidDot == std::string::npos || pidDot == 0) return 0;
    std::string counter = stem.substr(counterDot + 1), pid = stem.substr(pidDot + 1, counterDot - pidDot - 1);
    if (counter.empty() || pid.empty() || pid.size() > 9) return 0;
    for (char c : counter + pid)
        if (c < '0' || c > '9') return 0;
    return static_cast<pid_t>(std::stol(pid));
}

// Whether path, or a link it leads through, names an open descriptor ("/dev/stdout" is a
// link to "/proc/self/fd/1"): what the user means is the descriptor's file, written into,
// never the link replaced.
bool NamesADescriptor(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        if (path.rfind("/proc/self/fd/", 0) == 0 || path.rfind("/dev/fd/", 0) == 0) return true;
        if (path.rfind("/proc/", 0) == 0) {
            size_t digits = path.find_first_not_of("0123456789", 6);
            if (digits > 6 && path.compare(digits, 4, "/fd/") == 0) return true;
        }
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return false;
        char target[4096];
        ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        if (n <= 0) return false;
        std::string next(target, static_cast<size_t>(n));
        path = next.front() == '/' ? next : (std::filesystem::path(path).parent_path() / next).string();
    }
    return false;
}

void CleanFolderOnce(const std::string& folder) {
    static std::mutex lock;
    static std::set<std::string> cleaned;
    std::lock_guard<std::mutex> guard(lock);
    if (!cleaned.insert(folder).second) return;
    AtomicFile::RemoveStaleTemporaries(folder);
}

}  // namespace

void AtomicFile::SetStepHook(StepHook hook) { Hook() = std::move(hook); }

std::string AtomicFile::NextTemporaryName(const std::string& path) { return TemporaryName(path, g_counter.load()); }

int AtomicFile::RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (dirent* e = ::readdir(dir)) {
        pid_t owner = OwnerOfTemporary(e->d_name);
        if (owner <= 0 || owner == ::getpid()) continue;
        // A live process may be in the middle of its own save.
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        // unlinkat removes a link itself, never what it points to.
        if (::unlinkat(::dirfd(dir), e->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {
    if (path_.empty()) {
        error_ = "no file name";
        return;
    }
    const std::string folder = FolderOf(path_);
    CleanFolderOnce(folder);
    struct stat old{};
    const bool exists = ::stat(path_.c_str(), &old) == 0;
    const bool hadRegular = exists && S_ISREG(old.st_mode);
    if (exists && S_ISDIR(old.st_mode)) {
        error_ = path_ + " is a folder";
        return;
    }
    if (exists && (!hadRegular || NamesADescriptor(path_))) {
        // A device, a pipe, a socket or an open descriptor's file is not ours to replace:
        // the bytes go into it.
        OpenStream(old);
        return;
    }
    // O_EXCL with O_CREAT never opens an existing name, a link included: a name someone
    // planted is passed over for the next one.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp_ = TemporaryName(path_, g_counter++);
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0 || errno != EEXIST) break;
    }
    if (fd_ < 0) {
        int err = errno;
        temp_.clear();
        Fail("cannot create a file in " + folder, err);
        return;
    }
    // A file saved again keeps the permissions it had.
    if (hadRegular) (void)::fchmod(fd_, old.st_mode & 07777);
    Step(SaveStep::Created);
}

void AtomicFile::OpenStream(const struct stat& target) {
    stream_ = true;
    if (S_ISSOCK(target.st_mode)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path_.size() >= sizeof address.sun_path) {
            error_ = path_ + " is a socket with too long a name";
            return;
        }
        std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return;
        Fail("cannot write into the socket " + path_, errno);
        return;
    }
    // A descriptor's regular file is added to, as the descriptor itself would write it.
    const int append = S_ISREG(target.st_mode) ? O_APPEND : 0;
    // Without O_NONBLOCK, opening a pipe that no one reads would wait for a reader for good;
    // a reader that starts with the game is given a few seconds.
    for (int attempt = 0; attempt < 200; ++attempt) {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | append);
        if (fd_ >= 0 || errno != ENXIO || !S_ISFIFO(target.st_mode)) break;
        ::usleep(25'000);
    }
    if (fd_ < 0) {
        if (errno == ENXIO && S_ISFIFO(target.st_mode))
            error_ = "nothing reads the pipe " + path_;
        else
            Fail("cannot write into " + path_, errno);
        return;
    }
    // Once open, writes wait for the reader as a stream's writes do.
    int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) (void)::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
}

AtomicFile::~AtomicFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

void AtomicFile::Fail(const std::string& what, int err) {
    if (error_.empty()) error_ = what + ": " + std::strerror(err);
}

void AtomicFile::Step(SaveStep step) {
    if (Hook()) Hook()(step, path_);
}

bool AtomicFile::Write(const void* data, std::size_t size) {
    if (!Ok()) return false;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd_, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail("cannot write " + path_, n < 0 ? errno : ENOSPC);
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    if (!partWritten_) {
        partWritten_ = true;
        Step(SaveStep::PartWritten);
    }
    return true;
}

bool AtomicFile::Commit() {
    if (!Ok()) return false;
    if (stream_) {
        // Nothing to rename: what was written is already where it goes.
        int fd = fd_;
        fd_ = -1;
        committed_ = true;
        if (::close(fd) != 0 && errno != EINTR) {
            Fail("cannot write " + path_, errno);
            return false;
        }
        return true;
    }
    Step(SaveStep::Written);
    if (::fsync(fd_) != 0) {
        Fail("cannot write " + path_, errno);
        return false;
    }
    Step(SaveStep::Synced);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        Fail("cannot write " + path_, errno);
        return false;
    }
    // rename replaces a link at the target by the file itself; it never writes through one.
    if (::rename(temp_.c_str(), path_.c_str()) != 0) {
        Fail("cannot replace " + path_, errno);
        return false;
    }
    committed_ = true;
    Step(SaveStep::Renamed);
    if (!SyncFolder(FolderOf(path_))) {
        Fail("cannot flush the folder of " + path_, errno);
        return false;
    }
    Step(SaveStep::FolderSynced);
    return true;
}

bool CanSaveAt(const std::string& path, std::string& why) {
    struct stat st{};
    if (!path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) &&
        (!S_ISREG(st.st_mode) || NamesADescriptor(path))) {
        // A stream is only opened when it is written: a pipe opened and closed here would
        // tell its reader that the writing is over.
        if (::access(path.c_str(), W_OK) == 0) return true;
        why = "cannot write into " + path + ": " + std::strerror(errno);
        return false;
    }
    AtomicFile probe(path);
    if (!probe.Ok()) why = probe.Error();
    return probe.Ok();
}
