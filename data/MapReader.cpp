// Bounds-checked little-endian reader over the bytes of "zog.map".
#include "data/MapReader.h"

void MapReader::Require(uint64_t count, uint64_t itemSize) const {
    // count and itemSize come from 16-bit fields, so the product cannot overflow 64 bits;
    // the division guards against callers passing larger values.
    if (itemSize != 0 && count > Remaining() / itemSize)
        throw MapReadError("map data ends before " + std::to_string(count) + " items of " +
                           std::to_string(itemSize) + " bytes at offset " + std::to_string(pos_));
}

uint16_t MapReader::U16() {
    Require(1, 2);
    uint16_t v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
}

int32_t MapReader::I32() {
    Require(1, 4);
    uint32_t v = static_cast<uint32_t>(data_[pos_]) | (static_cast<uint32_t>(data_[pos_ + 1]) << 8) |
                 (static_cast<uint32_t>(data_[pos_ + 2]) << 16) | (static_cast<uint32_t>(data_[pos_ + 3]) << 24);
    pos_ += 4;
    return static_cast<int32_t>(v);
}

std::string MapReader::Text(size_t width) {
    Require(1, width);
    const char* p = reinterpret_cast<const char*>(data_ + pos_);
    size_t len = 0;
    while (len < width && p[len] != '\0') ++len;
    pos_ += width;
    return std::string(p, len);
}
