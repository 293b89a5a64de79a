// The hero's shots in the real game played headless by input scripts: the Debug menu
// makes the hero a fire hero and chooses the kind, fire is held, and the enemies in its
// way die with their points; the water scene shows the hero swimming on the front wave.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/level/LevelSession.h"
#include "data/GameState.h"
#include "data/PowerStatus.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/SwimmingTavio.h"
#include "sprites/hero/WaterWave.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/enemies/Enemy.h"
#include "sprites/objects/weapons/Bullet.h"
#include "support/HeadlessGame.h"

namespace {

// The first level from its start, a developer's checkout (the Debug menu open), input
// from the script text.
std::unique_ptr<HeadlessGame> StartFirstLevel(const std::string& script) {
    CommandLine o;
    o.scene = SceneMain;
    o.inputFile = "script.txt";
    auto game = std::make_unique<HeadlessGame>(o, [&](GameDir& dir) {
        std::ofstream(dir / "script.txt") << script;
        std::ofstream(dir / "zog.dpr") << "";
    });
    game->Form().Game.player.level = FindLevelIndex(*game->Form().MapLib.MapLib, "1-1");
    return game;
}

}  // namespace

// On the first screen of "1-1" (the hero stands at x 48 on the ground, y 208): a toad
// walking toward the hero, and for the straight shots a cloud low in their way. A
// fireball reaches only what comes close; lasers and arrows reach both: the toad's 100,
// the cloud's 100 + 100 + 500 and 100 for each hedgehog it drops meanwhile. Without a kind ("nil") nothing is shot and the toad
// walks into the hero, who loses the fire.
TEST(WeaponsScenario, AFireHeroShootsEachKindAndKillsWithTheScoresOfItsEnemies) {
    struct Case {
        const char* item;  // the Debug menu's kind
        const char* cls;   // the shots seen; null for none
        bool cloud;  // a cloud too
    };
    const Case cases[] = {
        {"BulletFireBall", "TBulletFireBall", false},
        {"BulletLaser", "TBulletLaser", true},
        {"BulletArrow", "TBulletArrow", true},
        {"BulletNil", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const std::string script = std::string("3 menu:Menu_SetTavioStatus2 menu:") + c.item + "\n5 Button1\n";
        auto game = StartFirstLevel(script);
        TMainForm& f = game->Form();
        ASSERT_GE(f.Game.player.level, 0);
        auto& entries = f.LevelSprites[static_cast<size_t>(f.Game.player.level)];
        entries.push_back({10, 8, 12, false});                  // a toad at x 128
        if (c.cloud) entries.push_back({15, 6, 11, false});     // a cloud at x 96, y 176..200
        std::set<std::string> seen;
        // Each enemy that stops its normal behaviour is a kill; what it pays is its kind's:
        // 100 for a walker (the cloud's hedgehogs too), 500 + 100 + 100 for the cloud.
        std::map<const TEnemy*, std::string> standing;
        std::multiset<std::string> killed;
        for (int frame = 0; frame < 160; ++frame) {
            game->Frames(1);
            std::map<const TEnemy*, std::string> now;
            for (int i = 0; i < f.SpriteEngine->Count(); ++i) {
                TSprite* s = f.SpriteEngine->Items(i);
                if (dynamic_cast<TBullet*>(s) != nullptr) seen.insert(s->ClassName());
                if (auto* e = dynamic_cast<const TEnemy*>(s)) {
                    if (e->FMode == emNormal)
                        now[e] = e->ClassName();
                    else if (standing.count(e) != 0)
                        killed.insert(standing[e]);
                }
            }
            standing = std::move(now);
        }
        ASSERT_EQ(f.Scenes().Scene, SceneMain);
        ASSERT_NE(HostLevel().Tavio, nullptr);
        int paid = 0;
        for (const std::string& k : killed) paid += k == "TEnemyCloud" ? 700 : 100;
        EXPECT_EQ(f.Game.player.score, paid);
        EXPECT_EQ(killed.count("TEnemy1"), c.cls != nullptr ? 1u : 0u);
        EXPECT_EQ(killed.count("TEnemyCloud"), c.cloud ? 1u : 0u);
        if (c.cls != nullptr) {
            EXPECT_EQ(seen, std::set<std::string>{c.cls});
            EXPECT_EQ(f.Game.player.FStatus, fsFire);  // nothing reached the hero
            // No enemy is left standing.
            for (int i = 0; i < f.SpriteEngine->Count(); ++i) {
                if (auto* e = dynamic_cast<TEnemy*>(f.SpriteEngine->Items(i))) {
                    EXPECT_NE(e->FMode, emNormal) << e->ClassName();
                }
            }
        } else {
            EXPECT_TRUE(seen.empty());
            EXPECT_EQ(f.Game.player.FStatus, fsSmall);
        }
    }
}

// Scene 8: one swimming hero at x 100 whose top rides 15 pixels above the front wave's
// top under its middle, going up and down with it, drawn half out of the water.
TEST(WeaponsScenario, TheWaterSceneShowsTheHeroSwimmingOnTheWave) {
    CommandLine o;
    o.scene = SceneWater;
    HeadlessGame game(o);
    TMainForm& f = game.Form();
    std::set<int> heights;
    const TSwimmingTavio* hero = nullptr;
    game.Frames(1);  // the scene starts: the hero is made where the scene puts it
    for (int frame = 0; frame < 120; ++frame) {
        game.Frames(1);
        ASSERT_EQ(f.Scenes().Scene, SceneWater);
        int swimmers = 0;
        for (int i = 0; i < f.SpriteEngine->Count(); ++i)
            if (auto* s = dynamic_cast<const TSwimmingTavio*>(f.SpriteEngine->Items(i))) {
                hero = s;
                ++swimmers;
            }
        ASSERT_EQ(swimmers, 1);
        EXPECT_EQ(hero->X, 160 - 60);
        EXPECT_EQ(hero->Z(), 1);
        ASSERT_NE(hero->Wave, nullptr);
        EXPECT_EQ(hero->Y, hero->Wave->TopAt(100 + hero->Width / 2) - 15);
        // The front wave swings at most (128 - 0) div 5 pixels about y 120.
        EXPECT_GE(hero->Y, 120 - 25 - 15);
        EXPECT_LE(hero->Y, 120 + 25 - 15);
        heights.insert(static_cast<int>(hero->Y));
    }
    EXPECT_GT(heights.size(), 5u);  // it bobs
    // Its picture is on the screen above the water: its face shows in the 15 rows above
    // the wave's top.
    Surface& s = game.Screen();
    const uint16_t skin = s.ColorMatch(0xAED6FF);  // the palette's skin, #FFD6AE
    int face = 0;
    for (int y = static_cast<int>(hero->Y); y < static_cast<int>(hero->Y) + 15; ++y)
        for (int x = 100; x < 100 + hero->Width; ++x) face += s.Pixel(x, y) == skin;
    EXPECT_GT(face, 4);
}
