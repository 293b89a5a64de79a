// Bounds-checked little-endian reader over the bytes of "zog.map"; every read fails closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

// Thrown when a read would pass the end of the data or a count does not fit what remains.
class MapReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MapReader {
public:
    MapReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    size_t Position() const { return pos_; }
    size_t Remaining() const { return size_ - pos_; }
    bool AtEnd() const { return pos_ == size_; }

    uint16_t U16();
    int32_t I32();
    // A fixed-width text field: the bytes up to the first zero or the end of the field.
    std::string Text(size_t width);
    // Throws unless count items of itemSize bytes each are still left; call before allocating.
    void Require(uint64_t count, uint64_t itemSize) const;

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};
