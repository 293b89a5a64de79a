// The binary component-streaming format ("TPF0") the pack stores its lists in: a reader
// over a ByteReader and a writer into a byte vector, for the value tags the lists use.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "media/formats/ByteReader.h"

namespace vatag {
constexpr uint8_t Null = 0;  // end of a list of properties or items
constexpr uint8_t List = 1;  // start of a collection item
constexpr uint8_t Int8 = 2;
constexpr uint8_t Int16 = 3;
constexpr uint8_t Int32 = 4;
constexpr uint8_t String = 6;
constexpr uint8_t Ident = 7;
constexpr uint8_t False = 8;
constexpr uint8_t True = 9;
constexpr uint8_t Binary = 10;
constexpr uint8_t LString = 12;
constexpr uint8_t Nil = 13;
constexpr uint8_t Collection = 14;
constexpr uint8_t WString = 18;
constexpr uint8_t Utf8String = 20;
}  // namespace vatag

// Reads values; any tag other than the one expected, and any length past the end of the
// data, throws ReadError.
class ComponentReader {
public:
    explicit ComponentReader(ByteReader& in) : in_(in) {}

    void ReadSignature();
    // 1 length byte, then the bytes (property names, class names, identifiers).
    std::string ReadShortString();
    uint8_t ReadTag() { return in_.U8(); }
    uint8_t PeekTag() const { return in_.PeekU8(); }

    int32_t ReadInteger();               // tags 2, 3, 4
    std::string ReadString();            // tags 6, 12, 18, 20, as UTF-8
    std::string ReadIdent();             // tag 7
    bool ReadBoolean();                  // tags 8, 9
    std::span<const uint8_t> ReadBinary();  // tag 10
    // An integer or an identifier; which one came is reported through isIdent.
    int32_t ReadIntegerOrIdent(std::string& ident, bool& isIdent);

    // Tag 14 must come next.
    void ReadCollectionStart();
    // Inside a collection: true when an item starts (tag 1, optionally preceded by an
    // integer value), false at the closing tag 0.
    bool NextItem();
    // True and consumed when the end-of-list tag 0 is next.
    bool EndOfList();

    ByteReader& In() { return in_; }

private:
    int32_t IntegerOfTag(uint8_t tag);
    ByteReader& in_;
};

// Writes values with the shortest form the reader accepts.
class ComponentWriter {
public:
    explicit ComponentWriter(std::vector<uint8_t>& out) : out_(out) {}

    void WriteSignature();
    void WriteShortString(std::string_view s);  // cut at 255 bytes
    void WriteTag(uint8_t tag) { out_.push_back(tag); }
    void WriteInteger(int32_t v);                // tag 2, 3 or 4
    void WriteString(std::string_view utf8);     // tag 6, 12, 20 or 18
    void WriteIdent(std::string_view s);
    void WriteBoolean(bool v) { WriteTag(v ? vatag::True : vatag::False); }
    void WriteBinary(std::span<const uint8_t> data);
    void WriteU32(uint32_t v);
    void WriteBytes(std::span<const uint8_t> data) { out_.insert(out_.end(), data.begin(), data.end()); }

    // A property name followed by its value written by the caller.
    void WriteProperty(std::string_view name) { WriteShortString(name); }

private:
    std::vector<uint8_t>& out_;
};
