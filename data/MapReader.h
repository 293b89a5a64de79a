// The map library's view of the one byte reader: its 16- and 32-bit fields, its
// fixed-width text fields, and the check of a stated count before anything is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "media/formats/ByteReader.h"

// Thrown when a read would pass the end of the data or a count does not fit what remains.
class MapReadError : public ReadError {
public:
    using ReadError::ReadError;
};

class MapReader {
public:
    MapReader(const uint8_t* data, size_t size) : in_(data, size) {}

    size_t Position() const { return in_.Position(); }
    size_t Remaining() const { return in_.Remaining(); }
    bool AtEnd() const { return in_.AtEnd(); }

    uint16_t U16();
    int32_t I32();
    // A fixed-width text field: the bytes up to the first zero or the end of the field.
    std::string Text(size_t width);
    // Throws unless count items of itemSize bytes each are still left; call before allocating.
    void Require(uint64_t count, uint64_t itemSize) const;

private:
    ByteReader in_;
};
