// The main menu's rows and the handlers their clicks run.
#include "app/MainMenu.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/level/LevelSession.h"
#include "data/GameState.h"
#include "media/platform/Platform.h"
#include "media/platform/Window.h"

// The handlers reach into the form as its own menu code would.
struct TMenuHandlers {
    using F = TMainForm;
    using R = const TMenuRow;
    using I = MenuItem;
    // Each handler matches TMenuHandler and forwards to the form. The row supplies arg for jump,
    // frame and bullet items, and item is the clicked MenuItem, whose mark has already been
    // updated when the row has kToggle or kMenuAutoCheck.
    static void NewGame(F& f, R&, I&) { f.NewGame(); }
    static void Pause(F& f, R&, I&) { f.PauseClick(); }
    static void HighScore(F& f, R&, I&) {
        // High Score is ignored during play. Elsewhere it only sets NextScene, and the scene loop
        // performs the change.
        if (f.Scenes().Scene != SceneMain) f.Scenes().NextScene = SceneHighScore;
    }
    static void ResetHighScore(F& f, R&, I&) { f.Settings.HighScores.Reset(); }
    static void Exit(F& f, R&, I&) { f.RequestClose(); }
    // This is the handler of the only saved row, "plugin". The click has already set that mark, so
    // the file is written with the new value.
    static void SaveSettings(F& f, R&, I&) { ::SaveSettings(f.Settings, SettingsPath(), f.platform.GetDialogs()); }
    static void Sound(F& f, R&, I&) { f.Audio->OptionSoundClick(); }
    static void FullScreen(F& f, R&, I&) { f.OptionFullScreenClick(); }
    static void HideCursor(F& f, R&, I& item) {
        // The cursor is shown only when Hide Cursor is unchecked and the game is not in full
        // screen.
        f.platform.GetWindow().SetCursorVisible(!item.checked && !f.Options.FullScreen);
    }
    static void Fps30(F& f, R&, I&) { f.DXTimer.SetInterval(31); }
    static void Fps40(F& f, R&, I&) { f.DXTimer.SetInterval(20); }
    static void FpsUnlimited(F& f, R&, I&) {
        // An interval of 0 removes the frame limit. This choice also unchecks Show LOGO, which the
        // two other limits leave as it is.
        f.DXTimer.SetInterval(0);
        f.Options.ShowLogo.SetChecked(false);
    }
    // The row's arg is a scene number. The jump takes effect through NextScene at the next change,
    // not immediately.
    static void SceneJump(F& f, R& row, I&) { f.Scenes().NextScene = static_cast<SceneNo>(row.arg); }
    // Only the player's level number is set. No scene change is requested here.
    static void LevelJump(F& f, R& row, I&) { f.Game.player.level = row.arg; }
    static void LevelJumpByNumber(F& f, R&, I&) { f.LevelJumpByNumber(); }
    // The cheat rows act on the running level session. They start disabled in the table.
    static void GrowUpAndFire(F& f, R&, I&) { f.Level().GrowUpAndFire(); }
    static void Suicide(F& f, R&, I&) { f.Level().Suicide(); }
    static void God(F& f, R&, I&) { f.Level().GodModeChanged(); }
    static void Portrait(F& f, R&, I&) { f.Level().PortraitChanged(); }
    static void Life0(F& f, R&, I&) { f.Game.player.life = 0; }
    static void Life99(F& f, R&, I&) { f.Game.player.life = 99; }
    // FrameStyle chooses the border picture: 1 draws "frame_1" and 0 draws "frame_0".
    static void FrameStyle(F& f, R& row, I&) { f.Draw().FrameStyle = row.arg; }
    static void SaveBitmaps(F& f, R&, I&) { f.SavePreRenderedBitmaps(); }
    static void Bullet(F& f, R& row, I&) {
        // The bullet rows pass 0–3. Index 0, the "nil" row, stores the empty entry.
        static constexpr const char* kKinds[] = {"", "FireBall", "Laser", "Arrow"};
        f.Game.player.BulletType = kKinds[row.arg];
    }
    static void SavePack(F& f, R&, I&) { f.SavePack(); }
    static void ProgressStyle(F& f, R& row, I&) {
        // Without a progress demo, the style rows do nothing. Any arg other than 1–3 also does
        // nothing.
        if (!f.ProgressDemo) return;
        if (row.arg == 1) f.ProgressDemo->SetStyle1();
        if (row.arg == 2) f.ProgressDemo->SetStyle2();
        if (row.arg == 3) f.ProgressDemo->SetStyle3();
    }
    static void KeyboardHelp(F& f, R&, I&) { f.KeyboardHelpClick(); }
    static void Controls(F& f, R&, I&) { f.OpenControls(); }
    static void Story(F& f, R&, I&) {
        // The story, like the high-score table, cannot be opened during play.
        if (f.Scenes().Scene != SceneMain) f.Scenes().NextScene = SceneStory;
    }
    static void OnlineHelp(F& f, R&, I&) { f.OnlineHelp(); }
    static void About(F& f, R&, I&) { f.AboutClick(); }
};

namespace {

using H = TMenuHandlers;
using O = TGameOptions;
// Short names for the TMenuFlag bits keep the rows of the table on one line.
constexpr unsigned kChecked = kMenuChecked, kDisabled = kMenuDisabled, kAuto = kMenuAutoCheck,
                   kToggle = kMenuToggle;

// The rows are listed in tree order, and depth places each one inside the nearest earlier row of
// one less depth. Separators have name "" and caption "-". Radio numbers group the choices within
// one submenu: 1 is the frame limit, 2 the background, 3 the brick skin and 4 the portrait. Each
// Option<> names the TGameOptions field that will be bound to that item.
const TMenuRow kRows[] = {
    Item(1, "MenuGame", "Game"),
    Item(2, "GameStart", "New game").Handler(H::NewGame),
    Item(2, "GamePause", "Pause").Option<&O::Pause>().Handler(H::Pause),
    Item(2, "", "-"),
    Item(2, "MenuHighScore", "High Score").Option<&O::HighScoreItem>().Handler(H::HighScore),
    Item(2, "OptionResetHighScore", "ResetHighScore").Handler(H::ResetHighScore),
    Item(2, "", "-"),
    Item(2, "GameExit", "Exit").Handler(H::Exit),

    Item(1, "MenuOptions", "Options"),
    Item(2, "OptionFullScreen", "Full Screen").Shortcut(Key::F4).Option<&O::FullScreen>().Handler(H::FullScreen),
    Item(2, "", "-"),
    Item(2, "OptionSound", "Sound").Shortcut(Key::F5).Flags(kChecked | kAuto).Option<&O::Sound>().Handler(H::Sound),
    Item(2, "OptionControls", "Controls...").Shortcut(Key::F3).Handler(H::Controls),
    Item(2, "", "-"),
    Item(2, "MenuGraphicEffects", "Graphic Effects"),
    Item(3, "OptionBeautifulFont", "Beautiful Font").Flags(kChecked | kToggle).Option<&O::BeautifulFont>(),
    Item(3, "OptionSnow", "Snow").Flags(kToggle).Option<&O::Snow>(),
    Item(3, "OptionRain", "Rain").Flags(kToggle).Option<&O::Rain>(),
    Item(3, "WaterWave1", "Wave").Flags(kChecked | kDisabled),
    Item(3, "Option_PreRender", "Pre Render").Flags(kChecked | kToggle).Option<&O::PreRender>(),
    Item(3, "Option_fastsnow", "fast snow").Flags(kChecked | kToggle).Option<&O::FastSnow>(),
    Item(2, "MenuGraphicOthers", "Graphic Others"),
    Item(3, "OptionFullScreenHint", "在切换到全屏前警告").Flags(kChecked | kToggle).Option<&O::FullScreenHint>(),
    Item(3, "OptionShowLogo", "Show LOGO").Flags(kChecked | kAuto).Option<&O::ShowLogo>(),
    Item(3, "OptionHideCursor", "Hide Cursor").Flags(kToggle).Option<&O::HideCursor>().Handler(H::HideCursor),
    Item(2, "MenuOthers", "Others").Flags(kDisabled),
    Item(3, "N18", "Show Error Info").Flags(kChecked | kDisabled),
    Item(3, "OptionSaveIni", "退出时保存设置").Flags(kDisabled | kToggle),
    Item(2, "", "-"),
    Item(2, "MenuSpeedLimit", "Speed Limit"),
    Item(3, "OptionFPSLimit_30FPS", "30 FPS").Flags(kAuto).Radio(1).Handler(H::Fps30),
    Item(3, "OptionFPSLimit_40FPS", "40 FPS").Flags(kChecked | kAuto).Radio(1).Handler(H::Fps40),
    Item(3, "OptionFPSLimit_unlimited", "unlimited").Flags(kAuto).Radio(1).Handler(H::FpsUnlimited),
    Item(2, "OptionShowFPS", "Show FPS").Shortcut(Key::F6).Flags(kToggle).Option<&O::ShowFPS>(),

    Item(1, "MenuDebug", "Debug").Flags(kDisabled).Option<&O::DebugMenu>(),
    Item(2, "MenuDebugInfo", "Debug Info"),
    Item(3, "OptionShowDebug", "显示调试信息").Flags(kToggle).Option<&O::ShowDebug>(),
    Item(3, "OptionShowTavioCollision", "显示Tavio碰撞检测").Shortcut(Key::F7).Flags(kToggle).Option<&O::ShowTavioCollision>(),
    Item(3, "OptionShowBox", "显示外包框").Shortcut(Key::F8).Flags(kToggle).Option<&O::ShowBox>(),
    Item(3, "OptionShowSpriteCount", "显示精灵数：1关卡、2当前").Shortcut(Key::F9).Flags(kToggle).Option<&O::ShowSpriteCount>(),
    Item(3, "Option_ErrorLog", "Error Log").Flags(kChecked | kToggle),
    Item(2, "Option_CPU", "CPU占用").Flags(kToggle).Option<&O::Cpu>(),
    Item(2, "", "-"),
    Item(2, "MenuJumps", "场景切换"),
    Item(3, "MenuSceneJumps", "场景切换"),
    Item(4, "SceneJumpStory", "切换到背景故事场景").Handler(H::SceneJump).Arg(SceneStory),
    Item(4, "SceneJumpGameOver", "切换到GameOver场景").Handler(H::SceneJump).Arg(SceneGameOver),
    Item(4, "SceneJumpInput", "切换到输入场景").Handler(H::SceneJump).Arg(SceneInput),
    Item(4, "SceneJumpWater", "切换到水下关卡动画场景").Handler(H::SceneJump).Arg(SceneWater),
    Item(4, "SceneJumpLetter", "切换到留信场景").Handler(H::SceneJump).Arg(SceneLetter),
    Item(4, "SceneJumpEnd", "切换到终场场景").Handler(H::SceneJump).Arg(SceneEnd),
    Item(4, "SceneJumpQuiz", "切换到知识问答场景").Handler(H::SceneJump).Arg(SceneQuiz),
    Item(3, "MenuLevelJumps", "关卡切换"),
    Item(4, "LevelJump00", "00切换到1-1关").Handler(H::LevelJump).Arg(0),
    Item(4, "LevelJump11", "11切换到ani01(1-1过关动画)关").Handler(H::LevelJump).Arg(11),
    Item(4, "LevelJump02", "02切换到1-3关").Handler(H::LevelJump).Arg(2),
    Item(4, "LevelJump03", "03切换到1-4关").Handler(H::LevelJump).Arg(3),
    Item(4, "LevelJump04", "04切换到2-1关").Handler(H::LevelJump).Arg(4),
    Item(4, "LevelJump05", "05切换到2-2关").Handler(H::LevelJump).Arg(5),
    Item(4, "LevelJump07", "07切换到2-4关").Handler(H::LevelJump).Arg(7),
    Item(4, "LevelJump12", "12切换到3-1-1关").Handler(H::LevelJump).Arg(12),
    Item(4, "LevelJump13", "13切换到3-1-4关").Handler(H::LevelJump).Arg(13),
    Item(4, "LevelJump14", "14切换到3-3-2关").Handler(H::LevelJump).Arg(14),
    Item(4, "LevelJump15", "15切换到3-3-4关").Handler(H::LevelJump).Arg(15),
    Item(4, "LevelJump16", "16切换到w_1关").Handler(H::LevelJump).Arg(16),
    Item(4, "LevelJump17", "17切换到fly关").Handler(H::LevelJump).Arg(17),
    Item(4, "LevelJump18", "18Level18").Handler(H::LevelJump).Arg(18),
    Item(4, "LevelJumpByNumber", "切换到指定关卡#").Handler(H::LevelJumpByNumber),
    Item(2, "MenuCheat", "Cheat"),
    Item(3, "Option_unlimitedTime", "Time unlimited").Flags(kToggle).Option<&O::UnlimitedTime>(),
    Item(3, "MenuCheatInMain", "Enabled only in SceneMain"),
    Item(4, "Menu_SetTavioStatus2", "GrowUp and Fire").Shortcut(Key::F10).Flags(kDisabled).Option<&O::SetTavioStatus2>().Handler(H::GrowUpAndFire),
    Item(4, "Menu_playerlife0", "Life = 0").Flags(kDisabled).Option<&O::PlayerLife0>().Handler(H::Life0),
    Item(4, "Menu_playerlife99", "Life = 99").Flags(kDisabled).Option<&O::PlayerLife99>().Handler(H::Life99),
    Item(4, "MenuSuicide", "Suicide").Flags(kDisabled).Option<&O::Suicide>().Handler(H::Suicide),
    Item(4, "", "-"),
    Item(4, "OptionGod", "God mode").Flags(kDisabled | kToggle).Option<&O::God>().Handler(H::God),
    Item(3, "OptionNoSprite", "精灵不出现").Flags(kToggle).Option<&O::NoSprite>(),
    Item(2, "", "-"),
    Item(2, "MenuForceBackGround", "改变背景"),
    Item(3, "Option_ForceBackGround_1", "纯蓝（白天/地表）").Flags(kToggle).Radio(2).Option<&O::ForceBlue>(),
    Item(3, "Option_ForceBackGround_2", "纯黑色（夜晚/地下）").Flags(kToggle).Radio(2).Option<&O::ForceBlack>(),
    Item(3, "Option_ForceBackGround_3", "渐进色1（白天/地表）").Flags(kToggle).Radio(2).Option<&O::ForceGradient0>(),
    Item(3, "Option_ForceBackGround_4", "渐进色2（白天/地表）").Flags(kToggle).Radio(2).Option<&O::ForceGradient1>(),
    Item(3, "Option_ForceBackGround_5", "真实天空贴图（白天/地表）").Flags(kToggle).Radio(2).Option<&O::ForceRealSky>(),
    Item(2, "MenuBrickSkin", "改变砖块精灵风格"),
    Item(3, "Option_SpriteSkin_Brick_ZOG", "Traditional ZOG").Flags(kAuto).Radio(3).Option<&O::BrickSkinZog>(),
    Item(3, "Option_SpriteSkin_Brick_ZOG3", "ZOG 3").Flags(kAuto).Radio(3).Option<&O::BrickSkinZog3>(),
    Item(2, "MenuPortraitStyle", "改变Tavio图像"),
    Item(3, "OptionZogPortraitStyle_zog", "传统ZOG风格").Flags(kChecked | kToggle).Radio(4).Option<&O::PortraitZog>().Handler(H::Portrait),
    Item(3, "OptionZogPortraitStyle_zog3", "ZOG3风格").Flags(kToggle).Radio(4).Option<&O::PortraitZog3>().Handler(H::Portrait),
    Item(2, "MenuFrameID", "Set FrameID"),
    Item(3, "N01", "0").Handler(H::FrameStyle).Arg(0),
    Item(3, "N13", "1").Handler(H::FrameStyle).Arg(1),
    Item(2, "N30", "输出预渲染背景").Handler(H::SaveBitmaps),
    Item(2, "Menu_DrawWater", "半透明水波效果").Flags(kToggle).Option<&O::DrawWater>(),
    Item(2, "MenuDrawProgressbar", "DrawProgressbar"),
    Item(3, "OptionDrawProgressbarDemo", "DrawProgressbar").Flags(kToggle).Option<&O::ProgressbarDemo>(),
    Item(3, "ProgressbarSetStyle1", "SetStyle1").Handler(H::ProgressStyle).Arg(1),
    Item(3, "ProgressbarSetStyle2", "SetStyle2").Handler(H::ProgressStyle).Arg(2),
    Item(3, "ProgressbarSetStyle3", "SetStyle3").Handler(H::ProgressStyle).Arg(3),
    Item(2, "N19", "显示对话框").Flags(kToggle).Option<&O::GreetingBox>(),
    Item(2, "", "-"),
    Item(2, "MenuOther", "其它"),
    Item(3, "MenuBulletType", "子弹类型"),
    Item(4, "BulletFireBall", "FireBall").Handler(H::Bullet).Arg(1),
    Item(4, "BulletLaser", "Laser").Handler(H::Bullet).Arg(2),
    Item(4, "BulletArrow", "arrow").Handler(H::Bullet).Arg(3),
    Item(4, "BulletNil", "nil").Handler(H::Bullet).Arg(0),
    Item(3, "OptionFog", "雾化特效(高速CPU)").Flags(kToggle).Option<&O::Fog>(),
    Item(3, "OptionFrame", "主场景木纹边框").Flags(kToggle).Option<&O::Frame>(),
    Item(3, "", "-"),
    Item(3, "OptionMoreLevel", "使用外挂关卡").Flags(kToggle).Option<&O::MoreLevel>().Saved("plugin").Handler(H::SaveSettings),
    Item(3, "MenuVer", "ver").Flags(kDisabled),
    Item(3, "OptionForward", "禁止画面后退").Flags(kChecked | kToggle).Option<&O::Forward>(),
    Item(3, "", "-"),
    Item(3, "SaveResPack1", "生成资源包").Handler(H::SavePack),
    Item(2, "Option_ShowPort", "显示入口点").Flags(kToggle),

    Item(1, "MenuHelp", "Help"),
    Item(2, "MenuKeyboard", "Keyboard").Handler(H::KeyboardHelp),
    Item(2, "MenuTavioStory", "Tavio' Story").Option<&O::StoryItem>().Handler(H::Story),
    Item(2, "", "-"),
    Item(2, "HelpOnline1", "VO Dodazi Online").Handler(H::OnlineHelp),
    Item(2, "", "-"),
    Item(2, "MenuAbout", "About...").Shortcut(Key::F1).Handler(H::About),
};

// Every field of TGameOptions is a TOption; the count tells whether each one is bound.
constexpr size_t kOptionCount = sizeof(TGameOptions) / sizeof(TOption);
// Because the size must divide exactly, kOptionCount is a whole number. It counts the fields only
// if TGameOptions holds nothing but TOption members.
static_assert(sizeof(TGameOptions) % sizeof(TOption) == 0);

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const TMenuRow> MainMenuRows() { return kRows; }

const TMenuRow* FindMenuRow(std::string_view name) {
    // Separators all share the empty name, so an empty name is answered with null rather than the
    // first separator. Any other name returns the first row that matches.
    if (name.empty()) return nullptr;
    for (const TMenuRow& row : kRows)
        if (name == row.name) return &row;
    return nullptr;
}

void BuildMainMenu(MenuModel& m, TGameOptions* options) {
    m.Root().items.clear();
    // open holds the chain of parents from the root down to the last row added.
    std::vector<MenuItem*> open{&m.Root()};  // open[d - 1]: the parent of a row of depth d
    std::vector<const TOption*> bound;
    for (const TMenuRow& row : kRows) {
        // A row may go at most one level deeper than the previous row. For example, after a
        // depth-2 row, open holds 3 entries, so depth 3 is accepted and depth 4 throws.
        if (row.depth < 1 || static_cast<size_t>(row.depth) > open.size())
            throw std::logic_error(std::string("menu row out of its tree: ") + row.name);
        // Truncating open pops back to the row's parent. For example, a depth-2 row after a
        // depth-4 row shrinks open to 2 entries, whose last entry is the depth-1 menu.
        open.resize(static_cast<size_t>(row.depth));
        MenuItem& item = m.Add(*open.back(), row.name, row.caption);
        item.shortcut = row.shortcut;
        item.checked = (row.flags & kMenuChecked) != 0;
        item.enabled = (row.flags & kMenuDisabled) == 0;
        item.autoCheck = (row.flags & kMenuAutoCheck) != 0;
        item.radioGroup = row.radioGroup;
        // Pushing the new item lets the next row nest inside it.
        open.push_back(&item);
        // Without options, the menu is built with its initial marks only, and no handle is bound.
        if (options && row.option) {
            TOption& handle = row.option(*options);
            // A field named by two rows is rejected here rather than having its binding silently
            // replaced.
            if (handle.Bound()) throw std::logic_error(std::string("menu option bound twice: ") + row.name);
            handle.Bind(&item);
            bound.push_back(&handle);
        }
    }
    // Comparing against kOptionCount catches a field that no row names, since the earlier check
    // has already rejected duplicates.
    if (options && bound.size() != kOptionCount)
        throw std::logic_error("a menu option is bound to no item (" + std::to_string(bound.size()) + " of " + std::to_string(kOptionCount) + " bound)");
}

void DeclareSavedOptions(TSettings& settings) {
    // Only rows with a saved key are declared, and their default is the row's kMenuChecked bit. In
    // this table that is only "plugin", which defaults to false.
    for (const TMenuRow& row : kRows)
        if (row.savedKey) settings.Declare(row.savedKey, (row.flags & kMenuChecked) != 0);
}
