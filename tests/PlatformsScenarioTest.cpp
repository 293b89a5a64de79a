// Platforms, scenery and weather in the real game played headless by input scripts: every
// map id of the family comes to life where the map-object pass places it, and rain and
// both kinds of snow show over a blue sky when their menu items are checked.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>
#include <map>
#include <set>
#include <string>

#include "app/level/LevelSession.h"
#include "data/GameState.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/background/BackGround1.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/platforms/Pedal7.h"
#include "support/HeadlessGame.h"
#include "support/BuildPaths.h"

namespace {

// A run of the level named `level` from its start, its input from the script text.
std::unique_ptr<HeadlessGame> StartLevel(const std::string& level, const std::string& script) {
    CommandLine o;
    o.scene = SceneMain;
    o.inputFile = "script.txt";  // in the run's own folder
    auto game = std::make_unique<HeadlessGame>(o, [&](GameDir& dir) { std::ofstream(dir / "script.txt") << script; });
    TMainForm& f = game->Form();
    f.Game.player.level = FindLevelIndex(*f.MapLib.MapLib, level);
    return game;
}

std::multiset<std::string> ClassesInEngine(TMainForm& f) {
    std::multiset<std::string> names;
    for (int i = 0; i < f.SpriteEngine->Count(); ++i) names.insert(f.SpriteEngine->Items(i)->ClassName());
    return names;
}

const TSprite* FindClass(TMainForm& f, const std::string& name) {
    for (int i = 0; i < f.SpriteEngine->Count(); ++i)
        if (f.SpriteEngine->Items(i)->ClassName() == name) return f.SpriteEngine->Items(i);
    return nullptr;
}

}  // namespace

TEST(PlatformsScenario, EveryIdComesToLifeWherePlacedAndTheLevelPlaysOn) {
    // A small test level: the first level with one of each of this family added on its
    // first screen, so the first play frame makes them, played by the first level's own
    // script (run right, a high jump every 40 frames).
    std::ifstream file(std::string(ZOG_SOURCE_DIR) + "/assets/maps/scripts/1-1.txt");
    const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(script.empty());
    auto game = StartLevel("1-1", script);
    TMainForm& f = game->Form();
    ASSERT_GE(f.Game.player.level, 0);
    auto& entries = f.LevelSprites[static_cast<size_t>(f.Game.player.level)];
    struct Placed {
        int id, col, row;
        const char* name;
    };
    const Placed placed[] = {{4, 9, 11, "TSpring"},   {30, 12, 11, "TTree1"},  {31, 14, 11, "TTree2"},
                             {32, 16, 11, "TTree3"},  {33, 18, 11, "TTree4"},  {36, 6, 1, "TAirShip"},
                             {37, 0, 13, "TWater"},   {60, 3, 6, "TPedal1"},   {61, 6, 4, "TPedal2"},
                             {62, 9, 7, "TPedal3"},   {63, 11, 3, "TPedal4"},  {64, 15, 5, "TPedal5"},
                             {65, 17, 8, "TPedal6"},  {66, 19, 4, "TPedal7"}};
    for (const Placed& p : placed) entries.push_back({p.id, p.col, p.row, false});
    game->Frames(2);  // the level is built, then its first play frame makes the objects
    ASSERT_EQ(f.Scenes().Scene, SceneMain);
    const std::multiset<std::string> classes = ClassesInEngine(f);
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.name);
        ASSERT_EQ(classes.count(p.name), 1u);
        const TSprite& s = *FindClass(f, p.name);
        double x = p.col * 16, y = p.row * 16;
        if (p.id == 4) y -= 16;                             // the spring's foot on its cell's bottom
        if (p.id == 65) x -= s.Width / 2;                   // the weaving lift centred on its cell
        if (p.id >= 30 && p.id <= 33) y = y - s.Height + 16;  // trees stand on their cell's bottom
        EXPECT_EQ(double(s.X), x);
        EXPECT_EQ(double(s.Y), y);
        if (p.id == 66) {
            const auto& circling = static_cast<const TPedal7&>(s);
            EXPECT_EQ(circling.CenterX, x);
            EXPECT_EQ(circling.CenterY, y);
        }
    }
    // Played on by the script: the level scrolls, the hero keeps going, and nothing of the
    // family stops the frame.
    game->Frames(300);
    EXPECT_EQ(f.Scenes().Scene, SceneMain);
    EXPECT_LT(double(f.Level().BackGround->X), -100.0);
    ASSERT_NE(HostLevel().Tavio, nullptr);
    EXPECT_NE(HostLevel().Tavio->State, THeroState::Dying);
}

// The hero put on the circling platform in the real game rides it round twice, its feet on
// the plank all the way, though the plank's path takes it sideways as much as up and down.
TEST(PlatformsScenario, TheHeroRidesTheCirclingPlatformRound) {
    auto game = StartLevel("1-1", "0 none\n");
    TMainForm& f = game->Form();
    ASSERT_GE(f.Game.player.level, 0);
    // Its circle left of where the level starts to scroll under the hero.
    f.LevelSprites[static_cast<size_t>(f.Game.player.level)].push_back({66, 5, 7, false});
    game->Frames(3);  // made, and on its circle
    ASSERT_EQ(f.Scenes().Scene, SceneMain);
    auto* plank = const_cast<TSprite*>(FindClass(f, "TPedal7"));
    TTavioSprite* hero = HostLevel().Tavio;
    ASSERT_NE(plank, nullptr);
    ASSERT_NE(hero, nullptr);
    hero->X = plank->X + 16;
    hero->Y = plank->Y - hero->Height;
    hero->PlaceProbes();
    game->Frames(30);  // landed on it
    const double startX = hero->X - plank->X;
    for (int i = 0; i < 252; ++i) {  // two turns at 0.05 radians a frame
        game->Frames(1);
        ASSERT_EQ(hero->State, THeroState::Normal) << i;
        ASSERT_NEAR(double(hero->Y) + hero->Height, double(plank->Y), 1.0) << i;
        ASSERT_NEAR(double(hero->X) - plank->X, startX, 1e-6) << i;
    }
}

namespace {

// The picture of the last frame.
std::vector<uint16_t> Pixels(const Surface& s) {
    std::vector<uint16_t> p;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) p.push_back(s.Pixel(x, y));
    return p;
}

int Differing(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

}  // namespace

// The weather needs a blue sky ("1-1"); the menu is clicked by the script.
TEST(PlatformsScenario, RainAndBothSnowsShowWhenTheirItemsAreChecked) {
    struct Case {
        const char* name;
        const char* script;  // after the common start
        const char* sprite;  // the weather's sprite class, or none for the particle snow
    };
    const Case cases[] = {
        {"rain", "1 menu:OptionRain\n", "TRainPoint"},
        {"slow snow", "1 menu:Option_fastsnow\n1 menu:OptionSnow\n", "TSnowFlake"},
        {"fast snow", "1 menu:OptionSnow\n", nullptr},
    };
    std::vector<uint16_t> plain;
    {
        auto game = StartLevel("1-1", "0 none\n");
        game->Frames(60);
        plain = Pixels(game->Screen());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = StartLevel("1-1", std::string("0 none\n") + c.script);
        game->Frames(60);
        TMainForm& f = game->Form();
        ASSERT_EQ(f.Scenes().Scene, SceneMain);
        const std::multiset<std::string> classes = ClassesInEngine(f);
        if (c.sprite != nullptr) {
            EXPECT_GT(classes.count(c.sprite), 5u);
        } else {
            EXPECT_EQ(classes.count("TSnowFlake"), 0u);
            EXPECT_EQ(classes.count("TRainPoint"), 0u);
        }
        // The picture shows it: the same level without weather looks different.
        EXPECT_GT(Differing(Pixels(game->Screen()), plain), 20);
    }
    // Under a sky that is not blue, nothing falls.
    auto dark = StartLevel("1-2", "0 none\n1 menu:OptionRain\n");
    dark->Frames(60);
    EXPECT_EQ(ClassesInEngine(dark->Form()).count("TRainPoint"), 0u);
}

// Fast snow adds its flakes onto the picture: over a pure blue sky the blue stays full
// wherever a flake lands (a blend would darken it under the flakes' off-white pixels).
TEST(PlatformsScenario, FastSnowFlakesAreAddedOntoTheSky) {
    auto frames = [](bool snow) {
        auto game = StartLevel("1-1", "0 none\n");
        TMainForm& f = game->Form();
        f.Menu.SetEnabled("MenuDebug", true);
        f.MenuClick("Option_ForceBackGround_1");
        if (snow) f.MenuClick("OptionSnow");
        game->Frames(80);
        return Pixels(game->Screen());
    };
    const std::vector<uint16_t> plain = frames(false), snowy = frames(true);
    const uint16_t blue = 0x001F;  // RGB 0, 0, 255 in 5-6-5
    int flakes = 0, darkened = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] != blue || snowy[i] == blue) continue;
        ++flakes;
        darkened += (snowy[i] & 0x1F) != 0x1F;
    }
    EXPECT_GT(flakes, 50);
    EXPECT_EQ(darkened, 0);
}
