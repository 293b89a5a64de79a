// Image and wave lists: their stream bytes, lookup by name, the pattern grid, the copy
// operations and their log messages, and the colour table.
#include <gtest/gtest.h>

#include "data/ComponentStream.h"
#include "data/DXImageListEX.h"
#include "data/DXWaveList.h"
#include "tests/PackFixtures.h"

using namespace packtest;

namespace {

// Expected start of every image list stream: the "TPF0" signature, the class name, an empty
// component name (a lone 0 byte), and the DXDraw reference as tag 7. Then comes ColorTable as tag
// 10 with a 4-byte length of 1024 (256 RGBQUADs), and Items opening a collection with tag 14.
Bytes ListHead(const std::array<TColor, 256>& table) {
    Bytes b{'T', 'P', 'F', '0'};
    Append(b, Short("TDXImageListEX"));
    b.push_back(0);
    Append(b, Short("DXDraw"));
    b.push_back(7);
    Append(b, Short("MainForm.DXDraw"));
    Append(b, Short("Items.ColorTable"));
    b.push_back(10);
    Put32(b, 1024);
    Append(b, Quads(std::vector<TColor>(table.begin(), table.end())));
    Append(b, Short("Items"));
    b.push_back(14);
    return b;
}

TEST(PackList, EmptyListIsTheHeadThenAnEmptyCollection) {
    TDXImageListEX list;
    list.ColorTable[3] = RGB(1, 2, 3);
    Bytes out;
    list.WriteStream(out);
    Bytes expected = ListHead(list.ColorTable);
    // A 0 ends the empty collection, and the two further zeros close the list object.
    Append(expected, {0, 0, 0});
    EXPECT_EQ(out, expected);
}

TEST(PackList, ItemsLeaveOutEmptyEntriesAndNameTheirColours) {
    TDXImageListEX list;
    TPictureCollectionItem& plain = list.Add();  // no name, no picture, no skips
    plain.TransparentColor = 0xFF00FF;
    TPictureCollectionItem& full = list.Add();
    full.Name = "a";
    full.PatternHeight = 300;
    full.PatternWidth = -1;
    full.SkipWidth = 4;
    full.SkipHeight = -2;
    full.SystemMemory = true;
    full.Transparent = false;
    full.TransparentColor = 0x123456;  // no name: an integer
    Bytes out;
    list.WriteStream(out);

    Bytes expected = ListHead(list.ColorTable);
    // Tag 1 starts an item, and properties come in alphabetical order. The plain item still
    // carries both pattern sizes as 0 and both booleans, but its empty Name and zero skips are
    // left out. Booleans are tag 8 for false and 9 for true.
    expected.push_back(1);
    Append(expected, Short("PatternHeight"));
    Append(expected, {2, 0});
    Append(expected, Short("PatternWidth"));
    Append(expected, {2, 0});
    Append(expected, Short("SystemMemory"));
    expected.push_back(8);
    Append(expected, Short("Transparent"));
    expected.push_back(9);
    Append(expected, Short("TransparentColor"));
    // 0xFF00FF has a colour name, so it is written as a tag 7 ident rather than as a number.
    expected.push_back(7);
    Append(expected, Short("clFuchsia"));
    expected.push_back(0);
    expected.push_back(1);
    Append(expected, Short("Name"));
    Append(expected, {6, 1, 'a'});
    Append(expected, Short("PatternHeight"));
    // 300 does not fit a signed byte, so tag 3 carries 0x012C low byte first. The -1 and -2 below
    // fit tag 2 as 0xFF and 0xFE.
    Append(expected, {3, 0x2C, 0x01});
    Append(expected, Short("PatternWidth"));
    Append(expected, {2, 0xFF});
    Append(expected, Short("SkipHeight"));
    Append(expected, {2, 0xFE});
    Append(expected, Short("SkipWidth"));
    Append(expected, {2, 4});
    Append(expected, Short("SystemMemory"));
    expected.push_back(9);
    Append(expected, Short("Transparent"));
    expected.push_back(8);
    Append(expected, Short("TransparentColor"));
    // 0x123456 has no name and is above 32767, so it is written as tag 4 with four bytes.
    Append(expected, {4, 0x56, 0x34, 0x12, 0x00});
    expected.push_back(0);
    Append(expected, {0, 0, 0});
    EXPECT_EQ(out, expected);

    TDXImageListEX back;
    ByteReader in(out);
    back.ReadStream(in);
    EXPECT_TRUE(in.AtEnd());
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back[0].Name, "");
    EXPECT_EQ(back[0].SkipWidth, 0);
    EXPECT_EQ(back[0].SkipHeight, 0);
    EXPECT_EQ(back[0].TransparentColor, 0xFF00FFu);
    EXPECT_EQ(back[1].PatternHeight, 300);
    EXPECT_EQ(back[1].SkipHeight, -2);
    EXPECT_TRUE(back[1].SystemMemory);
    EXPECT_FALSE(back[1].Transparent);
    EXPECT_EQ(back[1].TransparentColor, 0x123456u);
}

// Each value must go out under its ident and read back to the same number. The ident is found by
// searching the output for the name with its length byte. The values with top byte 0xFF are system
// colours.
TEST(PackList, NamedColoursReadBackToTheirValues) {
    struct Case {
        const char* ident;
        TColor value;
    } cases[] = {{"clBlack", 0}, {"clFuchsia", 0xFF00FF}, {"clNone", 0x1FFFFFFF}, {"clSkyBlue", 0xF0CAA6},
                 {"clBtnFace", 0xFF00000F}, {"clMenuBar", 0xFF00001E}, {"clHotLight", 0xFF00001A}};
    for (const Case& c : cases) {
        TDXImageListEX list;
        list.Add().TransparentColor = c.value;
        Bytes out;
        list.WriteStream(out);
        Bytes ident = Short(c.ident);
        EXPECT_NE(std::search(out.begin(), out.end(), ident.begin(), ident.end()), out.end()) << c.ident;
        TDXImageListEX back;
        ByteReader in(out);
        back.ReadStream(in);
        EXPECT_EQ(back[0].TransparentColor, c.value) << c.ident;
    }
}

TEST(PackList, UnknownPropertyOrColourFailsTheRead) {
    // Two failures are tried: a property name the reader does not know, and a known colour
    // property whose ident names no colour. The trailing zeros would close the item and the object
    // if the read got that far.
    for (const std::string& bad : {std::string("Bogus"), std::string("TransparentColor")}) {
        Bytes b = ListHead({});
        b.push_back(1);
        Append(b, Short(bad));
        b.push_back(7);
        Append(b, Short("clNotAColour"));
        Append(b, {0, 0, 0, 0});
        TDXImageListEX list;
        ByteReader in(b);
        EXPECT_THROW(list.ReadStream(in), ReadError) << bad;
        // A failed read adds no item, so nothing half-read is left in the list.
        EXPECT_EQ(list.Count(), 0);
    }
}

// Lookup ignores case. With "coin" and "Coin" both present, index 1 is returned, so the later of
// equal names wins. Find throws EImageNotFound with the name in its message, while IndexOf returns
// -1.
TEST(PackList, FindIgnoresCaseAndTheLastOfEqualNamesWins) {
    TDXImageListEX list;
    list.Add().Name = "coin";
    list.Add().Name = "Coin";
    list.Add().Name = "star";
    EXPECT_EQ(&list.Find("COIN"), &list[1]);
    EXPECT_EQ(list.IndexOf("cOiN"), 1);
    EXPECT_EQ(list.IndexOf("nothing"), -1);
    try {
        list.Find("Mushroom");
        FAIL() << "no error for a missing name";
    } catch (const EImageNotFound& e) {
        EXPECT_STREQ(e.what(), "Image 'Mushroom' not found");
    }
}

TEST(PackList, PatternGrid) {
    // Each case gives the picture size, pattern size, skips and expected count. Where the step is
    // positive and the pattern size is not negative, the counts agree with (size + skip) /
    // (pattern + skip) per axis. For example, 104 / 20 = 5 columns. The -5 width case gives 1
    // column by 2 rows.
    struct Case {
        int w, h, pw, ph, sw, sh, count;
    } cases[] = {
        {100, 16, 16, 16, 0, 0, 6},   // the last 4 columns are not a pattern
        {100, 16, 16, 16, 4, 0, 5},
        {64, 32, 16, 16, 0, 0, 8},
        {64, 32, 0, 0, 0, 0, 1},      // 0 stands for the picture's size
        {64, 32, -5, 16, 0, 0, 2},
        {10, 10, 16, 16, 0, 0, 0},    // pattern larger than the picture
        {64, 16, 16, 16, -16, 0, 0},  // a step of 0 pixels
    };
    for (const Case& c : cases) {
        TPictureCollectionItem item;
        item.SetPicture(Solid(c.w, c.h, clWhite));
        item.PatternWidth = c.pw;
        item.PatternHeight = c.ph;
        item.SkipWidth = c.sw;
        item.SkipHeight = c.sh;
        EXPECT_EQ(item.PatternCount(), c.count) << c.w << "x" << c.h << " skip " << c.sw;
    }
    TPictureCollectionItem item;
    item.SetPicture(Solid(100, 40, clWhite));
    item.PatternWidth = item.PatternHeight = 16;
    item.SkipWidth = 4;
    item.SkipHeight = 2;
    EXPECT_EQ(item.PatternCount(), 10);
    // A row holds 5 patterns (104 / 20) and there are 2 rows (42 / 18). Index 6 is therefore row
    // 1, column 1: left 20, top 18, and 16 pixels on from each.
    EXPECT_EQ(item.PatternRect(6), (TRect{20, 18, 36, 34}));
    EXPECT_EQ(item.PatternRect(10), (TRect{}));
    EXPECT_EQ(item.PatternRect(-1), (TRect{}));
    TPictureCollectionItem none;
    EXPECT_EQ(none.PatternCount(), 0);
}

TEST(PackList, ItemInsertByIndexChecksItsArguments) {
    TDXImageListEX src, dest;
    src.Add().Name = "one";
    LogMarker log;
    // A bad index or a null source returns -1 and adds nothing. A null source with index -1 logs
    // the source message and then the index message.
    EXPECT_EQ(dest.ItemInsert(&src, -3), -1);
    EXPECT_EQ(dest.ItemInsert(nullptr, -1), -1);
    EXPECT_EQ(dest.Count(), 0);
    EXPECT_EQ(log.Since(), (std::vector<std::string>{
                               "the \"srcItemIndex\" parameter of ItemInsert(src,srcItemIndex) is illegal(=-3)",
                               "the \"src\" parameter of ItemInsert(src,srcItemIndex) is illegal",
                               "the \"srcItemIndex\" parameter of ItemInsert(src,srcItemIndex) is illegal(=-1)"}));
    LogMarker past;
    // An index past the end still returns the new index and leaves one empty item behind. It logs
    // a single failure message instead of an argument message.
    EXPECT_EQ(dest.ItemInsert(&src, 5), 0);  // past the end: the empty item stays
    EXPECT_EQ(dest.Count(), 1);
    EXPECT_EQ(dest[0].Name, "");
    EXPECT_EQ(past.Since(), std::vector<std::string>{"ItemInsert(2) failed"});
}

TEST(PackList, ItemInsertByNameCopiesEveryField) {
    TDXImageListEX src, dest;
    dest.Add().Name = "already";
    TPictureCollectionItem& s = src.Add();
    s.Name = "Tortoise[1]";
    s.SetPicture(Solid(32, 16, RGB(10, 200, 30)));
    s.PatternWidth = 16;
    s.PatternHeight = 16;
    s.SkipWidth = 1;
    s.SkipHeight = 2;
    s.SystemMemory = true;
    s.Transparent = false;
    s.TransparentColor = 0x010203;
    // The name matches regardless of case. The copy is appended after the existing item, keeps the
    // source's spelling of the name, and its picture compares equal to the source's.
    EXPECT_EQ(dest.ItemInsert(&src, "tortoise[1]"), 1);
    const TPictureCollectionItem& d = dest[1];
    EXPECT_EQ(d.Name, "Tortoise[1]");
    EXPECT_EQ(d.Picture(), s.Picture());
    EXPECT_EQ(d.PictureWidth(), 32);
    EXPECT_EQ(d.PatternCount(), s.PatternCount());
    EXPECT_EQ(std::tie(d.PatternWidth, d.PatternHeight, d.SkipWidth, d.SkipHeight, d.SystemMemory, d.Transparent,
                       d.TransparentColor),
              std::tie(s.PatternWidth, s.PatternHeight, s.SkipWidth, s.SkipHeight, s.SystemMemory, s.Transparent,
                       s.TransparentColor));

    LogMarker log;
    // Unlike an index past the end, a missing or empty name and a null source add no item, and
    // each logs one message.
    EXPECT_EQ(dest.ItemInsert(&src, "Shell"), -1);
    EXPECT_EQ(dest.ItemInsert(&src, ""), -1);
    EXPECT_EQ(dest.ItemInsert(nullptr, "x"), -1);
    EXPECT_EQ(dest.Count(), 2);
    EXPECT_EQ(log.Since(), (std::vector<std::string>{"TDXImageListEX.ItemInsert: srcItemName(\"Shell\") not found",
                                                     "the \"srcItemName\" of ItemInsert(src,srcItemName) is illegal",
                                                     "the \"src\" of ItemInsert(src,srcItemName) is illegal"}));
}

TEST(PackList, ItemInsertFromTheSameListCopiesTheSource) {
    TDXImageListEX list;
    list.Add().Name = "a";
    EXPECT_EQ(list.ItemInsert(&list, 0), 1);
    EXPECT_EQ(list[1].Name, "a");
}

TEST(PackList, ColorTableRebuildTakesFixedEntriesThenPalettesInOrder) {
    TDXImageListEX list;
    list.Add();  // no picture: skipped
    const TColor pal[] = {RGB(0, 0, 0), RGB(10, 20, 30), RGB(255, 255, 255), RGB(10, 20, 30), RGB(1, 1, 1)};
    const uint8_t idx[] = {0, 1, 2, 3, 4};
    list.Add().SetPicture(TPicture::FromDib(TDIB::FromIndexed(5, 1, idx, pal, 8)));
    list.ColorTable.fill(0x123456);
    // The rebuild puts fixed colours in entries 0 to 7 and 248 to 255. It then fills the lowest
    // free entries with the pictures' palette colours in order, skipping colours already in the
    // table. Black, white and the repeated (10, 20, 30) are skipped, and the other free entries
    // are cleared to 0.
    list.RebuildColorTable();
    EXPECT_EQ(list.ColorTable[0], RGB(0, 0, 0));
    EXPECT_EQ(list.ColorTable[1], RGB(128, 0, 0));
    EXPECT_EQ(list.ColorTable[7], RGB(192, 192, 192));
    EXPECT_EQ(list.ColorTable[248], RGB(128, 128, 128));
    EXPECT_EQ(list.ColorTable[253], RGB(255, 0, 255));
    EXPECT_EQ(list.ColorTable[255], RGB(255, 255, 255));
    EXPECT_EQ(list.ColorTable[8], RGB(10, 20, 30));  // the first new colour, lowest free entry
    EXPECT_EQ(list.ColorTable[9], RGB(1, 1, 1));
    EXPECT_EQ(list.ColorTable[10], 0u);              // cleared, free
}

TEST(PackList, ColorTableStopsWhenFull) {
    TDXImageListEX list;
    for (int p = 0; p < 2; ++p) {
        std::vector<TColor> pal(256);
        std::vector<uint8_t> idx(256);
        for (int i = 0; i < 256; ++i) {
            pal[i] = RGB(i, p * 100 + 1, 7);
            idx[i] = static_cast<uint8_t>(i);
        }
        list.Add().SetPicture(TPicture::FromDib(TDIB::FromIndexed(256, 1, idx, pal, 8)));
    }
    list.RebuildColorTable();
    // Entries 8 to 247 give 240 free places. The first palette fills them with its colours 0 to
    // 239; the rest of it and the whole second palette are dropped, and the fixed entries stay.
    EXPECT_EQ(list.ColorTable[8], RGB(0, 1, 7));
    EXPECT_EQ(list.ColorTable[247], RGB(239, 1, 7));
    EXPECT_EQ(list.ColorTable[255], RGB(255, 255, 255));
}

TEST(PackList, WaveListStreamBytes) {
    TDXWaveList list;
    TWaveCollectionItem& w = list.Add();
    w.Name = "coin";
    w.Looped = true;
    // The negative count is written as 0, as the tag 2, 0 below shows.
    w.SetMaxPlayingCount(-4);
    w.Wave.format = Bytes(16, 1);
    w.Wave.data = {9, 8, 7};
    Bytes out;
    list.WriteStream(out);

    Bytes riff;
    AppendText(riff, "RIFF");
    // The RIFF size counts "WAVE" (4), the fmt chunk header (8) with its 16 bytes, and the data
    // chunk header (8) with its 3 bytes.
    Put32(riff, 4 + 8 + 16 + 8 + 3);
    AppendText(riff, "WAVEfmt ");
    Put32(riff, 16);
    Append(riff, Bytes(16, 1));
    AppendText(riff, "data");
    Put32(riff, 3);
    Append(riff, {9, 8, 7});
    Bytes expected{'T', 'P', 'F', '0'};
    Append(expected, Short("TDXWaveList"));
    expected.push_back(0);
    Append(expected, Short("DXSound"));
    expected.push_back(7);
    Append(expected, Short("MainForm.DXSound1"));
    Append(expected, Short("Items"));
    Append(expected, {14, 1});
    Append(expected, Short("Name"));
    Append(expected, {6, 4, 'c', 'o', 'i', 'n'});
    Append(expected, Short("Looped"));
    expected.push_back(9);
    Append(expected, Short("MaxPlayingCount"));
    Append(expected, {2, 0});
    Append(expected, Short("Wave.WAVE"));
    // The whole RIFF image is written as one binary property: tag 10, a 4-byte length, then the
    // bytes.
    expected.push_back(10);
    Put32(expected, static_cast<uint32_t>(riff.size()));
    Append(expected, riff);
    Append(expected, {0, 0, 0, 0});
    EXPECT_EQ(out, expected);

    TDXWaveList back;
    ByteReader in(out);
    back.ReadStream(in);
    ASSERT_NE(back.Find("COIN"), nullptr);
    EXPECT_TRUE(back.Find("coin")->Looped);
    EXPECT_EQ(back.Find("coin")->Wave.data, (Bytes{9, 8, 7}));
}

}  // namespace

namespace {

TEST(PackList, WaveWithoutSoundIsLeftOutSoThePackStaysReadable) {
    TDXWaveList list;
    list.Add().Name = "silent";
    Bytes out;
    list.WriteStream(out);
    Bytes wave = Short("Wave.WAVE");
    // A wave with no sound data writes no Wave.WAVE property at all, and it reads back as an item
    // whose wave is empty.
    EXPECT_EQ(std::search(out.begin(), out.end(), wave.begin(), wave.end()), out.end());
    TDXWaveList back;
    ByteReader in(out);
    back.ReadStream(in);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_TRUE(back[0].Wave.Empty());
}

}  // namespace
