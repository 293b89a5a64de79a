// Whole-file reading and writing.
#include "media/WholeFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "media/AtomicFile.h"

bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string* why) {
    AtomicFile file(path);
    // Two writes: a save interrupted between them holds half the bytes in its temporary.
    const std::size_t half = bytes.size() / 2;
    // The && chain stops at the first failure, so Commit runs only after both writes succeed; for
    // 5 bytes the writes are 2 bytes, then 3.
    bool ok = file.Write(bytes.data(), half) && file.Write(bytes.data() + half, bytes.size() - half) && file.Commit();
    // On any failure the file's error text is copied out only when the caller passed a place for
    // it.
    if (!ok && why) *why = file.Error();
    return ok;
}

// The text's bytes are written as they are, with no terminator added and no encoding change.
bool WriteWholeFile(const std::string& path, std::string_view text, std::string* why) {
    return WriteWholeFile(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                          why);
}

std::string ReadFailureText(const std::string& path, ReadFailure failure) {
    switch (failure) {
        case ReadFailure::Folder: return path + " is a folder, not a file";
        case ReadFailure::TooLarge: return path + " is too large";
        // Open, Read and None all fall here and share the generic text.
        default: return "cannot read " + path;
    }
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::uintmax_t maxBytes,
                                                  ReadFailure* failure) {
    auto fail = [&](ReadFailure why) -> std::optional<std::vector<uint8_t>> {
        if (failure) *failure = why;
        return std::nullopt;
    };
    // Cleared first, so a caller sees None when the read succeeds.
    if (failure) *failure = ReadFailure::None;
    std::error_code ec;
    // The error_code overload keeps is_directory from throwing, and a folder is reported as Folder
    // before any open is tried.
    if (std::filesystem::is_directory(path, ec)) return fail(ReadFailure::Folder);
    std::ifstream f(path, std::ios::binary);
    if (!f) return fail(ReadFailure::Open);
    f.seekg(0, std::ios::end);
    // tellg gives -1 when the stream cannot seek, which sends pipes and devices to the block loop
    // below.
    std::streamoff size = f ? static_cast<std::streamoff>(f.tellg()) : -1;
    std::vector<uint8_t> bytes;
    if (size >= 0) {
        // A regular file: its size is known before anything is allocated.
        if (static_cast<std::uintmax_t>(size) > maxBytes) return fail(ReadFailure::TooLarge);
        f.seekg(0);
        bytes.resize(static_cast<std::size_t>(size));
        // A zero-length file skips the read and returns an empty vector.
        if (size > 0 && !f.read(reinterpret_cast<char*>(bytes.data()), size)) return fail(ReadFailure::Read);
    } else {
        // A pipe or device: read in blocks up to the bound.
        f.clear();
        char block[65536];
        // The last short block sets failbit but still has gcount > 0, so its bytes are kept before
        // the loop ends.
        while (f.read(block, sizeof block) || f.gcount() > 0) {
            // Checked before inserting, so no more than maxBytes are ever held; for example, with
            // maxBytes 100000 and 65536 bytes already read, the second full block fails.
            if (bytes.size() + static_cast<std::uintmax_t>(f.gcount()) > maxBytes) return fail(ReadFailure::TooLarge);
            bytes.insert(bytes.end(), block, block + f.gcount());
        }
        // bad() separates a real read error from the end of file that normally ends the loop.
        if (f.bad()) return fail(ReadFailure::Read);
    }
    return bytes;
}
