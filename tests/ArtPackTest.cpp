// The shipped pictures in the built zog.pak: every name the game looks up, sizes the physics
// relies on, the tile set's layout, its coin icon and animated runs; map-render's tile source.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "data/DuzFont.h"
#include "data/LoadProgress.h"
#include "data/MapLibrary.h"
#include "data/ResPack.h"
#include "media/headless/HeadlessPlatform.h"
#include "media/draw/Surface.h"
#include "tools/MapTileSource.h"
#include "support/BuildPaths.h"

namespace fs = std::filesystem;

namespace {

constexpr uint16_t kBack = 0xF81F;  // magenta behind every drawn pattern

std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class ShippedPack : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        lists_ = CreateResLists().release();
        result_ = ReadResPack(*lists_, ReadFile(fs::path(ZOG_GAME_DIR) / "zog.pak"));
    }
    static void TearDownTestSuite() {
        delete lists_;
        lists_ = nullptr;
    }
    static const TPictureCollectionItem& Item(int list, const std::string& name) {
        return lists_->ImageList(list).Find(name);
    }
    // The pixels of one pattern drawn over kBack, row by row.
    static std::vector<uint16_t> Pattern(const TPictureCollectionItem& item, int i) {
        Surface s(item.Width(), item.Height());
        s.FillRect({0, 0, item.Width(), item.Height()}, kBack);
        item.Draw(s, 0, 0, i);
        std::vector<uint16_t> px;
        for (int y = 0; y < item.Height(); ++y)
            for (int x = 0; x < item.Width(); ++x) px.push_back(s.Pixel(x, y));
        return px;
    }
    static int Drawn(const std::vector<uint16_t>& px) {
        int n = 0;
        for (uint16_t p : px) n += p != kBack;
        return n;
    }
    static TResLists* lists_;
    static PackReadResult result_;
};

TResLists* ShippedPack::lists_ = nullptr;
PackReadResult ShippedPack::result_;

TEST_F(ShippedPack, LoadsCleanly) {
    EXPECT_FALSE(result_.failed) << result_.error;
    EXPECT_TRUE(result_.Clean());  // includes the 16-pixel "Coin" check
}

// Every picture the hero and the level-end objects look up, with the sizes the game relies on:
// small heroes 16 x 16, big and fire 16 x 32 (the second style's big one 16 x 26), move and
// swim as looped animations of several patterns, every set also facing left.
TEST_F(ShippedPack, HeroAndSceneryPicturesExistWithTheirSizes) {
    struct Case {
        int list;
        const char* name;
        int w, h, minPatterns;
        bool mirrored;
    } cases[] = {
        {4, "small_rest", 16, 16, 1, true},  {4, "small_move", 16, 16, 3, true}, {4, "small_jump", 16, 16, 1, true},
        {4, "small_swim", 16, 16, 3, true},  {4, "big_rest", 16, 32, 1, true},   {4, "big_move", 16, 32, 3, true},
        {4, "big_jump", 16, 32, 1, true},    {4, "big_swim", 16, 32, 3, true},   {4, "big_squat", 16, 24, 1, true},
        {4, "big2_rest", 16, 32, 1, true},   {4, "big2_move", 16, 32, 3, true},  {4, "big2_jump", 16, 32, 1, true},
        {4, "big2_swim", 16, 32, 3, true},   {4, "big2_squat", 16, 24, 1, true}, {4, "growUp", 16, 32, 4, true},
        {4, "Shrink", 16, 32, 4, true},      {4, "flying", 16, 16, 2, true},     {5, "small_rest", 16, 16, 1, true},
        {5, "small_move", 16, 16, 3, true},  {5, "small_jump", 16, 16, 1, true}, {5, "small_swim", 16, 16, 3, true},
        {5, "big_rest", 16, 26, 1, true},    {5, "big_move", 16, 26, 3, true},   {5, "big_jump", 16, 26, 1, true},
        {5, "big_swim", 16, 26, 3, true},    {5, "big_squat", 16, 22, 1, true},  {1, "Map_sky1", 256, 240, 1, false},
        // Climbing: seen from behind, one set for both facings, each the size of its rest picture.
        {4, "small_climb", 16, 16, 2, false}, {4, "big_climb", 16, 32, 2, false}, {4, "big2_climb", 16, 32, 2, false},
        {5, "small_climb", 16, 16, 2, false}, {5, "big_climb", 16, 26, 2, false},
        {1, "fireworks1", 32, 32, 6, false}, {1, "glitter", 5, 5, 1, false},     {1, "Obstacle", 16, 16, 1, false},
        {2, "Coin", 16, 16, 4, false},       {2, "coin2", 16, 16, 4, false},     {2, "flag", 16, 16, 2, false},
        {2, "flagPole", 16, 160, 1, false},  {1, "VODodazi", 0, 0, 1, false},
        // The death pictures (facing the player, legs kicking) and the stomped walker.
        {4, "small_die", 16, 16, 2, false},  {4, "big_die", 16, 32, 2, false},   {4, "big2_die", 16, 32, 2, false},
        {5, "small_die", 16, 16, 2, false},  {5, "big_die", 16, 26, 2, false},   {3, "Enemy-toad-flat", 16, 16, 1, false},
        // The scenes' pictures; the borders and the water strip have fixed sizes.
        {1, "frame_0", 320, 240, 1, false},  {1, "frame_1", 320, 240, 1, false}, {1, "water_transparence", 16, 0, 1, false},
        {1, "princess", 16, 24, 2, false},   {1, "BubbleTrue", 16, 16, 1, false}, {1, "Bubble", 8, 8, 1, false},
        {1, "Water", 0, 0, 1, false},        {1, "Logo", 0, 0, 1, false},         {1, "Letter", 0, 0, 1, false},
        {1, "Story", 0, 0, 1, false},        {1, "Help", 0, 0, 1, false},         {1, "HighScore", 0, 0, 1, false},
        {1, "logo_GameOver", 0, 0, 1, false}, {1, "Logo_about", 0, 0, 1, false},  {1, "contest", 0, 0, 1, false},
        {1, "logo_sleep", 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("ImageList") + std::to_string(c.list) + " " + c.name);
        const TPictureCollectionItem* item = nullptr;
        ASSERT_NO_THROW(item = &Item(c.list, c.name));
        if (c.w) {
            EXPECT_EQ(item->Width(), c.w);
        }
        if (c.h) {
            EXPECT_EQ(item->Height(), c.h);
        }
        EXPECT_GE(item->PatternCount(), c.minPatterns);
        for (int i = 0; i < item->PatternCount(); ++i) EXPECT_GT(Drawn(Pattern(*item, i)), 0) << "pattern " << i;
        if (c.minPatterns > 1) {  // an animation must move
            EXPECT_NE(Pattern(*item, 0), Pattern(*item, 1));
        }
        if (!c.mirrored) continue;
        const TPictureCollectionItem& left = Item(c.list, std::string(c.name) + "_b");
        ASSERT_EQ(left.PatternCount(), item->PatternCount());
        for (int i = 0; i < item->PatternCount(); ++i) {
            auto r = Pattern(*item, i), l = Pattern(left, i);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) ASSERT_EQ(l[y * c.w + x], r[y * c.w + (c.w - 1 - x)]) << i;
        }
    }
}

// Pictures drawn over a whole scene must fit the 320 x 240 surface from where they are drawn,
// and the borders must leave the middle open.
TEST_F(ShippedPack, ScenePicturesFitTheScreen) {
    struct Case {
        const char* name;
        int x, y;
    } cases[] = {{"Logo", 20, 30},       {"Help", 230, 40},       {"HighScore", 90, 40},  {"logo_GameOver", 20, 30},
                 {"Logo_about", 20, 30}, {"princess", 100, 100},  {"logo_sleep", 15, 170}, {"Letter", 0, 0}};
    for (const Case& c : cases) {
        const TPictureCollectionItem& p = Item(1, c.name);
        EXPECT_LE(c.x + p.Width(), 320) << c.name;
        EXPECT_LE(c.y + p.Height(), 240) << c.name;
    }
    for (const char* border : {"frame_0", "frame_1"}) {
        auto px = Pattern(Item(1, border), 0);
        EXPECT_EQ(px[120 * 320 + 160], kBack) << border;
        EXPECT_NE(px[0], kBack) << border;
        EXPECT_LT(Drawn(px), 320 * 240 / 5) << border;
    }
}

// The two cards (scene 5) draw their picture at (20, 30) after their text, so it must end
// above the text's first line ("Level 1-1" at (110, 80) in bitmap font 4, "GAME OVER" at
// (100, 100) in font 2) and reach across both; the letter (scene 9) is centred and must
// clear the border band (8 pixels) and the blinking prompt at y 210.
TEST_F(ShippedPack, CardAndLetterPicturesLeaveTheTextsAndPromptClear) {
    const auto fonts = LoadFontTable((fs::path(ZOG_GAME_DIR) / kFontFileName).string());
    const TPictureCollectionItem& card = Item(1, "logo_GameOver");
    EXPECT_LE(30 + card.Height(), 80);
    EXPECT_GE(20 + card.Width(), 110 + fonts[3].TextWidth("Level 1-1"));
    EXPECT_GE(20 + card.Width(), 100 + fonts[1].TextWidth("GAME OVER"));
    const TPictureCollectionItem& letter = Item(1, "Letter");
    int x = (320 - letter.Width()) / 2, y = (240 - letter.Height()) / 2;
    EXPECT_GE(x, 8);
    EXPECT_GE(y, 8);
    EXPECT_LE(y + letter.Height(), 210);
}

// The letter is written in letters a player can read, not drawn as strokes: its dark ink lies
// in lines of writing, each at least as tall as a capital of the 5-pixel alphabet (7 rows),
// with the body's several lines between the greeting and the signed closing.
TEST_F(ShippedPack, TheLetterIsWrittenInLinesOfLetters) {
    const TPictureCollectionItem& letter = Item(1, "Letter");
    auto px = Pattern(letter, 0);
    auto dark = [](uint16_t p) { return p != kBack && (p >> 11) < 8 && ((p >> 5) & 63) < 20; };
    std::vector<int> bands;  // heights of the runs of rows that hold ink
    int run = 0;
    for (int y = 0; y <= letter.Height(); ++y) {
        bool ink = false;
        for (int x = 0; x < letter.Width() && y < letter.Height(); ++x) ink = ink || dark(px[y * letter.Width() + x]);
        if (ink) {
            ++run;
        } else if (run > 0) {
            bands.push_back(run);
            run = 0;
        }
    }
    EXPECT_GE(bands.size(), 6u);
    for (int h : bands) EXPECT_GE(h, 7);
}

// The probes' lines must match their owners: side lines as long as the owner is high (so a
// hero sunk into a floor is lifted out and one standing on it touches no wall), head and foot
// lines 4 narrower than it.
TEST_F(ShippedPack, ProbesFitTheirOwners) {
    struct Case {
        const char* probe;
        int w, h;
    } cases[] = {{"CheckPoint", 1, 1},          {"CheckUpDown", 12, 1},       {"CheckLeftRight", 1, 16},
                 {"CheckLeftRight_big", 1, 32}, {"CheckLeftRight_26", 1, 26}, {"CheckLeftRight_24", 1, 24},
                 {"CheckLeftRight_14", 1, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probe);
        const TPictureCollectionItem& p = Item(1, c.probe);
        EXPECT_EQ(p.Width(), c.w);
        EXPECT_EQ(p.Height(), c.h);
        EXPECT_EQ(p.PatternCount(), 1);
    }
    EXPECT_EQ(Item(1, "CheckLeftRight").Height(), Item(4, "small_rest").Height());
    EXPECT_EQ(Item(1, "CheckLeftRight").Height(), Item(5, "small_rest").Height());
    EXPECT_EQ(Item(1, "CheckLeftRight_big").Height(), Item(4, "big_rest").Height());
    EXPECT_EQ(Item(1, "CheckLeftRight_big").Height(), Item(4, "big2_rest").Height());
    EXPECT_EQ(Item(1, "CheckLeftRight_26").Height(), Item(5, "big_rest").Height());
    // Head and feet stay clear of a wall the hero has sunk into by up to 4 pixels.
    EXPECT_EQ(Item(1, "CheckUpDown").Width(), Item(4, "big_rest").Width() - 4);
    // Squatting swaps in the small line: the squat picture must be taller than it.
    EXPECT_GT(Item(4, "big_squat").Height(), Item(1, "CheckLeftRight").Height());
}

TEST_F(ShippedPack, TileSetHasTheTileListsLayout) {
    const TPictureCollectionItem& t = Item(1, "TileSet");
    EXPECT_EQ(t.PictureWidth(), 480);  // 30 tiles: the tile numbers imply that width
    EXPECT_EQ(t.PictureHeight(), 1440);
    EXPECT_EQ(t.Width(), 16);
    EXPECT_EQ(t.Height(), 16);
    ASSERT_EQ(t.PatternCount(), 2700);
    EXPECT_EQ(Drawn(Pattern(t, 0)), 0);  // the empty tile lets the sky through
    // Every base tile of the list and every numbered tile outside the skin block is drawn, in
    // every skin group.
    std::vector<int> drawn;
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 30; ++col)
            if (row || col % 3) drawn.push_back(row * 30 + col);
    for (int n = 600; n <= 619; ++n) drawn.push_back(n);
    for (int n : {630, 631, 2044, 2102, 2105, 2106, 2107, 2108}) drawn.push_back(n);
    for (int col = 0; col < 15; ++col) drawn.push_back(660 + col), drawn.push_back(690 + col);
    for (int col = 0; col < 6; ++col) drawn.push_back(720 + col);
    for (int n : drawn) EXPECT_GT(Drawn(Pattern(t, n)), 40) << "tile " << n;
}

// The picture and the tile list agree: whatever blocks the hero looks like something solid in
// every skin, and the tiles that end a level on touch are solid, or the hero would never
// report them (only solid cells are recorded under it).
TEST_F(ShippedPack, SolidTilesLookSolidAndExitTilesAreSolid) {
    MapLibrary lib;
    ScriptedDialogs boxes;
    ASSERT_TRUE(CreateMapLib(lib, boxes));
    NoProgress progress;
    ASSERT_TRUE(LoadMapLib(lib, std::string(ZOG_GAME_DIR) + "/zog.map", false, boxes, progress));
    const auto& grid = *lib.TileLib->TileList;
    ASSERT_EQ(grid.Width(), 30);
    for (int t : {90, 120, 2105}) EXPECT_TRUE(grid.Obstacle(t)) << t;
    const TPictureCollectionItem& tiles = Item(1, "TileSet");
    // The bridge's switch too: a lever on a box in its glow, not a pin that is easy to miss.
    for (int n = 0; n < grid.Width() * grid.Height(); ++n)
        if (grid.Obstacle(n)) {
            EXPECT_GE(Drawn(Pattern(tiles, n)), 16 * 16 * 2 / 5) << "solid tile " << n;
        }
    // The arrow over the switch is drawn, and free: the hero stands under it at the switch.
    EXPECT_FALSE(grid.Obstacle(2103));
    EXPECT_GT(Drawn(Pattern(tiles, 2103)), 30);
}

TEST_F(ShippedPack, Tile2044IsAGoldCoin) {
    const TPictureCollectionItem& t = Item(1, "TileSet");
    auto px = Pattern(t, 2044);
    const std::set<uint16_t> gold = {ToPixel565(RGB(0xFF, 0xE0, 0x70)), ToPixel565(RGB(0xF5, 0xB4, 0x2A)),
                                     ToPixel565(RGB(0xC8, 0x74, 0x1A)), ToPixel565(RGB(0xFF, 0xF6, 0xC4))};
    int golden = 0;
    for (uint16_t p : px) golden += gold.count(p) > 0;
    EXPECT_GT(golden, 50);
    EXPECT_LT(Drawn(px), 16 * 16);  // a coin, not a square: the sky shows around it
}

// The background swaps these numbers while drawing: each step of a run must look different.
TEST_F(ShippedPack, AnimatedRunsChangeFrameToFrame) {
    const TPictureCollectionItem& t = Item(1, "TileSet");
    struct Run {
        int first, last;
    } runs[] = {{2412, 2416}, {2442, 2446}, {2472, 2475}, {2349, 2352}, {2379, 2382}};
    for (const Run& r : runs)
        for (int n = r.first; n <= r.last; ++n) {
            int next = n == r.last ? r.first : n + 1;
            auto a = Pattern(t, n), b = Pattern(t, next);
            EXPECT_GT(Drawn(a), 100) << n;
            int changed = 0;
            for (size_t i = 0; i < a.size(); ++i) changed += a[i] != b[i];
            EXPECT_GE(changed, 12) << n << " to " << next;
        }
    EXPECT_NE(Pattern(t, 2102), Pattern(t, 2106));
    EXPECT_NE(Pattern(t, 2107), Pattern(t, 2108));
}

TEST_F(ShippedPack, MapRenderDrawsTheTileSetOverTheSky) {
    std::string problem;
    const TColor sky = RGB(0, 0, 255);
    auto source = MakeMapTileSource(sky, std::string(ZOG_GAME_DIR) + "/zog.pak", &problem);
    EXPECT_EQ(problem, "");
    const TPictureCollectionItem& t = Item(1, "TileSet");
    for (int tile : {0, 1, 60, 120, 211, 2044, 2413}) {
        SCOPED_TRACE(tile);
        Surface got(16, 16), want(16, 16);
        source->DrawTile(got, 0, 0, tile);
        want.FillRect({0, 0, 16, 16}, ToPixel565(sky));
        t.Draw(want, 0, 0, tile);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) ASSERT_EQ(got.Pixel(x, y), want.Pixel(x, y)) << x << "," << y;
    }
    // Beyond the picture: only the sky.
    Surface beyond(16, 16);
    source->DrawTile(beyond, 0, 0, 99999);
    EXPECT_EQ(beyond.Pixel(7, 7), ToPixel565(sky));
}

TEST(MapTileSourceFallback, MissingOrDamagedPackFallsBackToNumberedTiles) {
    fs::path dir = fs::temp_directory_path() / ("zog_art_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::ofstream(dir / "bad.pak", std::ios::binary) << "VO Dodazi 1999  TPF0 and then nothing";
    }
    for (const char* file : {"missing.pak", "bad.pak"}) {
        SCOPED_TRACE(file);
        std::string problem;
        auto source = MakeMapTileSource(RGB(0, 0, 0), (dir / file).string(), &problem);
        ASSERT_NE(source, nullptr);
        EXPECT_NE(problem, "");
        Surface s(16, 16);
        s.FillRect({0, 0, 16, 16}, 0);
        source->DrawTile(s, 0, 0, 5);  // a flat tile of its own colour, never black
        EXPECT_NE(s.Pixel(2, 2), 0);
    }
    fs::remove_all(dir);
}

}  // namespace

namespace {

// A generator line with bad arguments stops the build with the file, the line and the reason,
// and allocates nothing huge on the way.
TEST(ArtGenerators, BadArgumentsNameTheFileAndLine) {
    fs::path dir = fs::temp_directory_path() / ("zog_artgen_" + std::to_string(::getpid()));
    fs::create_directories(dir / "ImageList1");
    fs::copy_file(fs::path(ZOG_SOURCE_DIR) / "assets/pack/palette.txt", dir / "palette.txt");
    struct Case {
        const char* line;
        const char* says;
    } cases[] = {
        {"generate hero x small_rest", "style must be a whole number"},
        {"generate hero 1 no_such_pose", "no hero picture no_such_pose"},
        {"generate screen banner 99 yY ZOG", "banner scale must be a whole number from 1 to 8"},
        {"generate screen banner 2 yY ZOG%", "no capital for '%'"},
        {"generate scenery sky 100000 100000", "must be a whole number from 16 to 1024"},
        {"generate scenery probe CheckSideways", "no probe CheckSideways"},
        {"generate nothing-like-this", "unknown generator"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::ofstream(dir / "ImageList1" / "a.pic") << "name X\n" << c.line << "\n";
        std::string cmd = std::string(ZOGKIT_EXE) + " pack-build '" + dir.string() + "' '" + (dir / "o.pak").string() +
                          "' 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        std::string out;
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        int status = pclose(p);
        EXPECT_NE(status, 0);
        EXPECT_NE(out.find("a.pic:2:"), std::string::npos) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        EXPECT_FALSE(fs::exists(dir / "o.pak"));
    }
    fs::remove_all(dir);
}

}  // namespace
