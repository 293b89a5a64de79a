// Scene numbers of the scene machine; below app/ so that sprites can name the scene they check.
#pragma once

#include <cstdint>
#include <string>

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
    SceneEnd = 11,  // the ending, the last scene
};

// Scenes are numbered 1..kSceneCount; 0 is no scene.
inline constexpr int kSceneCount = SceneEnd;

// The numbers a player or a script may name, as messages quote them: "1..11".
inline std::string SceneRangeText() { return "1.." + std::to_string(kSceneCount); }
