// The per-frame state hash: a 64-bit hash over a fixed list of named fields of the
// game's deterministic state (FNV-1a over each field's little-endian bytes, long arrays
// in four word lanes), with each field's own hash kept so that a mismatch can name it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TMainForm;
class TSprite;

// FNV-1a 64 over explicit little-endian bytes: the same value on every build, compiler
// and sanitizer (no padding, pointers or uninitialised bytes ever reach it).
class StateHasher {
public:
    static constexpr uint64_t kOffset = 0xcbf29ce484222325ULL;
    static constexpr uint64_t kPrime = 0x100000001b3ULL;

    void Byte(uint8_t b) {
        value_ ^= b;
        value_ *= kPrime;
    }
    void Bool(bool b) { Byte(b ? 1 : 0); }
    void U16(uint16_t v) {
        Byte(static_cast<uint8_t>(v));
        Byte(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    // By bit pattern: -0.0 and 0.0 differ, as they may in what follows from them.
    void Double(double v);
    // Length first, so "ab","c" and "a","bc" differ.
    void Str(std::string_view s);

    uint64_t Value() const { return value_; }

private:
    uint64_t value_ = kOffset;
};

// One frame's hash: the whole (over the field hashes in order) and each field's own.
struct StateHash {
    uint64_t total = 0;
    std::vector<uint64_t> fields;  // in the order of StateHashFieldNames()
};

// The fields' names, in hashing order ("player", "scene", "hero", ... "pixels").
const std::vector<std::string>& StateHashFieldNames();

// Hashes the state the form holds after a frame (its surface included).
StateHash HashState(const TMainForm& form);

// The total over a list of field hashes (what HashState's total is).
uint64_t CombineFieldHashes(const std::vector<uint64_t>& fields);

// A hash as 16 lower-case hex digits / a field's short hash as 8.
std::string HashHex(uint64_t value);
std::string ShortHashHex(uint32_t value);
// The short form a replay keeps of a field's hash.
inline uint32_t ShortFieldHash(uint64_t fieldHash) { return static_cast<uint32_t>(fieldHash); }

// The sprite's class name as the program spells it ("TTavioSprite").
std::string SpriteClassName(const TSprite& sprite);
// Every live (not killed) sprite under the engine, depth first in creation order: the
// order the engine moves them in.
std::vector<const TSprite*> LiveSprites(const TSprite& engine);
