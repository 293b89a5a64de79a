// The shipped pictures of the platforms and scenery: each name the classes look up, with the
// sizes and pattern counts the game's motion relies on, and the spring's plate where the
// press puts the hero's feet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/ResPack.h"
#include "media/draw/Surface.h"
#include "sprites/objects/platforms/Spring.h"
#include "support/BuildPaths.h"

namespace fs = std::filesystem;

namespace {

constexpr uint16_t kBack = 0xF81F;  // magenta behind every drawn pattern

std::unique_ptr<TResLists> ShippedLists() {
    std::ifstream f(fs::path(ZOG_GAME_DIR) / "zog.pak", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    auto lists = CreateResLists();
    ReadResPack(*lists, bytes);
    return lists;
}

// Pattern i drawn over kBack.
std::unique_ptr<Surface> Drawn(const TPictureCollectionItem& item, int i) {
    auto s = std::make_unique<Surface>(item.Width(), item.Height());
    s->FillRect({0, 0, item.Width(), item.Height()}, kBack);
    item.Draw(*s, 0, 0, i);
    return s;
}

int FirstDrawnRow(const Surface& s) {
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.Pixel(x, y) != kBack) return y;
    return -1;
}

}  // namespace

TEST(PlatformsArt, EveryPictureTheFamilyLoadsIsShippedWithItsSize) {
    auto lists = ShippedLists();
    struct Case {
        int list;
        const char* name;
        int w, h, patterns;
    };
    const Case cases[] = {
        {2, "pedal", 48, 12, 1},  {2, "pedal2", 48, 12, 1}, {2, "Spring", 16, 32, 4},
        {2, "water1", 320, 16, 16}, {2, "Tree1", 32, 48, 1}, {2, "Tree2", 32, 64, 1},
        {2, "Tree3", 32, 64, 1},  {2, "Tree4", 32, 48, 4},  {2, "AirShip-toleft", 64, 32, 2},
        {1, "RainPoint", 3, 6, 1}, {1, "SnowFlake", 7, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPictureCollectionItem* item = nullptr;
        ASSERT_NO_THROW(item = &lists->ImageList(c.list).Find(c.name));
        EXPECT_EQ(item->Width(), c.w);
        EXPECT_EQ(item->Height(), c.h);
        EXPECT_EQ(item->PatternCount(), c.patterns);
        // Trees and the spring stand on their cell's bottom: their last row is drawn.
        auto first = Drawn(*item, 0);
        if (c.name[0] == 'T' || std::string(c.name) == "Spring") {
            bool bottom = false;
            for (int x = 0; x < c.w; ++x) bottom = bottom || first->Pixel(x, c.h - 1) != kBack;
            EXPECT_TRUE(bottom);
        }
        // An animation moves from pattern to pattern.
        if (c.patterns > 1) {
            auto second = Drawn(*item, 1);
            bool differs = false;
            for (int y = 0; y < c.h && !differs; ++y)
                for (int x = 0; x < c.w && !differs; ++x) differs = first->Pixel(x, y) != second->Pixel(x, y);
            EXPECT_TRUE(differs);
        }
    }
}

TEST(PlatformsArt, TheSpringsPlateIsWhereThePressHoldsTheFeet) {
    auto lists = ShippedLists();
    const TPictureCollectionItem& spring = lists->ImageList(2).Find("Spring");
    for (int i = 0; i < spring.PatternCount(); ++i)
        EXPECT_EQ(FirstDrawnRow(*Drawn(spring, i)), TSpring::PlateDrop(i)) << "pattern " << i;
}
