// The sprites read downward: every include of a sprites/ header names one of the same layer
// or a lower one. Layers, bottom up: the host interface (GameHost, LevelState at the top of
// sprites/), engine/, background/, hero/, objects/ (its families are peers), and the
// factory that knows every object kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

// The layer of a path relative to the source root ("sprites/hero/TavioSprite.h"); -1 for a
// path the layers do not know (a new folder must be placed here first).
int LayerOf(const std::string& path) {
    if (path.rfind("sprites/Sprite_Factory_Method_Create.", 0) == 0) return 5;
    static const std::pair<const char*, int> kFolders[] = {
        {"sprites/engine/", 1}, {"sprites/background/", 2}, {"sprites/hero/", 3}, {"sprites/objects/", 4}};
    for (auto [folder, layer] : kFolders)
        if (path.rfind(folder, 0) == 0) return layer;
    if (path.rfind("sprites/", 0) == 0 && path.find('/', 8) == std::string::npos) return 0;
    return -1;
}

TEST(SpriteLayers, NoIncludeClimbsBackUp) {
    const fs::path root = ZOG_SOURCE_DIR;
    const std::regex include(R"re(^\s*#\s*include\s*"(sprites/[^"]+)")re");
    std::vector<std::string> climbs;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "sprites")) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string from = fs::relative(entry.path(), root).generic_string();
        const int fromLayer = LayerOf(from);
        EXPECT_GE(fromLayer, 0) << from << " lies in no layer";
        ++files;
        std::ifstream in(entry.path());
        std::smatch m;
        for (std::string line; std::getline(in, line);) {
            if (!std::regex_search(line, m, include)) continue;
            const std::string to = m[1];
            const int toLayer = LayerOf(to);
            EXPECT_GE(toLayer, 0) << to << " (included by " << from << ") lies in no layer";
            if (toLayer > fromLayer) climbs.push_back(from + " -> " + to);
        }
    }
    EXPECT_GT(files, 100);  // the tree was found
    std::string list;
    for (const std::string& c : climbs) list += "\n  " + c;
    EXPECT_TRUE(climbs.empty()) << "includes that climb back up:" << list;
}

}  // namespace
