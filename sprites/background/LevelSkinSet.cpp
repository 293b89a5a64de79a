// Rolling the level's skins from the clock-seeded game generator.
#include "sprites/background/LevelSkinSet.h"

#include "media/platform/Clock.h"
#include "media/util/Random.h"

void TLevelSkinSet::RollSkins(const std::string& levelName, int levelIndex, Clock& clock) {
    RollSkins(levelName, levelIndex, clock, Rng());
}

void TLevelSkinSet::RollSkins(const std::string& levelName, int levelIndex, Clock& clock, GameRandom& rng) {
    auto draw = [&](int n) {
        rng.Seed(clock.Ticks());
        return rng.Random(n);
    };
    if (levelName == "3-1-4")
        Brick_Skin = 2;
    else if (levelName == "1-2")
        Brick_Skin = 0;
    else
        Brick_Skin = static_cast<uint8_t>(draw(3) + 1);

    if (levelName == "3-1-4")
        Quiz_Skin = 2;
    else if (levelName == "1-2")
        Quiz_Skin = 0;
    else
        Quiz_Skin = static_cast<uint8_t>(draw(4) + 1);

    if (levelName == "1-2") {
        Coin_Skin = 0;
    } else {
        const int c = draw(3);
        Coin_Skin = static_cast<uint8_t>(c == 2 ? 0 : c);
    }

    EnemyFlower_Skin = static_cast<uint8_t>(draw(2));

    if (levelIndex == 0) {
        static const char* const kStyles[6] = {"Black", "Blue", "GradFill0", "GradFill1", "GradFill1", "RealSky"};
        SkyStyle = kStyles[draw(6)];
        Sky_Skin = static_cast<uint8_t>(draw(4));
    } else if (levelIndex == 1) {
        Sky_Skin = 4;
    }
}
