// The table of level traits against the game's own level list: the rules the flow knows by
// place and those it knows by name must meet on the same level.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "data/LevelTraits.h"
#include "support/BuildPaths.h"

namespace {

// The level names of assets/maps/levels.txt in library order ("level 1-1.txt" is "1-1").
std::vector<std::string> LibraryOrder() {
    std::ifstream in(std::string(ZOG_SOURCE_DIR) + "/assets/maps/levels.txt");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("level ", 0) == 0) names.push_back(line.substr(6, line.size() - 6 - 4));
    return names;
}

TEST(LevelTraits, EveryRowNamesTheLevelAtItsPlaceInTheGamesLibrary) {
    const std::vector<std::string> order = LibraryOrder();
    ASSERT_FALSE(order.empty());
    for (const TLevelTraits& t : AllLevelTraits()) {
        SCOPED_TRACE(t.Name);
        ASSERT_GE(t.Position, 0);
        ASSERT_LT(static_cast<size_t>(t.Position), order.size());
        EXPECT_EQ(order[static_cast<size_t>(t.Position)], t.Name);
        EXPECT_EQ(&LevelTraitsNamed(t.Name), &t);
        EXPECT_EQ(&LevelTraitsAt(t.Position), &t);
        // An exit that names no level never leads out of the library.
        EXPECT_NE(std::find(order.begin(), order.end(), t.Successor), order.end()) << t.Successor;
    }
}

TEST(LevelTraits, UnknownLevelsAreOrdinary) {
    for (const TLevelTraits* t : {&LevelTraitsNamed("w_1"), &LevelTraitsNamed(""), &LevelTraitsNamed("b_1"),
                                  &LevelTraitsAt(-1), &LevelTraitsAt(12), &LevelTraitsAt(255)}) {
        EXPECT_STREQ(t->Successor, "1-1");
        EXPECT_EQ(t->SceneAfter, SceneGameOver);
        EXPECT_EQ(t->Kind, TLevelKind::Normal);
        EXPECT_EQ(t->ForwardScroll, 2);
        EXPECT_FALSE(t->SelfPlaying || t->ScrollLock || t->Fireworks || t->NoTallyAfter || t->NoTallyInto ||
                     t->RollsSky || t->SecondPlatformPicture);
        EXPECT_EQ(t->Shown, nullptr);
    }
}

}  // namespace
