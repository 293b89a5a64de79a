// Whole-file reading and writing.
#include "media/WholeFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes) {
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool WriteWholeFile(const std::string& path, std::string_view text) {
    return WriteWholeFile(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::uintmax_t maxBytes,
                                                  ReadFailure* failure) {
    auto fail = [&](ReadFailure why) -> std::optional<std::vector<uint8_t>> {
        if (failure) *failure = why;
        return std::nullopt;
    };
    if (failure) *failure = ReadFailure::None;
    std::ifstream f(path, std::ios::binary);
    if (!f) return fail(ReadFailure::Open);
    f.seekg(0, std::ios::end);
    std::streamoff size = f ? static_cast<std::streamoff>(f.tellg()) : -1;
    std::vector<uint8_t> bytes;
    if (size >= 0) {
        // A regular file: its size is known before anything is allocated.
        if (static_cast<std::uintmax_t>(size) > maxBytes) return fail(ReadFailure::TooLarge);
        f.seekg(0);
        bytes.resize(static_cast<std::size_t>(size));
        if (size > 0 && !f.read(reinterpret_cast<char*>(bytes.data()), size)) return fail(ReadFailure::Read);
    } else {
        // A pipe or device: read in blocks up to the bound.
        f.clear();
        char block[65536];
        while (f.read(block, sizeof block) || f.gcount() > 0) {
            if (bytes.size() + static_cast<std::uintmax_t>(f.gcount()) > maxBytes) return fail(ReadFailure::TooLarge);
            bytes.insert(bytes.end(), block, block + f.gcount());
        }
        if (f.bad()) return fail(ReadFailure::Read);
    }
    return bytes;
}
