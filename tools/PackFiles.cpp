// Whole-file IO and CRC-32 for the pack commands.
#include "tools/PackFiles.h"

#include <zlib.h>

#include <stdexcept>

#include "media/util/WholeFile.h"

namespace zogkit {

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    ReadFailure failure;
    std::optional<std::vector<uint8_t>> bytes = ::ReadWholeFile(path, kAnyFileSize, &failure);
    if (!bytes) throw std::runtime_error(failure == ReadFailure::Open || failure == ReadFailure::Missing ? "cannot open " + path : ReadFailureText(path, failure));
    return std::move(*bytes);
}

void WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes) {
    if (!::WriteWholeFile(path, bytes)) throw std::runtime_error("cannot write " + path);
}

uint32_t Crc32(std::span<const uint8_t> bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes the length as uInt; feed large blocks in parts.
    size_t done = 0;
    while (done < bytes.size()) {
        uInt n = static_cast<uInt>(std::min<size_t>(bytes.size() - done, 1u << 30));
        crc = crc32(crc, bytes.data() + done, n);
        done += n;
    }
    return static_cast<uint32_t>(crc);
}

}  // namespace zogkit
