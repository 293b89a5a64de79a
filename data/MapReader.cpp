// Reading "zog.map" through the byte reader.
#include "data/MapReader.h"

void MapReader::Require(uint64_t count, uint64_t itemSize) const {
    // Dividing instead of multiplying: no product can overflow, whatever the caller passes.
    if (itemSize != 0 && count > Remaining() / itemSize)
        throw MapReadError("map data ends before " + std::to_string(count) + " items of " +
                           std::to_string(itemSize) + " bytes at offset " + std::to_string(Position()));
}

uint16_t MapReader::U16() {
    Require(1, 2);
    return in_.U16();
}

int32_t MapReader::I32() {
    Require(1, 4);
    return in_.I32();
}

std::string MapReader::Text(size_t width) {
    Require(1, width);
    std::string field = in_.String(width);
    size_t end = field.find('\0');
    if (end != std::string::npos) field.resize(end);
    return field;
}
