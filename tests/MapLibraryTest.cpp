// The map library loader: record layout, marks, messages, progress counts and level lookups.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/GbkText.h"
#include "data/LevelSprites.h"
#include "data/LoadProgress.h"
#include "data/MapLibrary.h"
#include "data/MapWriter.h"
#include "media/headless/HeadlessPlatform.h"
#include "tests/MapBytes.h"

namespace {

// Records the progress window's calls; Position() is the running sum the window would show.
class RecordingProgress final : public LoadProgress {
public:
    void Open() override { ++opened; }
    // positions keeps the running total after every call. For example, Advance(5) then Advance(15)
    // records {5, 20}.
    void Advance(int n) override {
        position += n;
        positions.push_back(position);
    }
    void Close() override { ++closed; }
    int opened = 0, closed = 0, position = 0;
    std::vector<int> positions;
};

// SetUp creates the library once per test and TearDown frees it; any load in between replaces or
// keeps its contents.
class MapLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CreateMapLib(lib, dialogs)); }
    void TearDown() override { FreeMapLib(lib); }

    // Resets the dialogs and the progress recorder so that Boxes() and the counts describe only
    // this load. The library itself still holds whatever the previous load left.
    bool Load(const MapBytes& bytes, bool showInfo = false) {
        dialogs = ScriptedDialogs();
        progress = RecordingProgress();
        return LoadMapLibFromBytes(lib, bytes.b.data(), bytes.b.size(), showInfo, dialogs, progress);
    }
    std::vector<std::string> Boxes() const { return dialogs.Boxes(); }
    TMapLib& Maps() { return *lib.MapLib; }

    MapLibrary lib;
    ScriptedDialogs dialogs;
    RecordingProgress progress;
};

// Two levels, 3 x 2 and 2 x 2, under the notice "ZOG test", followed by the default tail with one
// object.
MapBytes TwoLevels(const std::string& a = "1-1", const std::string& b = "1-2") {
    MapBytes m;
    m.Header("ZOG test", 2).Level(a, 3, 2).Level(b, 2, 2).Tail();
    return m;
}

// A level header is 156 bytes: three 32-byte texts (96), the 4-byte colour, six U16 fields (12),
// twenty row values (40) and W/H (4). Each cell then adds 2 bytes per layer, so 100 x 15 gives 156
// + 9000 = 9156. The file header is 18 bytes.
TEST_F(MapLibraryTest, HundredByFifteenRecordIsFollowedByTheNextAt9156) {
    MapBytes m;
    m.Header("n", 3)
        .Level("big", 100, 15, [](int layer, int c, int r) { return layer * 1000 + c * 15 + r; })
        .Level("empty", 0, 5)
        .Level("after", 1, 1, [](int layer, int, int) { return 7 + layer; })
        .Tail();
    // The second record begins 156 + 6 x 100 x 15 bytes after the first; the W = 0 record
    // occupies exactly its 156 header bytes.
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(&m.b[18 + 9156]), 5), "empty");
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(&m.b[18 + 9156 + 156]), 5), "after");

    ASSERT_TRUE(Load(m));
    EXPECT_TRUE(Boxes().empty());
    ASSERT_EQ(Maps().Count(), 3);
    const TMap& big = *Maps().Map(0);
    EXPECT_EQ(big.Width(), 100);
    EXPECT_EQ(big.Height(), 15);
    EXPECT_EQ(big.Layers[0].Get(0, 1), 1);        // column by column: the second value is row 1
    EXPECT_EQ(big.Layers[0].Get(99, 14), 99 * 15 + 14);
    // Layer 2, column 3, row 4 gives 2 x 1000 + 3 x 15 + 4 = 2049.
    EXPECT_EQ(big.Layers[2].Get(3, 4), 2000 + 49);
    EXPECT_EQ(big.SkyColour, 0xFF0000);
    // The six U16 values after the colour are 3, 8, 4, 8, 5, 8. StartCol takes the 3 and Further
    // takes the last four. RowSkins[4] is 4 % 3 = 1.
    EXPECT_EQ(big.StartCol, 3);
    EXPECT_EQ(big.Further, (std::array<int32_t, 4>{4, 8, 5, 8}));
    EXPECT_EQ(big.RowSkins[4], 1);
    EXPECT_EQ(Maps().Map(1)->Width(), 0);
    EXPECT_EQ(Maps().Map(1)->Height(), 5);
    EXPECT_EQ(Maps().Map(2)->LevelName, "after");
    EXPECT_EQ(Maps().Map(2)->Layers[1].Get(0, 0), 8);
    EXPECT_EQ(Maps().Map(2)->TileSkin, 0);
    // The default Tail writes exactly one object.
    EXPECT_EQ(lib.ObjLib->Count(), 1);
}

// Encoding the loaded library must reproduce every byte, including the zero padding of text fields
// and the three marks.
TEST_F(MapLibraryTest, WriterProducesTheSameBytesAsTheLayout) {
    MapBytes m;
    m.Header("ZOG levels", 2)
        .Level("1-1", 4, 3, [](int layer, int c, int r) { return layer == 1 && c == 2 ? 10 : c * 3 + r; })
        .Level("ani01", 0, 0)
        .Tail(2);
    ASSERT_TRUE(Load(m));
    std::vector<uint8_t> again = EncodeMapLib(Maps().Notice, Maps(), *lib.TileLib, *lib.ObjLib);
    EXPECT_EQ(again, m.b);
}

// The 16-character notice and the 32-character name have no terminating zero, so they end at the
// field's end. The final 'y' shows that the last byte is kept.
TEST_F(MapLibraryTest, TextFieldsEndAtTheFirstZeroOrTheFieldEnd) {
    std::string full(32, 'x');
    full[31] = 'y';
    MapBytes m;
    m.Header("0123456789abcdef", 2).Level(full, 1, 1).Level("1-1", 1, 1).Tail();
    ASSERT_TRUE(Load(m));
    EXPECT_EQ(Maps().Notice, "0123456789abcdef");
    EXPECT_EQ(Maps().Map(0)->LevelName, full);
    EXPECT_EQ(Maps().Map(1)->LevelName, "1-1");
    EXPECT_EQ(Maps().Map(1)->LevelName.size(), 3u);
}

TEST_F(MapLibraryTest, AttributesKeepOnlyTheLowByte) {
    MapBytes m;
    m.Header("n", 1).Level("1-1", 1, 1).Mark("Oh! OK in midway");
    // The file lists attributes column by column, but Obstacle takes row x 3 + column. Index 3 is
    // column 0 row 1 (0x0101), and index 1 is column 1 row 0 (0x0001). Only the low byte decides,
    // so 0x0100 and 0xFF00 are not obstacles.
    m.Tiles(3, 2, [](int c, int r) { return c == 0 ? (r == 0 ? 0x0100 : 0x0101) : (c == 1 ? 1 : 0xFF00); });
    m.Mark("Oh! OK in midway").U16(0).Mark("in its integrity");
    ASSERT_TRUE(Load(m));
    const auto& list = *lib.TileLib->TileList;
    ASSERT_EQ(list.Width(), 3);
    ASSERT_EQ(list.Height(), 2);
    EXPECT_FALSE(list.Obstacle(0));  // 0x0100
    EXPECT_TRUE(list.Obstacle(3));   // 0x0101, column 0 row 1
    EXPECT_TRUE(list.Obstacle(1));   // 0x0001
    EXPECT_FALSE(list.Obstacle(2));  // 0xFF00
    EXPECT_EQ(lib.TileLib->Skins[3].SkinName, "skin3");
    // Skin 3, row 19 holds (3 + 19) % 10 = 2.
    EXPECT_EQ(lib.TileLib->Skins[3].SkinRows[19], 2);
}

// One damaged file, the boxes it must produce, and the map and object counts the library must hold
// after the failed load.
struct FailureCase {
    const char* what;
    MapBytes bytes;
    std::vector<std::string> boxes;
    bool clean;
    int mapsAfter;  // the library holds "old-a" and "old-b" before each load
    int objectsAfter;
};

std::vector<FailureCase> FailureCases() {
    std::vector<FailureCase> cases;
    auto add = [&](const char* what, MapBytes b, std::vector<std::string> boxes, int maps, int objects) {
        cases.push_back({what, std::move(b), std::move(boxes), false, maps, objects});
    };
    MapBytes m;
    // The count alone is refused, so the old two maps and one object remain.
    m.Header("n", 256);
    add("256 maps", m, {"地图数超过255, 中断处理"}, 2, 1);
    m = {};
    // A zero map count fails even with a complete tail, and the old contents stay.
    m.Header("n", 0).Tail();
    add("no maps", m, {"地图库载入失败"}, 2, 1);
    m = {};
    // Ends 64 bytes into a 156-byte level header. This gives the per-map box followed by the
    // general failure, after which the library holds one map.
    m.Header("n", 1).Text("1-1", 32).Text("back1.mid", 32);
    add("ends inside a map header", m, {"在创建第0#地图时出错", "地图库载入失败"}, 1, 1);
    m = {};
    // The second header's 26 zero U16 values fill the six fields and twenty row values. It then
    // claims 65535 x 65535 cells but supplies only two.
    m.Header("n", 2).Level("a", 2, 2).Text("b", 32).Text("m", 32).Text("Blue", 32).I32(0);
    for (int i = 0; i < 26; ++i) m.U16(0);
    m.U16(65535).U16(65535).U16(1).U16(2);
    add("65535 x 65535 map in a small file", m, {"地图库载入失败"}, 2, 1);
    m = {};
    m.Header("n", 1).Level("a", 4, 4);
    // Dropping the final cell byte leaves the last layer one byte short.
    m.b.resize(m.b.size() - 1);
    add("ends inside a layer", m, {"地图库载入失败"}, 1, 1);
    m = {};
    // The first mark differs in its last letter. The load then reports an analysis error once and
    // holds no objects.
    m.Header("n", 1).Level("a", 1, 1).Mark("Oh! OK in midwax").Tiles(2, 2).Mark("Oh! OK in midway").U16(0).Mark(
        "in its integrity");
    add("first mark wrong", m, {"地图经分析有误"}, 1, 0);
    m = {};
    // Only the last mark's final letter differs. This gives the analysis box, the load does not
    // count as clean, and the object count is still 1.
    m.Header("n", 1).Level("a", 1, 1).Tail(1, "in its integritY");
    add("last mark differs in one byte", m, {"地图经分析有误"}, 1, 1);
    m = {};
    m.Header("n", 1).Level("a", 1, 1).Mark("Oh! OK in midway").Tiles(2, 2).Mark("Oh! OK in midway").U16(256);
    add("256 objects", m, {"对象数超过255, 中断处理"}, 1, 1);
    m = {};
    m.Header("n", 1).Level("a", 1, 1).Mark("Oh! OK in midway").Tiles(2, 2).Mark("Oh! OK in midway").U16(2);
    // The second object header has a name and a width of 300 but no height. The box numbers it #1,
    // and two objects are counted.
    m.Object("o", 1, 1).Text("p", 32).U16(300);
    add("ends inside an object header", m, {"在创建第1#Obj时出错", "地图库载入失败"}, 1, 2);
    m = {};
    // A 3000 x 3000 grid needs 18,000,000 bytes, far more than the file holds.
    m.Header("n", 1).Level("a", 1, 1).Mark("Oh! OK in midway").U16(3000).U16(3000);
    add("tile grid larger than the file", m, {"地图库载入失败"}, 1, 1);
    m = {};
    m.Header("n", 1).Level("a", 1, 1).Tail(1, "");
    // The empty last mark is written as 16 zero bytes and then cut off, so the file ends straight
    // after the objects.
    m.b.resize(m.b.size() - 16);
    add("no last mark", m, {"地图库载入失败"}, 1, 1);
    return cases;
}

// Each case first loads a known library, so the counts show what a failed load keeps or replaces.
// The progress window must open and close exactly once, and its position must stay at or below
// 356.
TEST_F(MapLibraryTest, BadFilesGiveTheirMessagesAndKeepWhatWasRead) {
    for (const auto& c : FailureCases()) {
        SCOPED_TRACE(c.what);
        MapBytes old;
        old.Header("old", 2).Level("old-a", 2, 2).Level("old-b", 1, 1).Tail(1);
        ASSERT_TRUE(Load(old));
        EXPECT_EQ(Load(c.bytes), c.clean);
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_EQ(Maps().Count(), c.mapsAfter);
        EXPECT_EQ(lib.ObjLib->Count(), c.objectsAfter);
        EXPECT_EQ(progress.opened, 1);
        EXPECT_EQ(progress.closed, 1);
        EXPECT_LE(progress.position, 100 + 256);
    }
}

TEST_F(MapLibraryTest, GridsWithoutRowsHoldNoColumns) {
    // 255 levels of 65535 columns without rows once took gigabytes from a 40 KB file.
    MapBytes m;
    m.Header("wide", 255);
    for (int i = 0; i < 255; ++i) m.Level(i % 2 ? "tall" : "wide", i % 2 ? 0 : 65535, i % 2 ? 65535 : 0);
    m.Mark("Oh! OK in midway").Tiles(65535, 0).Mark("Oh! OK in midway").U16(2);
    m.Object("flat", 65535, 0).Object("thin", 0, 65535).Mark("in its integrity");
    // The 255 level headers take 255 x 156 = 39,780 bytes, because no level has any cells.
    ASSERT_LT(m.b.size(), 50000u);
    EXPECT_TRUE(Load(m));
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    ASSERT_EQ(Maps().Count(), 255);
    for (int i = 0; i < 255; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Maps().Map(i)->Width(), 0);
        EXPECT_EQ(Maps().Map(i)->Height(), i % 2 ? 65535 : 0);  // rows without columns stay
        for (const auto& layer : Maps().Map(i)->Layers) EXPECT_TRUE(layer.Cells.empty());
    }
    EXPECT_EQ(lib.TileLib->TileList->Width(), 0);
    EXPECT_TRUE(lib.TileLib->TileList->Cells.empty());
    ASSERT_EQ(lib.ObjLib->Count(), 2);
    EXPECT_EQ(lib.ObjLib->Objects[0]->Width(), 0);
    EXPECT_TRUE(lib.ObjLib->Objects[0]->Cells.empty());
    EXPECT_EQ(lib.ObjLib->Objects[1]->Width(), 0);
    EXPECT_EQ(lib.ObjLib->Objects[1]->Height(), 65535);
}

// Both a count of 300 and a count of zero are refused, and the earlier notice and maps stay.
TEST_F(MapLibraryTest, RefusedLoadsKeepTheEarlierLibrary) {
    ASSERT_TRUE(Load(TwoLevels("keep-a", "keep-b")));
    MapBytes tooMany;
    tooMany.Header("other", 300);
    EXPECT_FALSE(Load(tooMany));
    MapBytes none;
    none.Header("other", 0).Tail();
    EXPECT_FALSE(Load(none));
    ASSERT_EQ(Maps().Count(), 2);
    EXPECT_EQ(Maps().Map(1)->LevelName, "keep-b");
    EXPECT_EQ(Maps().Notice, "ZOG test");
}

// An empty name and a missing path each give one box. Opens and closes of the progress window must
// stay balanced.
TEST_F(MapLibraryTest, MissingOrUnnamedFileIsReported) {
    ScriptedDialogs boxes;
    RecordingProgress watch;
    EXPECT_FALSE(LoadMapLib(lib, "", false, boxes, watch));
    EXPECT_FALSE(LoadMapLib(lib, "/nonexistent/zog.map", false, boxes, watch));
    EXPECT_EQ(boxes.Boxes(), (std::vector<std::string>{"parameter \"MapFile\" is nil !", "No MapFile exist !"}));
    EXPECT_EQ(watch.opened, watch.closed);
}

// ReadMap looks for "zog.map" in the current directory. The directory is restored before any
// check, so later tests do not run in the temporary one.
TEST_F(MapLibraryTest, ReadMapLoadsZogMapFromTheWorkingDirectory) {
    auto dir = std::filesystem::temp_directory_path() / "zog_readmap_test";
    std::filesystem::create_directories(dir);
    auto bytes = TwoLevels().b;
    std::ofstream(dir / "zog.map", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    ScriptedDialogs boxes;
    RecordingProgress watch;
    bool ok = ReadMap(lib, boxes, watch);
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Maps().Count(), 2);
}

TEST_F(MapLibraryTest, ShowInfoTellsTheNoticeAndTheMapCount) {
    MapBytes m;
    // The notice is stored as GBK bytes, while the expected box text is UTF-8.
    m.Header(Utf8ToGbk("版权所有"), 2).Level("a", 1, 1).Level("b", 1, 1).Tail();
    ASSERT_TRUE(Load(m, true));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"该地图库的版权信息：版权所有\r\r该地图库的地图数 2"});
}

// Both cases step by 60 divided by the map count, rounded down: 15 for four maps, 8 for seven.
// After the last map comes a step of 10, then one step per skin set and one per object.
TEST_F(MapLibraryTest, ProgressCountsForFourAndSevenMaps) {
    struct Case {
        int maps;
        std::vector<int> during;  // positions after the header step and each map
    };
    for (const Case& c : {Case{4, {5, 20, 35, 50, 65}}, Case{7, {5, 13, 21, 29, 37, 45, 53, 61}}}) {
        MapBytes m;
        m.Header("n", c.maps);
        for (int i = 0; i < c.maps; ++i) m.Level("L" + std::to_string(i), 1, 1);
        m.Tail(3);
        ASSERT_TRUE(Load(m));
        std::vector<int> expected = c.during;
        int p = expected.back() + 10;
        expected.push_back(p);
        for (int s = 0; s < 10; ++s) expected.push_back(++p);
        for (int o = 0; o < 3; ++o) expected.push_back(++p);
        EXPECT_EQ(progress.positions, expected) << c.maps << " maps";
        EXPECT_EQ(progress.closed, 1);
    }
}

// The match is exact and case-sensitive, so "b_1" and "1-1 " both miss. The two "1-1" levels
// resolve to the later index, 5.
TEST_F(MapLibraryTest, LevelIndexByNameTakesTheLastExactMatch) {
    MapBytes m;
    m.Header("n", 6).Level("1-1", 1, 1).Level("B_1", 1, 1).Level("x", 1, 1).Level("y", 1, 1).Level("z", 1, 1);
    m.Level("1-1", 1, 1).Tail();
    ASSERT_TRUE(Load(m));
    ScriptedDialogs boxes;
    EXPECT_EQ(LevelIndexByName(Maps(), "1-1", boxes), 5);
    EXPECT_EQ(LevelIndexByName(Maps(), "B_1", boxes), 1);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(FindLevelIndex(Maps(), "b_1"), -1);  // the silent form shows nothing
    EXPECT_EQ(FindLevelIndex(Maps(), "1-1"), 5);
    EXPECT_EQ(LevelIndexByName(Maps(), "b_1", boxes), -1);
    EXPECT_EQ(LevelIndexByName(Maps(), "1-1 ", boxes), -1);
    EXPECT_EQ(boxes.Boxes(), (std::vector<std::string>{"Level not found!", "Level not found!"}));
}

// Indexes -1 and 2 fall outside the two levels. Each gives "*" and one box.
TEST_F(MapLibraryTest, LevelNameByIndexOutsideTheListIsAStar) {
    ASSERT_TRUE(Load(TwoLevels()));
    ScriptedDialogs boxes;
    std::string name;
    LevelNameByIndex(Maps(), 1, name, boxes);
    EXPECT_EQ(name, "1-2");
    EXPECT_TRUE(boxes.Boxes().empty());
    for (int index : {-1, 2}) {
        LevelNameByIndex(Maps(), index, name, boxes);
        EXPECT_EQ(name, "*") << index;
    }
    EXPECT_EQ(boxes.Boxes(), (std::vector<std::string>{"Level not found!", "Level not found!"}));
}

// AddMap makes the new map current and records its width. The default name carries the map's index
// and is stored in GBK, so it is converted before comparing.
TEST_F(MapLibraryTest, NewMapsAndObjectsGetTheirDefaultNames) {
    TMapLib maps;
    maps.AddMap(2, 3);
    const TMap& second = maps.AddMap(4, 5);
    EXPECT_EQ(GbkToUtf8(second.LevelName), "第1关/场景");
    EXPECT_EQ(maps.Current, 1);
    EXPECT_EQ(maps.LastWidth, 4);
    EXPECT_EQ(second.StartCol, 3);
    EXPECT_EQ(second.StartRow, 8);
    EXPECT_EQ(second.BackMusic, "");
    EXPECT_EQ(second.Layers[2].Height(), 5);
    TObjLib objects;
    EXPECT_EQ(GbkToUtf8(objects.AddObj(1, 1).ObjName), "对象0");
}

// Only layer 1 cells with an even column + row are nonzero: (0,0) = 10, (1,1) = 13 and (2,0) = 14.
// Listing column by column gives that order. A level with no cells gives an empty list.
TEST_F(MapLibraryTest, SpriteListsFollowColumnsThenRows) {
    MapBytes m;
    m.Header("n", 2)
        .Level("a", 3, 2, [](int layer, int c, int r) { return layer == 1 && (c + r) % 2 == 0 ? 10 + c * 2 + r : 0; })
        .Level("b", 0, 0)
        .Tail();
    ASSERT_TRUE(Load(m));
    LevelSpriteLists lists = getMapSpriteList(Maps());
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(lists[0].size(), 3u);
    EXPECT_EQ(lists[0][0].Id, 10);
    EXPECT_EQ(lists[0][1].Id, 13);
    EXPECT_EQ(lists[0][1].Col, 1);
    EXPECT_EQ(lists[0][1].Row, 1);
    EXPECT_EQ(lists[0][2].Id, 14);
    EXPECT_FALSE(lists[0][2].Created);
    EXPECT_TRUE(lists[1].empty());
}

// Creating again over a loaded library keeps the same map object and its maps. FreeMapLib then
// clears all four pointers.
TEST_F(MapLibraryTest, CreateKeepsAnExistingLibrary) {
    ASSERT_TRUE(Load(TwoLevels()));
    TMapLib* before = lib.MapLib.get();
    ASSERT_TRUE(CreateMapLib(lib, dialogs));
    EXPECT_EQ(lib.MapLib.get(), before);
    EXPECT_EQ(Maps().Count(), 2);
    EXPECT_EQ(lib.TileLib->TileList->Width(), 10);
    EXPECT_EQ(lib.SpriteLib->SpriteList->Height(), 10);
    EXPECT_EQ(lib.SpriteLib->SpriteList->MaskFile, "mask_SpriteList.bmp");
    FreeMapLib(lib);
    EXPECT_FALSE(lib.MapLib || lib.TileLib || lib.SpriteLib || lib.ObjLib);
}

// Bytes that are not valid GBK become U+FFFD, and characters with no GBK form become '?'.
TEST(GbkText, ConvertsBothWaysAndReplacesDamage) {
    EXPECT_EQ(Utf8ToGbk("第1关"), std::string("\xB5\xDA" "1\xB9\xD8"));
    EXPECT_EQ(GbkToUtf8("\xB5\xDA" "1\xB9\xD8"), "第1关");
    EXPECT_EQ(GbkToUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(GbkToUtf8("ab\xB5"), "ab\xEF\xBF\xBD");  // a lead byte cut off at the end
    EXPECT_EQ(Utf8ToGbk("x\xF0\x9F\x98\x80y"), "x?y");   // no GBK form
}

}  // namespace
