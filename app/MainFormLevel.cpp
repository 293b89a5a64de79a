// Scene 4, the level: its start and end, one play frame, the map objects coming to
// life, the camera, the level timer and the end of the level with its tally.
#include <cmath>

#include "app/LevelHost.h"
#include "app/MainForm.h"
#include "companion/Companion.h"
#include "data/GameState.h"
#include "data/GbkText.h"
#include "data/PowerStatus.h"
#include "media/Clock.h"
#include "media/Platform.h"
#include "media/Window.h"
#include "sprites/GameHost.h"
#include "sprites/Sprite_Factory_Method_Create.h"
#include "sprites/LevelGlobals.h"
#include "sprites/background/BackGround1.h"
#include "sprites/background/Sky.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/effects/Firework.h"

namespace {

// These items are enabled by StartSceneMain and disabled again by EndSceneMain, so they act only
// while a level runs. HeroCheat carries them out.
constexpr const char* kInLevelCheats[] = {"OptionGod", "MenuSuicide", "Menu_playerlife0", "Menu_playerlife99",
                                          "Menu_SetTavioStatus2"};

// The level that follows another by name; any other level leads back to "1-1".
std::string SuccessorName(const std::string& name) {
    // The first matching name wins. "ani01" sits between "1-1" and "1-2", "2-4" wraps back to
    // "1-1", and "B_1" and "B_2" return to "1-1" and "1-2".
    static const std::pair<const char*, const char*> kNext[] = {
        {"1-1", "ani01"}, {"ani01", "1-2"}, {"1-2", "1-3"}, {"1-3", "1-4"}, {"1-4", "2-1"}, {"2-1", "2-2"},
        {"2-2", "2-3"},   {"2-3", "2-4"},   {"2-4", "1-1"}, {"B_1", "1-1"}, {"B_2", "1-2"},
    };
    for (auto [from, to] : kNext)
        if (name == from) return to;
    return "1-1";
}

}  // namespace

// Null when no map library is loaded. Callers check for null before using the level.
TMap* TMainForm::CurrentLevel() const {
    if (!MapLib.MapLib) return nullptr;
    return MapLib.MapLib->Map(player.level);
}

// The hero exists for the cheats only in the level scene. Elsewhere this is null, and HeroCheat
// does nothing with the hero.
TTavioSprite* TMainForm::Hero() const { return Scene == SceneMain ? Tavio : nullptr; }

// Looks up the index of the level that follows the current one. For example, finishing "1-4" leads
// to "2-1". A successor missing from the library is reported and replaced by index 0. The index is
// also written to DebugText, which DrawDebugInfo shows.
int TMainForm::DefaultSuccessor() {
    const TMap* level = CurrentLevel();
    std::string next = SuccessorName(level ? level->LevelName : std::string());
    int index = MapLib.MapLib ? FindLevelIndex(*MapLib.MapLib, next) : -1;
    if (index < 0) {
        Report("找不到指定要进入的关卡 " + next);
        index = 0;
    }
    DebugText = std::to_string(index);
    return index;
}

// An empty name falls back to the default successor. A named level that cannot be found is
// reported and returns -1, which LevelEndCheck later rejects as out of range.
int TMainForm::LevelIndexByNameFlow(const std::string& name) {
    if (name.empty()) return DefaultSuccessor();
    int index = MapLib.MapLib ? FindLevelIndex(*MapLib.MapLib, name) : -1;
    if (index < 0) Report("找不到指定要进入的关卡 " + GbkToUtf8(name));
    DebugText = std::to_string(index);
    return index;
}

// Only records the target. LevelEndCheck moves to it once the hero's Leaving state is done.
void TMainForm::LevelExit(const std::string& targetLevel) { FNextLevel = LevelIndexByNameFlow(targetLevel); }

// ---------------------------------------------------------------------------------
// Start and end

void TMainForm::StartSceneMain() {
    // 1, 2.
    FireworkCount = 0;
    Menu.SetEnabled("MenuHighScore", false);
    Menu.SetEnabled("MenuTavioStory", false);
    for (const char* cheat : kInLevelCheats) Menu.SetEnabled(cheat, true);
    // The level may be null here. RollSkins then gets an empty name, and the null is reported
    // further down.
    TMap* level = CurrentLevel();
    // 3. This level's looks.
    LevelSkins.RollSkins(level ? level->LevelName : std::string(), player.level, platform.GetClock());
    // 4, 5.
    player.time = 6000;
    // player.time was just set to 6000 ticks, which DrawHUD shows as 300. A player with no lives
    // left gets NewGame before the level is built.
    if (player.life <= 0) NewGame();
    if (!level) {
        Report("找不到指定要进入的关卡 " + std::to_string(player.level));
        return;
    }
    // 6, 7. The first levels take their background and tiles from the rolled skins.
    if (player.level == 0) level->BackGround = LevelSkins.SkyStyle;
    if (player.level < 2) level->TileSkin = LevelSkins.Sky_Skin;
    // The skin is applied only after the tile skin above is chosen.
    if (MapLib.TileLib) MapLib.TileLib->ApplySkin(*level);
    // Keeps the library's current map in step with player.level.
    MapLib.MapLib->Current = player.level;
    // 8.
    if (!Audio->PlayMusic(GbkToUtf8(level->BackMusic), true))
        companion::ErrorLog("播放背景音乐失败可能是BackMusic[player.level]不正确");
    // 9. The hero first: every sprite created after it finds it.
    new TTavioSprite(SpriteEngine.get());
    // 10. The sky, shown only for the "RealSky" background.
    Sky = new TSky(SpriteEngine.get());
    // A 230 by 15 tiled sky, hidden until DrawBackGround finds the "RealSky" background.
    // ClearSprites forgets this pointer before clearing the engine.
    Sky->SetMapSize(230, 15);
    Sky->TileImage = Image(1, "Map_sky1");
    Sky->Tiled = true;
    Sky->Visible = false;
    // 11. The tile background of the level record.
    BackGround = new TBackGround1(SpriteEngine.get(), *level, Image(1, "TileSet"),
                                  MapLib.TileLib.get());
    // The background keeps a pointer to the form's FrameCounter, not a copy.
    BackGround->FrameCounter = &FrameCounter;
}

void TMainForm::EndSceneMain() {
    // 1. The level's objects come back next time.
    try {
        // Clearing Created lets BringMapObjectsToLife create this level's objects again on the
        // next entry. The bounds check skips a level index outside LevelSprites.
        if (player.level >= 0 && static_cast<size_t>(player.level) < LevelSprites.size())
            for (LevelSprite& e : LevelSprites[static_cast<size_t>(player.level)]) e.Created = false;
    } catch (...) {
        companion::ErrorLog("程序在释放精灵表时发生错误！");
    }
    // 2. Every sprite goes, the hero, sky and background included.
    try {
        ClearSprites();
    } catch (...) {
        // If clearing throws, the error is logged, full screen is left if it is on, and the window
        // is asked to close.
        companion::ErrorLog("程序检测到1个内部指针错误！SpriteEngine.Engine.Clear");
        if (Menu.Checked("OptionFullScreen")) OptionFullScreenClick();
        RequestClose();
    }
    // 3.
    Menu.SetEnabled("MenuHighScore", true);
    Menu.SetEnabled("MenuTavioStory", true);
    for (const char* cheat : kInLevelCheats) Menu.SetEnabled(cheat, false);
}

void TMainForm::ClearSprites() {
    // Sky and BackGround are forgotten before the engine clears its sprites, so no later frame
    // reaches them through these members.
    Sky = nullptr;
    BackGround = nullptr;
    SpriteEngine->Clear();
    SpriteEngine->Sweep();
}

// ---------------------------------------------------------------------------------
// One play frame

void TMainForm::SceneMainFrame() {
    Clock& clock = platform.GetClock();
    // With Option_CPU checked, the engine's Move and Draw are each timed with the clock's ticks.
    bool cpu = Menu.Checked("Option_CPU");
    // 1.
    if (Paused()) return;
    // 2, 3. Movement, then the sweep of the dead.
    if (cpu) CpuEngineMove.Start(clock.Ticks());
    try {
        // A throw from Move is reported and the frame goes on. The Sweep after it removes the
        // sprites that died.
        SpriteEngine->Move(16);
    } catch (...) {
        Report("程序在执行SpriteEngine.Move时发生错误，见详细解释");
    }
    if (cpu) CpuEngineMove.Stop(clock.Ticks());
    SpriteEngine->Sweep();
    // 4. Level flags.
    std::string name = CurrentLevel() ? CurrentLevel()->LevelName : std::string();
    // "ani01" takes input away and walks the hero right at speed 4.
    InputEnabled = name != "ani01";
    if (!InputEnabled && Tavio) {
        Tavio->Facing = TFacing::Right;
        Tavio->HSpeed = 4;
    }
    // In "3-1-4", Camera scrolls the map 1 px per frame and moves the hero back by the same 1 px.
    ScrollLock = name == "3-1-4";
    // 5.
    BringMapObjectsToLife();
    // 6.
    if (!Menu.Checked("Option_unlimitedTime") && player.time > 0) --player.time;
    // 7.
    Camera();
    // 8, 9.
    DrawBackGround();
    // Weather is drawn only when the level's sky colour is exactly pure blue.
    if (SkyIsBlue()) {
        if (Menu.Checked("OptionFog")) DrawFog();
        if (Menu.Checked("OptionSnow")) Snow();
        if (Menu.Checked("OptionRain")) Rain();
    }
    // 10.
    if (NextScene == 0) {
        if (cpu) CpuEngineDraw.Start(clock.Ticks());
        SpriteEngine->Draw();
        if (cpu) CpuEngineDraw.Stop(clock.Ticks());
        DrawHUD();
    }
    // 11.
    if (Menu.Checked("OptionFrame")) DrawBorder();
    // 12.
    LevelEndCheck();
}

void TMainForm::BringMapObjectsToLife() {
    // Does nothing with OptionNoSprite checked or without a background. Level indexes outside
    // LevelSprites are skipped.
    if (Menu.Checked("OptionNoSprite") || !BackGround) return;
    if (player.level < 0 || static_cast<size_t>(player.level) >= LevelSprites.size()) return;
    const int w = BackGround->TileWidth();
    try {
        for (LevelSprite& entry : LevelSprites[static_cast<size_t>(player.level)]) {
            if (entry.Created) continue;
            // The first screen at once; later columns as their left edge reaches x = 320.
            if (entry.Col <= 20 || BackGround->X == 320.0 - entry.Col * w) CreateMapObject(entry);
        }
    } catch (...) {
        Report("创建地图精灵失败,有可能是图片未找到");
    }
}

void TMainForm::CreateMapObject(LevelSprite& entry) {
    const int w = BackGround->TileWidth();
    const int h = BackGround->TileHeight();
    TSprite* sprite = nullptr;
    // Id 73 depends on the hero's status: a mushroom for a small hero, a flower for a big or fire
    // hero. Any other status is logged and nothing is made.
    if (entry.Id == 73) {
        switch (player.FStatus) {
            case fsSmall: sprite = CreateSpriteByName(SpriteEngine.get(), "TMushroom"); break;
            case fsBig:
            case fsFire: sprite = CreateSpriteByName(SpriteEngine.get(), "TFlower"); break;
            default: companion::ErrorLog("player.FStatus出错"); break;
        }
    } else {
        sprite = CreateSpriteById(SpriteEngine.get(), entry.Id);
    }
    // The entry is marked even when no sprite was made, so a failed id is not tried again every
    // frame.
    entry.Created = true;
    if (!sprite) return;
    // Columns past the first screen are created as they reach x 320, so that is where they are
    // placed.
    double x = entry.Col * w < 320 ? entry.Col * w : 320;
    double y = entry.Row * h + BackGround->Y;
    PlaceMapObject(*sprite, entry.Id, x, y);
}

void TMainForm::Camera() {
    if (!BackGround || !Tavio) return;
    const int w = BackGround->TileWidth(), h = BackGround->TileHeight();
    const TMap* level = CurrentLevel();
    const int widthTiles = BackGround->MapWidth, heightTiles = BackGround->MapHeight;
    BackGround->ScrollDX = 0;
    // Horizontal scrolling applies only to maps wider than 15 tiles. The test keeps going while
    // the right end of the map lies beyond the screen. With 200 tiles of 16 px, that holds while X
    // is above -2878.
    if (widthTiles > 15) {
        if (BackGround->X - 320 - 2 > -(widthTiles * w)) {
            if (ScrollLock) {
                BackGround->ScrollDX = 1;
                Tavio->X -= 1;
            } else if (Tavio->X > 150) {
                BackGround->ScrollDX = (level && level->LevelName == "2-2") ? 1 : 2;
                Tavio->HSpeed = 0;
                Tavio->X = 150;
            }
        }
        // Once the map has moved, a hero under x 20 is held at 20. The map scrolls back unless
        // OptionForward is checked.
        if (BackGround->X < -2 && Tavio->X < 20) {
            if (!Menu.Checked("OptionForward")) BackGround->ScrollDX = -1;
            Tavio->HSpeed = 0;
            Tavio->X = 20;
        }
    }
    BackGround->ScrollDY = 0;
    // Vertical scrolling applies only to maps taller than 20 tiles. A hero whose bottom passes 208
    // is held there while the map scrolls down 2 px. Near the top the map scrolls back 1 px
    // without holding the hero.
    if (heightTiles > 20) {
        if (BackGround->Y - 240 - 2 > -(heightTiles * h) && Tavio->Y + Tavio->Height > 208) {
            BackGround->ScrollDY = 2;
            Tavio->VSpeed = 0;
            Tavio->Y = 208 - Tavio->Height;
        } else if (BackGround->Y < -2 && Tavio->Y < 50) {
            BackGround->ScrollDY = -1;
        }
    }
    // The sky scrolls in step with the background.
    if (Sky) {
        Sky->ScrollDX = BackGround->ScrollDX;
        Sky->ScrollDY = BackGround->ScrollDY;
    }
}

// ---------------------------------------------------------------------------------
// The end of a level

void TMainForm::LevelEndCheck() {
    // Acts only after the hero has finished a Dying or Leaving state.
    if (!Tavio || (Tavio->State != THeroState::Dying && Tavio->State != THeroState::Leaving) || !Tavio->StateDone)
        return;
    const THeroState state = Tavio->State;
    // 1. The tally of the remaining time, after fireworks on a fast finish.
    if (state == THeroState::Leaving && player.time > 0 && player.level != 8 && player.level != 9 && FNextLevel != 8 &&
        FNextLevel != 9 && player.level != 11) {
        const int l = player.level;
        // With more than 2800 ticks left, levels 0, 2, 4, 6 and 7 first run FireworksStep while
        // FireworkCount goes from 0 to 51, and then start the tally.
        if (player.time > 2800 && FireworkCount <= 50 && (l == 0 || l == 2 || l == 4 || l == 6 || l == 7))
            FireworksStep();
        else
            TimeBonusStep();
        return;
    }
    // 2.
    if (!SceneTransition(2)) return;
    const TMap* level = CurrentLevel();
    // The finished name is read before player.level changes, so the checks below see the level
    // just left.
    const std::string finished = level ? level->LevelName : std::string();
    // 3, 4.
    if (state == THeroState::Dying) {
        --player.life;
        player.FStatus = fsSmall;
    } else {
        // An invalid target, such as the -1 from a name not found, is reported and leaves the
        // level unchanged.
        if (FNextLevel < 0 || FNextLevel > LevelCount() - 1) {
            Report("FNextLevel参数有误");
            return;
        }
        player.level = FNextLevel;
        player.score += 400;
    }
    // 5.
    NextScene = SceneGameOver;
    if (state == THeroState::Leaving && finished == "2-1") NextScene = SceneWater;
    if (state == THeroState::Leaving && finished == "2-4") NextScene = SceneEnd;
}

void TMainForm::TimeBonusStep() {
    if (player.time <= 0) return;
    // Takes at most 20 ticks, never going below 0, and each call adds 100 points.
    player.time = std::max(player.time - 20, 0);
    PlayWave("coin from brick");
    player.score += 100;
}

void TMainForm::FireworksStep() {
    ++FireworkCount;
    const std::pair<int, int> places[] = {{190, 70}, {160, 110}, {260, 100}};
    // FireworkCount 10, 20 and 30 launch one firework each, at places[0], places[1] and places[2].
    if (FireworkCount % 10 == 0 && FireworkCount <= 30) {
        auto [x, y] = places[FireworkCount / 10 - 1];
        auto* firework = new TFirework(SpriteEngine.get());
        firework->X = x;
        firework->Y = y;
    }
}

void TMainForm::PlaceMapObject(TSprite& sprite, int id, double x, double y) {
    // Per-class adjustments of the placing; the classes that need their own (platforms
    // that circle a centre, flowers in pipes, cannons) add theirs as they join the game.
    if (id == 6 || (id >= 80 && id <= 94)) {  // exits and jump points sit on the cell's middle
        x += 8;
        y -= 8;
    } else if (id == 65) {
        // Id 65 is centred horizontally on its cell and id 23 on both axes. Id 4 is raised 16 px.
        x -= sprite.Width / 2;
    } else if (id == 4) {
        y -= 16;
    } else if (id == 23) {
        x -= sprite.Width / 2;
        y -= sprite.Height / 2;
    } else if ((id >= 30 && id <= 33) || id == 8) {  // trees and the flag pole stand on the cell's bottom
        // A 48 px tall sprite in a cell at y 100 moves to y 68, so its bottom ends at 116.
        y = y - sprite.Height + 16;
    }
    sprite.X = x;
    sprite.Y = y;
}

// ---------------------------------------------------------------------------------
// The cheats of the Debug menu that act on the hero (enabled only in a level)

void TMainForm::HeroCheat(const std::string& item) {
    TTavioSprite* hero = Hero();
    if (item == "Menu_SetTavioStatus2") {
        // Does nothing for a hero who already has fire. A small hero is first made big, then given
        // fire.
        if (!hero || player.FStatus == fsFire) return;
        if (player.FStatus == fsSmall) hero->BecomeBig();
        hero->BecomeFire();
    } else if (item == "MenuSuicide") {
        if (hero) hero->SetState(THeroState::Dying);
    } else if (item == "OptionGod") {
        if (!hero) return;
        // Checking god mode gives the Star state with 1800 ticks of invincibility and fire with
        // fireballs. Unchecking it puts the hero into the Hurt state. Either way the hero's
        // pictures are reloaded for the new status.
        if (Menu.Checked("OptionGod")) {
            hero->SetState(THeroState::Star);
            hero->InvincibleTime = 1800;
            player.FStatus = fsFire;
            player.BulletType = "FireBall";
        } else {
            hero->SetState(THeroState::Hurt);
        }
        hero->LoadPictureSet();
    } else if (item == "OptionZogPortraitStyle_zog" || item == "OptionZogPortraitStyle_zog3") {
        // The picture set follows the marks; outside a level there is nothing to reload.
        try {
            // Any failure while reloading the pictures is ignored.
            if (hero) hero->LoadPictureSet();
        } catch (...) {
        }
    }
}
