// zogkit's map commands: map-build from text sources, map-info's JSON, map-render's picture.
#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/MapBytes.h"
#include "support/BuildPaths.h"

namespace fs = std::filesystem;

namespace {

// Exit status and everything the command printed, standard error included.
struct RunResult {
    int code;
    std::string out;
};

// Runs zogkit through the shell with standard error folded into standard output, so a test can
// search one string for a message or parse it whole as JSON; the exit code comes from pclose's
// status through WEXITSTATUS.
RunResult Zogkit(const std::string& args) {
    std::string cmd = std::string(ZOGKIT_EXE) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    int status = pclose(p);
    return {WEXITSTATUS(status), out};
}

// Whole file as bytes; a missing file gives an empty vector, which then fails the byte
// comparisons.
std::vector<uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets its own temporary folder named after the test, with the sources under src and the
// outputs beside it.
class MapTools : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zog_maptools_" + std::string(
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier, interrupted run left behind before the sources are written.
        fs::remove_all(dir);
        fs::create_directories(dir / "src");
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / "src" / name) << text; }

    // Sources that describe exactly what MapBytes assembles for one 3 x 2 level.
    void WriteSources(const std::string& levelGrid = "abc\nbca\n") {
        Write("levels.txt", "# order\nnotice ZOG test\ntileset tiles.txt\nobjects objs.txt\nlevel one.txt\n");
        std::string skins;
        for (int s = 0; s < 10; ++s) {
            skins += "skin skin" + std::to_string(s);
            for (int r = 0; r < 20; ++r) skins += " " + std::to_string((s + r) % 10);
            skins += "\n";
        }
        // The four lines between attributes and end form a 3 x 4 attribute grid; the ten skin
        // lines each list 20 values, (s + r) % 10.
        Write("tiles.txt", "attributes\n.#.\n#.#\n.#.\n#.#\nend\n" + skins);
        Write("objs.txt", "object obj0 2 1\n1 2\nend\n");
        Write("one.txt",
              "name 1-1\nmusic back1.mid\nbackground Blue\nsky 0xFF0000\nstart 3 8\nfurther 4 8 5 8\n"
              "rowskins 0 1 2 0 1 2 0 1 2 0 1 2 0 1 2 0 1 2 0 1\n"
              "tile-legend\na 1\nb 2 two\nc 300\nend\nobject-legend\n. 0\ng 10 walker\nend\n"
              "tile-grid\n" + levelGrid + "end\nobject-grid\n.g.\n...\nend\n");
    }
    // Removed whole in TearDown.
    fs::path dir;
};

TEST_F(MapTools, BuildWritesTheFileLayoutByteForByte) {
    WriteSources();
    RunResult r = Zogkit("map-build " + (dir / "src").string() + " " + (dir / "zog.map").string());
    ASSERT_EQ(r.code, 0) << r.out;
    MapBytes expected;
    // The grid rows "abc" / "bca" stored column by column; objects: one walker at column 1, row 0.
    const int tiles[3][2] = {{1, 2}, {2, 300}, {300, 1}};
    // The lambda gives layer 0 from the grid, and layer 1 the walker's 10 at column 1, row 0 only;
    // every other cell is 0.
    expected.Header("ZOG test", 1)
        .Level("1-1", 3, 2,
               [&](int layer, int c, int row) { return layer == 0 ? tiles[c][row] : layer == 1 && c == 1 && row == 0 ? 10 : 0; })
        .Mark("Oh! OK in midway")
        .Tiles(3, 4, [](int c, int row) { return (c + row) % 2; })
        .Mark("Oh! OK in midway")
        .U16(1)
        .Object("obj0", 2, 1)
        .Mark("in its integrity");
    // Compares the whole file, so any extra, missing or reordered byte fails.
    EXPECT_EQ(ReadAll(dir / "zog.map"), expected.b);
}

TEST_F(MapTools, BuildNamesTheFileAndLineOfABadSource) {
    // Each bad grid must exit with 1, name its source line, and leave no output file.
    struct Case {
        const char* grid;
        const char* message;
    } cases[] = {
        {"abc\nbxa\n", "one.txt:19: column 1: 'x' is not in the tile legend"},
        {"abc\nbc\n", "one.txt:19: row is 2 wide, the first row 3"},
        {"abc\n", "every grid must be 3 x 1"},
    };
    for (const auto& c : cases) {
        WriteSources(c.grid);
        // Without this, a file from an earlier case would make the last check meaningless.
        fs::remove(dir / "zog.map");
        RunResult r = Zogkit("map-build " + (dir / "src").string() + " " + (dir / "zog.map").string());
        EXPECT_EQ(r.code, 1) << c.grid;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(dir / "zog.map"));
    }
    WriteSources();
    // One byte over the 32-byte limit the message names; the name is the file's first line, hence
    // one.txt:1.
    Write("one.txt", "name " + std::string(33, 'n') + "\n");
    RunResult r = Zogkit("map-build " + (dir / "src").string() + " " + (dir / "zog.map").string());
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("one.txt:1: \"nnn"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("longer than 32 bytes"), std::string::npos) << r.out;
}

TEST_F(MapTools, InfoDescribesTheLibraryAndItsDamage) {
    WriteSources();
    ASSERT_EQ(Zogkit("map-build " + (dir / "src").string() + " " + (dir / "zog.map").string()).code, 0);
    RunResult r = Zogkit("map-info " + (dir / "zog.map").string());
    ASSERT_EQ(r.code, 0) << r.out;
    // The output must be JSON alone, since standard error is mixed into it.
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["notice"], "ZOG test");
    EXPECT_TRUE(j["messages"].empty());
    ASSERT_EQ(j["maps"].size(), 1u);
    const auto& m = j["maps"][0];
    EXPECT_EQ(m["name"], "1-1");
    EXPECT_EQ(m["sky_colour"], 0xFF0000);
    EXPECT_EQ(m["row_skins"][2], 2);
    EXPECT_EQ(m["further"], nlohmann::json({4, 8, 5, 8}));
    // Layer 0 as the file stores it: 1, 2, 2, 300, 300, 1 as little-endian 16-bit values.
    const uint8_t layer0[] = {1, 0, 2, 0, 2, 0, 44, 1, 44, 1, 1, 0};
    // zlib's crc32 over the layer bytes, starting from 0.
    EXPECT_EQ(m["layer_crc32"][0], crc32(0L, layer0, sizeof layer0));
    // The attribute grid from tiles.txt, '#' as 1, taken column by column: column 0 reads .#.#
    // downwards, giving 0, 1, 0, 1.
    const uint8_t attributes[] = {0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1};
    EXPECT_EQ(j["tile_grid"]["attributes_crc32"], crc32(0L, attributes, sizeof attributes));
    EXPECT_EQ(j["tile_grid"]["width"], 3);
    EXPECT_EQ(j["skins"][9]["name"], "skin9");
    EXPECT_EQ(j["objects"][0]["name"], "obj0");

    // A damaged last mark: reported, everything else still listed, exit 1.
    auto bytes = ReadAll(dir / "zog.map");
    // Flips the lowest bit of the file's last byte, which falls in the closing mark.
    bytes[bytes.size() - 1] ^= 1;
    std::ofstream(dir / "bad.map", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    r = Zogkit("map-info " + (dir / "bad.map").string());
    EXPECT_EQ(r.code, 1);
    j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["messages"], nlohmann::json({"地图经分析有误"}));
    // The damage is only reported: the level is still listed.
    EXPECT_EQ(j["maps"].size(), 1u);
}

// Renders level 1-2 of the built game map rather than a test source.
TEST_F(MapTools, RenderDrawsTheWholeLevel) {
    RunResult r = Zogkit("map-render " + std::string(ZOG_GAME_DIR) + "/zog.map 1-2 " + (dir / "l.png").string());
    ASSERT_EQ(r.code, 0) << r.out;
    auto png = ReadAll(dir / "l.png");
    // A PNG has an 8-byte signature, then IHDR's length and type, so the width sits at offset 16
    // and the height at 20.
    ASSERT_GT(png.size(), 24u);
    auto be32 = [&](size_t at) { return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3]; };
    // IHDR width and height: the level's cells of 16 pixels, as wide as its source's tile rows.
    std::ifstream source(std::string(ZOG_SOURCE_DIR) + "/assets/maps/1-2.txt");
    std::string line;
    // Skips up to the tile-grid line; the next line is the grid's first row, and its length is the
    // level's width in cells.
    while (std::getline(source, line) && line != "tile-grid") {}
    ASSERT_TRUE(std::getline(source, line));
    // A wide level, so a width taken from the wrong place is unlikely to match.
    ASSERT_GT(line.size(), 20u);
    EXPECT_EQ(be32(16), static_cast<int>(line.size()) * 16);
    EXPECT_EQ(be32(20), 15 * 16);
    // An unknown level name exits 1 and names the level.
    r = Zogkit("map-render " + std::string(ZOG_GAME_DIR) + "/zog.map 1-9 " + (dir / "x.png").string());
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("no level \"1-9\""), std::string::npos) << r.out;
}

}  // namespace
