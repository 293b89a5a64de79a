// The one bounds-checked reader every file format goes through: little- and big-endian
// reading of a byte block, where every read that would pass the end throws ReadError,
// so a damaged file fails closed instead of being over-read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}
    ByteReader(const uint8_t* data, size_t size) : data_(data, size) {}

    size_t Position() const { return pos_; }
    size_t Size() const { return data_.size(); }
    size_t Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ >= data_.size(); }

    // Throws unless n more bytes are there; call before allocating for a stated count.
    void Require(size_t n) const {
        if (n > Remaining()) throw ReadError("unexpected end of data");
    }

    uint8_t U8() {
        Require(1);
        return data_[pos_++];
    }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    uint16_t U16() {
        Require(2);
        uint16_t v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    uint32_t U32() {
        Require(4);
        uint32_t v = static_cast<uint32_t>(data_[pos_]) | (static_cast<uint32_t>(data_[pos_ + 1]) << 8) |
                     (static_cast<uint32_t>(data_[pos_ + 2]) << 16) |
                     (static_cast<uint32_t>(data_[pos_ + 3]) << 24);
        pos_ += 4;
        return v;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }

    // The next n bytes, without copying; valid as long as the underlying block.
    std::span<const uint8_t> Bytes(size_t n) {
        Require(n);
        std::span<const uint8_t> s = data_.subspan(pos_, n);
        pos_ += n;
        return s;
    }
    std::string String(size_t n) {
        std::span<const uint8_t> s = Bytes(n);
        return std::string(reinterpret_cast<const char*>(s.data()), s.size());
    }
    void Skip(size_t n) {
        Require(n);
        pos_ += n;
    }
    // Big-endian reads (MIDI files).
    uint16_t U16BE() {
        Require(2);
        uint16_t v = static_cast<uint16_t>((data_[pos_] << 8) | data_[pos_ + 1]);
        pos_ += 2;
        return v;
    }
    uint32_t U32BE() {
        Require(4);
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | data_[pos_ + i];
        pos_ += 4;
        return v;
    }
    // A variable-length quantity of at most 4 bytes (7 bits each, high bit = more).
    uint32_t VarLen() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b = U8();
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        throw ReadError("variable-length quantity longer than 4 bytes");
    }
    // True when n more bytes are there (nothing is read).
    bool Has(size_t n) const { return n <= Remaining(); }
    uint8_t PeekU8() const {
        Require(1);
        return data_[pos_];
    }

private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};
