// The shared instance of the game's random generator.
#include "media/util/Random.h"

GameRandom& Rng() {
    static GameRandom rng(1);
    return rng;
}
