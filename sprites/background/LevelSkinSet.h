// The looks chosen at each level start for bricks, question blocks, coins, fire flowers
// and the sky.
#pragma once

#include <cstdint>
#include <string>

class Clock;
class GameRandom;

class TLevelSkinSet {
public:
    // levelName: the level's name ("1-2"); levelIndex: player.level. Every draw reseeds
    // rng from clock first. rng defaults to the game's Rng().
    void RollSkins(const std::string& levelName, int levelIndex, Clock& clock);
    void RollSkins(const std::string& levelName, int levelIndex, Clock& clock, GameRandom& rng);

    uint8_t Brick_Skin = 0;
    uint8_t Quiz_Skin = 0;
    uint8_t Coin_Skin = 0;
    uint8_t EnemyFlower_Skin = 0;
    uint8_t Sky_Skin = 0;
    std::string SkyStyle;
};
