// The main menu's tree as data.
#include "app/MainMenu.h"


namespace {

constexpr SceneJump kSceneJumps[] = {
    {"SceneJumpStory", "切换到背景故事场景", 2},
    {"SceneJumpGameOver", "切换到GameOver场景", 5},
    {"SceneJumpInput", "切换到输入场景", 7},
    {"SceneJumpWater", "切换到水下关卡动画场景", 8},
    {"SceneJumpLetter", "切换到留信场景", 9},
    {"SceneJumpEnd", "切换到终场场景", 11},
    {"SceneJumpQuiz", "切换到知识问答场景", 10},
};

constexpr LevelJump kLevelJumps[] = {
    {"LevelJump00", "00切换到1-1关", 0},
    {"LevelJump11", "11切换到ani01(1-1过关动画)关", 11},
    {"LevelJump02", "02切换到1-3关", 2},
    {"LevelJump03", "03切换到1-4关", 3},
    {"LevelJump04", "04切换到2-1关", 4},
    {"LevelJump05", "05切换到2-2关", 5},
    {"LevelJump07", "07切换到2-4关", 7},
    {"LevelJump12", "12切换到3-1-1关", 12},
    {"LevelJump13", "13切换到3-1-4关", 13},
    {"LevelJump14", "14切换到3-3-2关", 14},
    {"LevelJump15", "15切换到3-3-4关", 15},
    {"LevelJump16", "16切换到w_1关", 16},
    {"LevelJump17", "17切换到fly关", 17},
    {"LevelJump18", "18Level18", 18},
};

MenuItem& Checked(MenuItem& i) {
    i.checked = true;
    return i;
}
MenuItem& Disabled(MenuItem& i) {
    i.enabled = false;
    return i;
}
MenuItem& Auto(MenuItem& i) {
    i.autoCheck = true;
    return i;
}
MenuItem& Radio(MenuItem& i, int group) {
    i.radioGroup = group;
    return i;
}
MenuItem& Short(MenuItem& i, Key k) {
    i.shortcut = k;
    return i;
}

}  // namespace

const SceneJump* FindSceneJump(std::string_view itemName) {
    for (const auto& j : kSceneJumps)
        if (itemName == j.name) return &j;
    return nullptr;
}

const LevelJump* FindLevelJump(std::string_view itemName) {
    for (const auto& j : kLevelJumps)
        if (itemName == j.name) return &j;
    return nullptr;
}

void BuildMainMenu(MenuModel& m) {
    m.Root().items.clear();
    MenuItem& root = m.Root();
    auto add = [&](MenuItem& parent, const char* name, const char* caption) -> MenuItem& {
        return m.Add(parent, name, caption);
    };

    MenuItem& game = add(root, "MenuGame", "Game");
    add(game, "GameStart", "New game");
    add(game, "GamePause", "Pause");
    m.Separator(game);
    add(game, "MenuHighScore", "High Score");
    add(game, "OptionResetHighScore", "ResetHighScore");
    m.Separator(game);
    add(game, "GameExit", "Exit");

    MenuItem& options = add(root, "MenuOptions", "Options");
    Short(add(options, "OptionFullScreen", "Full Screen"), Key::F4);
    m.Separator(options);
    Checked(Auto(Short(add(options, "OptionSound", "Sound"), Key::F5)));
    m.Separator(options);
    MenuItem& effects = add(options, "MenuGraphicEffects", "Graphic Effects");
    Checked(add(effects, "OptionBeautifulFont", "Beautiful Font"));
    add(effects, "OptionSnow", "Snow");
    add(effects, "OptionRain", "Rain");
    Disabled(Checked(add(effects, "WaterWave1", "Wave")));
    Checked(add(effects, "Option_PreRender", "Pre Render"));
    Checked(add(effects, "Option_fastsnow", "fast snow"));
    MenuItem& others = add(options, "MenuGraphicOthers", "Graphic Others");
    Checked(add(others, "OptionFullScreenHint", "在切换到全屏前警告"));
    Checked(Auto(add(others, "OptionShowLogo", "Show LOGO")));
    add(others, "OptionHideCursor", "Hide Cursor");
    MenuItem& more = Disabled(add(options, "MenuOthers", "Others"));
    Disabled(Checked(add(more, "N18", "Show Error Info")));
    Disabled(add(more, "OptionSaveIni", "退出时保存设置"));
    m.Separator(options);
    MenuItem& speed = add(options, "MenuSpeedLimit", "Speed Limit");
    Auto(Radio(add(speed, "OptionFPSLimit_30FPS", "30 FPS"), 1));
    Checked(Auto(Radio(add(speed, "OptionFPSLimit_40FPS", "40 FPS"), 1)));
    Auto(Radio(add(speed, "OptionFPSLimit_unlimited", "unlimited"), 1));
    Short(add(options, "OptionShowFPS", "Show FPS"), Key::F6);

    MenuItem& debug = Disabled(add(root, "MenuDebug", "Debug"));
    MenuItem& info = add(debug, "MenuDebugInfo", "Debug Info");
    add(info, "OptionShowDebug", "显示调试信息");
    Short(add(info, "OptionShowTavioCollision", "显示Tavio碰撞检测"), Key::F7);
    Short(add(info, "OptionShowBox", "显示外包框"), Key::F8);
    Short(add(info, "OptionShowSpriteCount", "显示精灵数：1关卡、2当前"), Key::F9);
    Checked(add(info, "Option_ErrorLog", "Error Log"));
    add(debug, "Option_CPU", "CPU占用");
    m.Separator(debug);
    MenuItem& jumps = add(debug, "MenuJumps", "场景切换");
    MenuItem& sceneJumps = add(jumps, "MenuSceneJumps", "场景切换");
    for (const auto& j : kSceneJumps) add(sceneJumps, j.name, j.caption);
    MenuItem& levelJumps = add(jumps, "MenuLevelJumps", "关卡切换");
    for (const auto& j : kLevelJumps) add(levelJumps, j.name, j.caption);
    add(levelJumps, "LevelJumpByNumber", "切换到指定关卡#");
    MenuItem& cheat = add(debug, "MenuCheat", "Cheat");
    add(cheat, "Option_unlimitedTime", "Time unlimited");
    MenuItem& inMain = add(cheat, "MenuCheatInMain", "Enabled only in SceneMain");
    Disabled(Short(add(inMain, "Menu_SetTavioStatus2", "GrowUp and Fire"), Key::F10));
    Disabled(add(inMain, "Menu_playerlife0", "Life = 0"));
    Disabled(add(inMain, "Menu_playerlife99", "Life = 99"));
    Disabled(add(inMain, "MenuSuicide", "Suicide"));
    m.Separator(inMain);
    Disabled(add(inMain, "OptionGod", "God mode"));
    add(cheat, "OptionNoSprite", "精灵不出现");
    m.Separator(debug);
    MenuItem& background = add(debug, "MenuForceBackGround", "改变背景");
    Radio(add(background, "Option_ForceBackGround_1", "纯蓝（白天/地表）"), 2);
    Radio(add(background, "Option_ForceBackGround_2", "纯黑色（夜晚/地下）"), 2);
    Radio(add(background, "Option_ForceBackGround_3", "渐进色1（白天/地表）"), 2);
    Radio(add(background, "Option_ForceBackGround_4", "渐进色2（白天/地表）"), 2);
    Radio(add(background, "Option_ForceBackGround_5", "真实天空贴图（白天/地表）"), 2);
    MenuItem& bricks = add(debug, "MenuBrickSkin", "改变砖块精灵风格");
    Auto(Radio(add(bricks, "Option_SpriteSkin_Brick_ZOG", "Traditional ZOG"), 3));
    Auto(Radio(add(bricks, "Option_SpriteSkin_Brick_ZOG3", "ZOG 3"), 3));
    MenuItem& portrait = add(debug, "MenuPortraitStyle", "改变Tavio图像");
    Checked(Radio(add(portrait, "OptionZogPortraitStyle_zog", "传统ZOG风格"), 4));
    Radio(add(portrait, "OptionZogPortraitStyle_zog3", "ZOG3风格"), 4);
    MenuItem& frameId = add(debug, "MenuFrameID", "Set FrameID");
    add(frameId, "N01", "0");
    add(frameId, "N13", "1");
    add(debug, "N30", "输出预渲染背景");
    add(debug, "Menu_DrawWater", "半透明水波效果");
    MenuItem& progress = add(debug, "MenuDrawProgressbar", "DrawProgressbar");
    add(progress, "OptionDrawProgressbarDemo", "DrawProgressbar");
    add(progress, "ProgressbarSetStyle1", "SetStyle1");
    add(progress, "ProgressbarSetStyle2", "SetStyle2");
    add(progress, "ProgressbarSetStyle3", "SetStyle3");
    add(debug, "N19", "显示对话框");
    m.Separator(debug);
    MenuItem& misc = add(debug, "MenuOther", "其它");
    MenuItem& bullets = add(misc, "MenuBulletType", "子弹类型");
    add(bullets, "BulletFireBall", "FireBall");
    add(bullets, "BulletLaser", "Laser");
    add(bullets, "BulletArrow", "arrow");
    add(bullets, "BulletNil", "nil");
    add(misc, "OptionFog", "雾化特效(高速CPU)");
    add(misc, "OptionFrame", "主场景木纹边框");
    m.Separator(misc);
    add(misc, "OptionMoreLevel", "使用外挂关卡");
    Disabled(add(misc, "MenuVer", "ver"));
    Checked(add(misc, "OptionForward", "禁止画面后退"));
    m.Separator(misc);
    add(misc, "SaveResPack1", "生成资源包");
    add(debug, "Option_ShowPort", "显示入口点");

    MenuItem& help = add(root, "MenuHelp", "Help");
    add(help, "MenuKeyboard", "Keyboard");
    add(help, "MenuTavioStory", "Tavio' Story");
    m.Separator(help);
    add(help, "HelpOnline1", "VO Dodazi Online");
    m.Separator(help);
    Short(add(help, "MenuAbout", "About..."), Key::F1);
}
