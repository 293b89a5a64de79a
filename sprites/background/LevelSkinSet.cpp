// Rolling the level's skins from the clock-seeded game generator.
#include "sprites/background/LevelSkinSet.h"

#include "data/LevelTraits.h"
#include "media/platform/Clock.h"
#include "media/util/Random.h"

void TLevelSkinSet::RollSkins(const std::string& levelName, int levelIndex, Clock& clock) {
    RollSkins(levelName, levelIndex, clock, Rng());
}

void TLevelSkinSet::RollSkins(const std::string& levelName, int levelIndex, Clock& clock, GameRandom& rng) {
    // The generator is reseeded from the clock's ticks before every single draw, not once per
    // roll.
    auto draw = [&](int n) {
        rng.Seed(clock.Ticks());
        return rng.Random(n);
    };
    // A level's fixed skins take no draw: the draws of the others stay in this order.
    const TLevelTraits& named = LevelTraitsNamed(levelName);
    // A fixed skin of 0 or more is used as is. Otherwise bricks draw draw(3) + 1 and question
    // blocks draw(4) + 1.
    Brick_Skin = static_cast<uint8_t>(named.BrickSkin >= 0 ? named.BrickSkin : draw(3) + 1);
    Quiz_Skin = static_cast<uint8_t>(named.QuizSkin >= 0 ? named.QuizSkin : draw(4) + 1);
    if (named.CoinSkin >= 0) {
        Coin_Skin = static_cast<uint8_t>(named.CoinSkin);
    } else {
        // A coin draw of 2 is folded into 0, so skin 0 gets two of the three outcomes.
        const int c = draw(3);
        Coin_Skin = static_cast<uint8_t>(c == 2 ? 0 : c);
    }

    // The fire-flower skin has no fixed override and always takes a draw.
    EnemyFlower_Skin = static_cast<uint8_t>(draw(2));

    // The sky rules come from the level's index, not its name.
    const TLevelTraits& place = LevelTraitsAt(levelIndex);
    if (place.RollsSky) {
        // GradFill1 is listed twice, so it holds two of the six slots. A rolled sky takes two
        // draws: style first, then skin.
        static const char* const kStyles[6] = {"Black", "Blue", "GradFill0", "GradFill1", "GradFill1", "RealSky"};
        SkyStyle = kStyles[draw(6)];
        Sky_Skin = static_cast<uint8_t>(draw(4));
    } else if (place.SkySkin >= 0) {
        Sky_Skin = static_cast<uint8_t>(place.SkySkin);
    }
}
