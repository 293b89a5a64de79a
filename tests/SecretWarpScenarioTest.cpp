// The secret of level 2-3, played headless from an input script: the level's own script as
// far as the super spring block (the hero lands on it in frame 1018 and is thrown up), then
// Left for 20 frames while he rises, past the ledge's left end, and Right over the ledge at
// the top of the sky, whose warp leads into the bonus room B_3. (The script itself bumps the
// ledge's underside and runs on to the flag pole.)
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/GameDir.h"
#include "support/RunGame.h"
#include "support/BuildPaths.h"

using nlohmann::json;

namespace {

// The 2-3 script's lines before frame `until`, then `tail`.
std::string ScriptUntil(long until, const std::string& tail) {
    std::ifstream level(std::string(ZOG_SOURCE_DIR) + "/assets/maps/scripts/2-3.txt");
    std::string s, line;
    while (std::getline(level, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (std::stol(line) >= until) break;
        s += line + "\n";
    }
    return s + tail;
}

json Play(const GameDir& dir, const std::string& script) {
    const std::string path = dir / "script.txt";
    std::ofstream(path, std::ios::binary) << script;
    EXPECT_EQ(RunGame(std::string(ZOG_EXE) + " --headless --level 6 --scene 4 --frames 2000 --input " + path +
                      " --state " + (dir / "state.json")),
              0);
    json state;
    std::ifstream(dir / "state.json") >> state;
    return state;
}

}  // namespace

TEST(SecretWarp, TheBounceStraightUpFromTheSuperSpringLeadsIntoTheBonusRoom) {
    GameDir dir("secret-warp");
    const json state = Play(dir, ScriptUntil(1019, "1019 Left\n1039 Right\n1219 none\n"));
    // The warp's card: level B_3 (index 10) next, no life lost.
    EXPECT_EQ(state["scene"], 5);
    EXPECT_EQ(state["player"]["level"], 10);
    EXPECT_EQ(state["player"]["life"], 3);
}
