// The main menu's tree: every item with its name, caption, shortcut and initial state.
#pragma once

#include "media/MenuModel.h"

// Fills menu with the game's menu bar (the previous content is replaced).
void BuildMainMenu(MenuModel& menu);

// The scene-jump items of the Debug menu: item name -> scene number.
struct SceneJump {
    const char* name;
    const char* caption;
    int scene;
};
// The level-jump items: item name -> level index.
struct LevelJump {
    const char* name;
    const char* caption;
    int level;
};

const SceneJump* FindSceneJump(std::string_view itemName);
const LevelJump* FindLevelJump(std::string_view itemName);
