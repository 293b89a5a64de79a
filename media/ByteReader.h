// Bounds-checked little- and big-endian reading of a byte buffer that fails closed:
// once a read would pass the end, the reader is marked failed and every later read
// yields zero, so a caller checks Ok() once after a group of reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    bool Ok() const { return ok_; }
    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return ok_ ? data_.size() - pos_ : 0; }
    bool AtEnd() const { return Remaining() == 0; }
    // Marks the reader failed (a caller found the content, not the size, wrong).
    void Fail() { ok_ = false; }

    // True (and nothing consumed) when n more bytes are available.
    bool Has(std::size_t n) const { return ok_ && n <= data_.size() - pos_; }

    uint8_t U8() {
        if (!Need(1)) return 0;
        return data_[pos_++];
    }
    uint16_t U16LE() {
        if (!Need(2)) return 0;
        uint16_t v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    uint32_t U32LE() {
        if (!Need(4)) return 0;
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | data_[pos_ + i];
        pos_ += 4;
        return v;
    }
    uint16_t U16BE() {
        if (!Need(2)) return 0;
        uint16_t v = static_cast<uint16_t>((data_[pos_] << 8) | data_[pos_ + 1]);
        pos_ += 2;
        return v;
    }
    uint32_t U32BE() {
        if (!Need(4)) return 0;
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
            if (!ok_) return 0;
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        ok_ = false;  // a fifth continuation byte: not a valid quantity
        return 0;
    }
    // The next n bytes as a view into the buffer (empty when they are not there).
    std::span<const uint8_t> Bytes(std::size_t n) {
        if (!Need(n)) return {};
        auto s = data_.subspan(pos_, n);
        pos_ += n;
        return s;
    }
    std::string Text(std::size_t n) {
        auto s = Bytes(n);
        return std::string(s.begin(), s.end());
    }
    void Skip(std::size_t n) {
        if (Need(n)) pos_ += n;
    }

private:
    bool Need(std::size_t n) {
        if (!Has(n)) {
            ok_ = false;
            return false;
        }
        return true;
    }

    std::span<const uint8_t> data_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};
