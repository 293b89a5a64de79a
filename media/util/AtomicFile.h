// A file written whole or not at all: the bytes go to a temporary file created
// exclusively beside the target (never through a link), are flushed to the disk, and
// the temporary is renamed over the target; the folder is flushed after the rename.
// A kill at any instant leaves the old file or the new one, never a mixture.
// A device, a pipe or a socket at the path, or a link to an open descriptor
// ("/dev/stdout"), is never replaced: the bytes are written into it as a stream, with no
// temporary.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

struct stat;

// The steps of one save, in order; a hook may stop the process at any of them.
enum class SaveStep {
    Created,       // the empty temporary exists
    PartWritten,   // the first Write's bytes are in the temporary
    Written,       // every byte is in the temporary (not yet on the disk)
    Synced,        // the temporary's bytes are on the disk
    Renamed,       // the temporary is the target (the folder not yet flushed)
    FolderSynced,  // the rename is on the disk
};

class AtomicFile {
public:
    // Creates the temporary; Ok() false (Error() says why) when it cannot.
    explicit AtomicFile(std::string path);
    // Discards the temporary unless Commit() succeeded.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::string& Path() const { return path_; }
    const std::string& TemporaryPath() const { return temp_; }

    // Appends bytes; false (and the save spoilt) when they cannot be written.
    bool Write(const void* data, std::size_t size);
    // Flushes, renames over the target and flushes the folder; false when any step fails
    // (the target is then as it was).
    bool Commit();

    // Called at each step of every save (the path is the target); empty for none.
    using StepHook = std::function<void(SaveStep, const std::string& path)>;
    static void SetStepHook(StepHook hook);

    // The temporary name the next save of path tries first: ".NAME.PID.N.tmp" beside it.
    static std::string NextTemporaryName(const std::string& path);
    // Removes the temporaries in folder that a process no longer running left behind.
    // Saves do this once per folder per run. Returns how many it removed.
    static int RemoveStaleTemporaries(const std::string& folder);

private:
    void Fail(const std::string& what, int err);
    void OpenStream(const struct stat& target);
    void Step(SaveStep step);

    std::string path_;
    std::string temp_;
    std::string error_;
    int fd_ = -1;
    bool committed_ = false;
    bool partWritten_ = false;
    bool stream_ = false;  // writing into a device, pipe or socket, not a temporary
};

// Whether a file could be saved at path now: a temporary is created there and removed
// again. False (why says why) when the folder is missing, not writable or a directory
// stands at path.
bool CanSaveAt(const std::string& path, std::string& why);
