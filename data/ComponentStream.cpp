// Reading and writing the values of the component-streaming format.
#include "data/ComponentStream.h"

#include "data/TextCodec.h"

// Compares the first four bytes with "TPF0"; a stream shorter than that fails inside the byte
// reader, as any read past the end does.
void ComponentReader::ReadSignature() {
    std::span<const uint8_t> sig = in_.Bytes(4);
    if (sig[0] != 'T' || sig[1] != 'P' || sig[2] != 'F' || sig[3] != '0')
        throw ReadError("invalid stream format");
}

// The length is a single byte, so the string holds 0 to 255 bytes; they are taken as they are,
// with no text conversion.
std::string ComponentReader::ReadShortString() {
    uint8_t n = in_.U8();
    return in_.String(n);
}

// The tag has already been consumed by the caller; Int8 and Int16 values are widened with their
// sign, so a stored 0xFF under tag 2 gives -1.
int32_t ComponentReader::IntegerOfTag(uint8_t tag) {
    switch (tag) {
    case vatag::Int8: return in_.I8();
    case vatag::Int16: return in_.I16();
    case vatag::Int32: return in_.I32();
    default: throw ReadError("integer expected");
    }
}

int32_t ComponentReader::ReadInteger() { return IntegerOfTag(in_.U8()); }

std::string ComponentReader::ReadString() {
    uint8_t tag = in_.U8();
    switch (tag) {
    case vatag::String: {
        uint8_t n = in_.U8();
        // Tags 6 and 12 carry ANSI bytes and differ only in the width of their length (one byte
        // against four); both are converted to UTF-8 on the way out.
        return textcodec::AnsiToUtf8(in_.String(n));
    }
    case vatag::LString: {
        uint32_t n = in_.U32();
        return textcodec::AnsiToUtf8(in_.String(n));
    }
    case vatag::Utf8String: {
        uint32_t n = in_.U32();
        std::string s = in_.String(n);
        // Bytes tagged as UTF-8 that are not valid UTF-8 go through UTF-16 and back, the same
        // round trip WriteString uses to replace malformed bytes, so the caller always gets what
        // the codec makes of them.
        if (!textcodec::IsValidUtf8(s)) return textcodec::Utf16ToUtf8(textcodec::Utf8ToUtf16(s));
        return s;
    }
    case vatag::WString: {
        uint32_t units = in_.U32();
        // The count is in 2-byte units and is checked against the bytes left before the string is
        // allocated, so a huge count fails at once instead of reserving memory first; with 10
        // bytes left, 6 units throws.
        if (units > in_.Remaining() / 2) throw ReadError("wide string longer than the data");
        std::u16string w(units, u'\0');
        for (uint32_t i = 0; i < units; ++i) w[i] = static_cast<char16_t>(in_.U16());
        return textcodec::Utf16ToUtf8(w);
    }
    default: throw ReadError("string expected");
    }
}

std::string ComponentReader::ReadIdent() {
    if (in_.U8() != vatag::Ident) throw ReadError("identifier expected");
    return ReadShortString();
}

bool ComponentReader::ReadBoolean() {
    uint8_t tag = in_.U8();
    if (tag == vatag::True) return true;
    if (tag == vatag::False) return false;
    throw ReadError("boolean expected");
}

std::span<const uint8_t> ComponentReader::ReadBinary() {
    if (in_.U8() != vatag::Binary) throw ReadError("binary value expected");
    uint32_t n = in_.U32();
    return in_.Bytes(n);
}

// When an identifier comes, 0 is returned and ident is set; when an integer comes, ident is not
// touched, so callers must look at isIdent first.
int32_t ComponentReader::ReadIntegerOrIdent(std::string& ident, bool& isIdent) {
    uint8_t tag = in_.U8();
    if (tag == vatag::Ident) {
        isIdent = true;
        ident = ReadShortString();
        return 0;
    }
    isIdent = false;
    return IntegerOfTag(tag);
}

void ComponentReader::ReadCollectionStart() {
    if (in_.U8() != vatag::Collection) throw ReadError("collection expected");
}

bool ComponentReader::NextItem() {
    // The tag is consumed in every case; after a true result the item's properties come next,
    // ready for a loop on EndOfList.
    uint8_t tag = in_.U8();
    if (tag == vatag::Int8 || tag == vatag::Int16 || tag == vatag::Int32) {
        IntegerOfTag(tag);  // an item index some writers put in front; not used
        tag = in_.U8();
    }
    if (tag == vatag::Null) return false;
    if (tag != vatag::List) throw ReadError("collection item expected");
    return true;
}

bool ComponentReader::EndOfList() {
    // Only peeks, so any other byte (a property name's length byte) stays in the stream for the
    // caller's next read.
    if (in_.PeekU8() != vatag::Null) return false;
    in_.U8();
    return true;
}

// The four signature bytes are written bare, with no length prefix, to match ReadSignature.
void ComponentWriter::WriteSignature() { WriteBytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>("TPF0"), 4)); }

void ComponentWriter::WriteShortString(std::string_view s) {
    // Longer text is cut so the length fits the single length byte.
    if (s.size() > 255) s = s.substr(0, 255);
    out_.push_back(static_cast<uint8_t>(s.size()));
    out_.insert(out_.end(), s.begin(), s.end());
}

void ComponentWriter::WriteU32(uint32_t v) {
    // Low byte first: 0x12345678 is written as 78 56 34 12.
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ComponentWriter::WriteInteger(int32_t v) {
    // The narrowest tag that holds the value is used: 100 gives tag 2 and one byte, 300 gives tag
    // 3 and two bytes (low first), 70000 gives tag 4 and four bytes.
    if (v >= -128 && v <= 127) {
        WriteTag(vatag::Int8);
        out_.push_back(static_cast<uint8_t>(v));
    } else if (v >= -32768 && v <= 32767) {
        WriteTag(vatag::Int16);
        out_.push_back(static_cast<uint8_t>(v));
        out_.push_back(static_cast<uint8_t>(v >> 8));
    } else {
        WriteTag(vatag::Int32);
        WriteU32(static_cast<uint32_t>(v));
    }
}

void ComponentWriter::WriteString(std::string_view utf8) {
    // ASCII text is written byte for byte, under tag 6 up to 255 bytes and under tag 12 above
    // that.
    if (textcodec::IsAscii(utf8)) {
        if (utf8.size() <= 255) {
            WriteTag(vatag::String);
            out_.push_back(static_cast<uint8_t>(utf8.size()));
        } else {
            WriteTag(vatag::LString);
            WriteU32(static_cast<uint32_t>(utf8.size()));
        }
        out_.insert(out_.end(), utf8.begin(), utf8.end());
        return;
    }
    std::u16string wide = textcodec::Utf8ToUtf16(utf8);
    std::string clean = textcodec::Utf16ToUtf8(wide);  // malformed bytes become U+FFFD
    // The smaller encoding is chosen, with a tie going to UTF-16: "aé" is 3 UTF-8 bytes against 4
    // and goes as tag 20, while "é" (2 against 2) goes as tag 18.
    if (clean.size() < 2 * wide.size()) {
        WriteTag(vatag::Utf8String);
        WriteU32(static_cast<uint32_t>(clean.size()));
        out_.insert(out_.end(), clean.begin(), clean.end());
    } else {
        WriteTag(vatag::WString);
        WriteU32(static_cast<uint32_t>(wide.size()));
        for (char16_t c : wide) {
            out_.push_back(static_cast<uint8_t>(c));
            out_.push_back(static_cast<uint8_t>(c >> 8));
        }
    }
}

void ComponentWriter::WriteIdent(std::string_view s) {
    WriteTag(vatag::Ident);
    WriteShortString(s);
}

void ComponentWriter::WriteBinary(std::span<const uint8_t> data) {
    WriteTag(vatag::Binary);
    // The length is a 4-byte count written ahead of the raw bytes, which ReadBinary reads back as
    // a span.
    WriteU32(static_cast<uint32_t>(data.size()));
    WriteBytes(data);
}
