// Scene numbers of the scene machine; below app/ so that sprites can name the scene they check.
#pragma once

#include <cstdint>

enum SceneNo : uint8_t {
    SceneNone = 0,
    SceneTitle = 1,
    SceneStory = 2,
    SceneHelp = 3,
    SceneMain = 4,
    SceneGameOver = 5,
    SceneHighScore = 6,
    SceneInput = 7,
    SceneWater = 8,
    SceneLetter = 9,
    SceneQuiz = 10,
    SceneEnd = 11,
};
