// The value tags of the component stream: the writer's choices byte for byte and what the
// reader accepts.
#include <gtest/gtest.h>

#include "data/ComponentStream.h"
#include "tests/PackFixtures.h"

using packtest::Bytes;

namespace {

Bytes WriteInt(int32_t v) {
    Bytes out;
    ComponentWriter(out).WriteInteger(v);
    return out;
}

Bytes WriteStr(const std::string& s) {
    Bytes out;
    ComponentWriter(out).WriteString(s);
    return out;
}

TEST(PackStream, IntegersTakeTheShortestTag) {
    struct Case {
        int32_t value;
        Bytes bytes;
    } cases[] = {
        {0, {2, 0}},
        {127, {2, 0x7F}},
        {-128, {2, 0x80}},
        {128, {3, 0x80, 0x00}},
        {-129, {3, 0x7F, 0xFF}},
        {32767, {3, 0xFF, 0x7F}},
        {-32768, {3, 0x00, 0x80}},
        {32768, {4, 0x00, 0x80, 0x00, 0x00}},
        {-32769, {4, 0xFF, 0x7F, 0xFF, 0xFF}},
        {INT32_MIN, {4, 0x00, 0x00, 0x00, 0x80}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteInt(c.value), c.bytes) << c.value;
        ByteReader in(c.bytes);
        EXPECT_EQ(ComponentReader(in).ReadInteger(), c.value);
        EXPECT_TRUE(in.AtEnd());
    }
}

TEST(PackStream, StringsTakeTheirTagByContent) {
    std::string ascii255(255, 'a'), ascii256(256, 'b');
    Bytes longTag{12, 0x00, 0x01, 0x00, 0x00};
    packtest::AppendText(longTag, ascii256);
    Bytes shortTag{6, 255};
    packtest::AppendText(shortTag, ascii255);
    struct Case {
        std::string text;
        Bytes bytes;
    } cases[] = {
        {"", {6, 0}},
        {"Coin", {6, 4, 'C', 'o', 'i', 'n'}},
        {ascii255, shortTag},
        {ascii256, longTag},
        // "aé": 3 UTF-8 bytes < 2 x 2 UTF-16 units: UTF-8 string.
        {"a\xC3\xA9", {20, 3, 0, 0, 0, 'a', 0xC3, 0xA9}},
        // "é": 2 bytes, not below 2 x 1: wide string.
        {"\xC3\xA9", {18, 1, 0, 0, 0, 0xE9, 0x00}},
        // "雪": 3 bytes against 2 x 1: wide string.
        {"\xE9\x9B\xAA", {18, 1, 0, 0, 0, 0xEA, 0x96}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteStr(c.text), c.bytes) << c.text.substr(0, 10);
        ByteReader in(c.bytes);
        EXPECT_EQ(ComponentReader(in).ReadString(), c.text);
        EXPECT_TRUE(in.AtEnd());
    }
}

TEST(PackStream, ShortStringsAreCutAt255Bytes) {
    Bytes out;
    ComponentWriter(out).WriteIdent(std::string(300, 'x'));
    ASSERT_EQ(out.size(), 2u + 255u);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[1], 255);
}

TEST(PackStream, ReaderRejectsWrongTagsAndShortData) {
    const Bytes cases[] = {
        {9},                 // a boolean where an integer belongs
        {4, 1, 2},           // a 4-byte integer with 2 bytes
        {12, 5, 0, 0, 0, 'a'},  // a long string longer than the data
        {18, 0xFF, 0xFF, 0xFF, 0x7F},  // a wide string far longer than the data
    };
    for (const Bytes& b : cases) {
        ByteReader in(b);
        ComponentReader r(in);
        EXPECT_THROW(b[0] == 9 || b[0] == 4 ? (void)r.ReadInteger() : (void)r.ReadString(), ReadError);
    }
}

TEST(PackStream, CollectionItemsMaySitBehindAnIndex) {
    // tag 14, [integer 3] item, item, end
    Bytes b{14, 2, 3, 1, 0, 1, 0, 0};
    ByteReader in(b);
    ComponentReader r(in);
    r.ReadCollectionStart();
    int items = 0;
    while (r.NextItem()) {
        EXPECT_TRUE(r.EndOfList());
        ++items;
    }
    EXPECT_EQ(items, 2);
    EXPECT_TRUE(in.AtEnd());
}

TEST(PackStream, SignatureIsChecked) {
    Bytes good{'T', 'P', 'F', '0'}, bad{'T', 'P', 'F', '1'};
    ByteReader a(good), b(bad);
    EXPECT_NO_THROW(ComponentReader(a).ReadSignature());
    EXPECT_THROW(ComponentReader(b).ReadSignature(), ReadError);
}

}  // namespace
