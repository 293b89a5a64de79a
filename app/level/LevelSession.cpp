// The level session: start and end of a level, one play frame, the map objects coming
// to life, the camera, the level timer, the end of the level with its tally, the hero's
// cheats, and the host the level's sprites ask.
#include "app/level/LevelSession.h"

#include <algorithm>
#include <cmath>

#include "app/MainForm.h"
#include "companion/Companion.h"
#include "data/GameState.h"
#include "data/GbkText.h"
#include "data/LevelTraits.h"
#include "media/platform/Clock.h"
#include "media/platform/Dialogs.h"
#include "media/platform/Platform.h"
#include "media/platform/Window.h"
#include "sprites/background/BackGround1.h"
#include "sprites/objects/effects/Firework.h"
#include "sprites/background/Sky.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/Sprite_Factory_Method_Create.h"
#include "sprites/hero/TavioSprite.h"

TLevelSession::TLevelSession(TMainForm& form) : player(form.Game.player), form_(form) {}

TLevelSession::~TLevelSession() = default;

TMap* TLevelSession::CurrentLevel() const {
    if (!form_.MapLib.MapLib) return nullptr;
    return form_.MapLib.MapLib->Map(levelIndex_);
}

TTavioSprite* TLevelSession::Hero() const { return form_.Scenes().Scene == SceneMain ? State.Tavio : nullptr; }

int TLevelSession::DefaultSuccessor() {
    const TMap* level = CurrentLevel();
    const std::string next = LevelTraitsNamed(level ? level->LevelName : std::string()).Successor;
    int index = form_.MapLib.MapLib ? FindLevelIndex(*form_.MapLib.MapLib, next) : -1;
    if (index < 0) {
        form_.Report("找不到指定要进入的关卡 " + next);
        index = 0;
    }
    form_.DebugText = std::to_string(index);
    return index;
}

int TLevelSession::LevelIndexByNameFlow(const std::string& name) {
    if (name.empty()) return DefaultSuccessor();
    int index = form_.MapLib.MapLib ? FindLevelIndex(*form_.MapLib.MapLib, name) : -1;
    if (index < 0) form_.Report("找不到指定要进入的关卡 " + GbkToUtf8(name));
    form_.DebugText = std::to_string(index);
    return index;
}

void TLevelSession::LevelExit(const std::string& targetLevel) { FNextLevel = LevelIndexByNameFlow(targetLevel); }

// ---------------------------------------------------------------------------------
// Start and end

void TLevelSession::Start() {
    try {
        StartLevel();
    } catch (...) {
        companion::ErrorLog("StartSceneMain failed");
    }
}

void TLevelSession::StartLevel() {
    // The level built here is the one played until the scene ends: a Debug-menu jump
    // during play changes player.level only, and takes effect at the next start.
    levelIndex_ = player.level;
    // No fireworks yet; the menu items of a running level.
    FireworkCount = 0;
    SetInLevelItems(true);
    TMap* level = CurrentLevel();
    // This level's looks.
    LevelSkins.RollSkins(level ? level->LevelName : std::string(), player.level, form_.platform.GetClock());
    // A full timer; a game with no life left starts over.
    player.time = 6000;
    if (player.life <= 0) form_.NewGame();
    // The first level of a fresh game tells a newcomer the keys for a few seconds.
    keyHintFrames_ = player.level == 0 && player.life == 3 && player.score == 0 ? kKeyHintFrames : 0;
    if (!level) {
        form_.Report("找不到指定要进入的关卡 " + std::to_string(player.level));
        return;
    }
    // The first levels take their background and tiles from the rolled skins.
    const TLevelTraits& place = LevelTraitsAt(player.level);
    if (place.RollsSky) level->BackGround = LevelSkins.SkyStyle;
    if (place.RollsSky || place.SkySkin >= 0) level->TileSkin = LevelSkins.Sky_Skin;
    if (form_.MapLib.TileLib) form_.MapLib.TileLib->ApplySkin(*level);
    form_.MapLib.MapLib->Current = player.level;
    // The level's music.
    if (!form_.Audio->PlayMusic(GbkToUtf8(level->BackMusic), true))
        form_.Report("播放背景音乐失败可能是BackMusic[player.level]不正确");
    // The hero first: every sprite created after it finds it.
    new TTavioSprite(form_.SpriteEngine.get());
    // The sky, shown only for the "RealSky" background.
    Sky = new TSky(form_.SpriteEngine.get());
    Sky->SetMapSize(230, 15);
    Sky->TileImage = form_.Draw().Image(ImageListNo::General, "Map_sky1");
    Sky->Tiled = true;
    Sky->Visible = false;
    // The tile background of the level record.
    BackGround = new TBackGround1(form_.SpriteEngine.get(), *level, form_.Draw().Image(ImageListNo::General, "TileSet"),
                                  form_.MapLib.TileLib.get());
    BackGround->FrameCounter = &form_.Game.FrameCounter;
}

void TLevelSession::End() {
    // The level's objects come back next time.
    try {
        // The level that was played, whatever the Debug menu chose for the next start.
        if (levelIndex_ >= 0 && static_cast<size_t>(levelIndex_) < form_.LevelSprites.size())
            for (LevelSprite& e : form_.LevelSprites[static_cast<size_t>(levelIndex_)]) e.Created = false;
    } catch (...) {
        form_.Report("程序在释放精灵表时发生错误！");
    }
    // Every sprite goes, the hero, sky and background included.
    try {
        ClearSprites();
    } catch (...) {
        companion::ErrorLog("程序检测到1个内部指针错误！SpriteEngine.Engine.Clear");
        if (form_.Options.FullScreen) form_.OptionFullScreenClick();
        form_.RequestClose();
    }
    // The items a running level disables come back.
    SetInLevelItems(false);
}

void TLevelSession::ClearSprites() {
    Sky = nullptr;
    BackGround = nullptr;
    form_.SpriteEngine->Clear();
    form_.SpriteEngine->Sweep();
}

// ---------------------------------------------------------------------------------
// One play frame

void TLevelSession::Frame() {
    Clock& clock = form_.platform.GetClock();
    bool cpu = form_.Options.Cpu.Checked();
    // A paused level stands still and keeps its last picture.
    if (form_.Paused()) return;
    // The player's controls of this frame to the hero; movement, then the sweep of the dead.
    if (State.Tavio) State.Tavio->TakeControls(form_.Input.States());
    if (cpu) form_.CpuEngineMove.Start(clock.Ticks());
    try {
        form_.SpriteEngine->Move(16);
    } catch (...) {
        form_.Report("程序在执行SpriteEngine.Move时发生错误，见详细解释");
    }
    if (cpu) form_.CpuEngineMove.Stop(clock.Ticks());
    form_.SpriteEngine->Sweep();
    // The levels that play themselves or scroll by themselves.
    const TLevelTraits& traits = LevelTraitsNamed(CurrentLevel() ? CurrentLevel()->LevelName : std::string());
    inputEnabled_ = !traits.SelfPlaying;
    if (!inputEnabled_ && State.Tavio) {
        State.Tavio->Facing = TFacing::Right;
        State.Tavio->HSpeed = 4;
    }
    ScrollLock = traits.ScrollLock;
    // Map objects whose columns came into view.
    BringMapObjectsToLife();
    // The level timer.
    if (!form_.Options.UnlimitedTime && player.time > 0) --player.time;
    // The scroll of the next frame.
    Camera();
    // The background, then the weather over blue skies.
    DrawBackGround();
    if (SkyIsBlue()) {
        if (form_.Options.Fog) DrawFog();
        if (form_.Options.Snow) Snow();
        if (form_.Options.Rain) Rain();
    }
    // The sprites and the HUD, unless the scene is about to change.
    if (form_.Scenes().NextScene == SceneNone) {
        if (cpu) form_.CpuEngineDraw.Start(clock.Ticks());
        form_.SpriteEngine->Draw();
        if (cpu) form_.CpuEngineDraw.Stop(clock.Ticks());
        DrawHUD();
    }
    // The wooden border.
    if (form_.Options.Frame) form_.Draw().DrawBorder();
    // Death or an exit ends the level.
    LevelEndCheck();
}

void TLevelSession::BringMapObjectsToLife() {
    if (form_.Options.NoSprite || !BackGround) return;
    if (levelIndex_ < 0 || static_cast<size_t>(levelIndex_) >= form_.LevelSprites.size()) return;
    const int w = BackGround->TileWidth();
    try {
        for (LevelSprite& entry : form_.LevelSprites[static_cast<size_t>(levelIndex_)]) {
            if (entry.Created) continue;
            // The first screen at once; later columns as their left edge reaches x = 320.
            if (entry.Col <= 20 || BackGround->X == 320.0 - entry.Col * w) CreateMapObject(entry);
        }
    } catch (...) {
        form_.Report("创建地图精灵失败,有可能是图片未找到");
    }
}

void TLevelSession::CreateMapObject(LevelSprite& entry) {
    const int w = BackGround->TileWidth();
    const int h = BackGround->TileHeight();
    TSprite* sprite = nullptr;
    if (IsPowerUpId(entry.Id)) {
        if (player.FStatus <= fsFire)
            sprite = CreatePowerUp(form_.SpriteEngine.get(), player.FStatus);
        else
            form_.Report("player.FStatus出错");
    } else {
        sprite = CreateSpriteById(form_.SpriteEngine.get(), entry.Id);
    }
    entry.Created = true;
    if (!sprite) return;
    double x = entry.Col * w < 320 ? entry.Col * w : 320;
    double y = entry.Row * h + BackGround->Y;
    PlaceMapObject(*sprite, entry.Id, x, y);
}

void TLevelSession::Camera() {
    if (!BackGround || !State.Tavio) return;
    const int w = BackGround->TileWidth(), h = BackGround->TileHeight();
    const TMap* level = CurrentLevel();
    const int widthTiles = BackGround->MapWidth, heightTiles = BackGround->MapHeight;
    BackGround->ScrollDX = 0;
    if (widthTiles > 15) {
        if (BackGround->X - 320 - 2 > -(widthTiles * w)) {
            if (ScrollLock) {
                BackGround->ScrollDX = 1;
                State.Tavio->X -= 1;
            } else if (State.Tavio->X > 150) {
                BackGround->ScrollDX = LevelTraitsNamed(level ? level->LevelName : std::string()).ForwardScroll;
                State.Tavio->HSpeed = 0;
                State.Tavio->X = 150;
            }
        }
        if (BackGround->X < -2 && State.Tavio->X < 20) {
            if (!form_.Options.Forward) BackGround->ScrollDX = -1;
            State.Tavio->HSpeed = 0;
            State.Tavio->X = 20;
        }
    }
    BackGround->ScrollDY = 0;
    if (heightTiles > 20) {
        if (BackGround->Y - 240 - 2 > -(heightTiles * h) && State.Tavio->Y + State.Tavio->Height > 208) {
            BackGround->ScrollDY = 2;
            State.Tavio->VSpeed = 0;
            State.Tavio->Y = 208 - State.Tavio->Height;
        } else if (BackGround->Y < -2 && State.Tavio->Y < 50) {
            BackGround->ScrollDY = -1;
        }
    }
    if (Sky) {
        Sky->ScrollDX = BackGround->ScrollDX;
        Sky->ScrollDY = BackGround->ScrollDY;
    }
}

// ---------------------------------------------------------------------------------
// The end of a level

void TLevelSession::LevelEndCheck() {
    const TTavioSprite* hero = State.Tavio;
    if (!hero || (hero->State != THeroState::Dying && hero->State != THeroState::Leaving) || !hero->StateDone) return;
    const THeroState state = hero->State;
    // The tally of the remaining time, after fireworks on a fast finish.
    const TLevelTraits& played = LevelTraitsAt(levelIndex_);
    if (state == THeroState::Leaving && player.time > 0 && !played.NoTallyAfter && !LevelTraitsAt(FNextLevel).NoTallyInto) {
        if (player.time > 2800 && FireworkCount <= 50 && played.Fireworks)
            FireworksStep();
        else
            TimeBonusStep();
        return;
    }
    // The wipe to black runs to its end first.
    if (!form_.Scenes().Transition(2)) return;
    const TMap* level = CurrentLevel();
    const std::string finished = level ? level->LevelName : std::string();
    // A death costs a life and the power; an exit enters the next level with 400 points.
    bool jumped = false;
    if (state == THeroState::Dying) {
        --player.life;
        player.FStatus = fsSmall;
    } else {
        if (FNextLevel < 0 || FNextLevel > form_.LevelCount() - 1) {
            form_.Report("FNextLevel参数有误");
            return;
        }
        // A Debug-menu jump made during the level is kept: the chosen level comes next.
        jumped = player.level != levelIndex_;
        if (!jumped) player.level = FNextLevel;
        player.score += 400;
    }
    // The card, or the scene that follows the level left through an exit (the passage
    // under water, the ending).
    form_.Scenes().NextScene = state == THeroState::Leaving && !jumped ? LevelTraitsNamed(finished).SceneAfter : SceneGameOver;
}

void TLevelSession::TimeBonusStep() {
    if (player.time <= 0) return;
    player.time = std::max(player.time - 20, 0);
    form_.PlayWave("coin from brick");
    player.score += 100;
}

void TLevelSession::FireworksStep() {
    ++FireworkCount;
    const std::pair<int, int> places[] = {{190, 70}, {160, 110}, {260, 100}};
    if (FireworkCount % 10 == 0 && FireworkCount <= 30) {
        auto [x, y] = places[FireworkCount / 10 - 1];
        auto* firework = new TFirework(form_.SpriteEngine.get());
        firework->X = x;
        firework->Y = y;
    }
}

// ---------------------------------------------------------------------------------
// The cheats of the Debug menu that act on the hero (enabled only in a level)

void TLevelSession::GrowUpAndFire() {
    TTavioSprite* hero = Hero();
    if (!hero || player.FStatus == fsFire) return;
    if (player.FStatus == fsSmall) hero->BecomeBig();
    hero->BecomeFire();
}

void TLevelSession::Suicide() {
    if (TTavioSprite* hero = Hero()) hero->SetState(THeroState::Dying);
}

void TLevelSession::GodModeChanged() {
    TTavioSprite* hero = Hero();
    if (!hero) return;
    if (form_.Options.God) {
        hero->SetState(THeroState::Star);
        hero->InvincibleTime = 1800;
        player.FStatus = fsFire;
        player.BulletType = "FireBall";
    } else {
        hero->SetState(THeroState::Hurt);
    }
    hero->LoadPictureSet();
}

void TLevelSession::PortraitChanged() {
    // The picture set follows the marks; outside a level there is nothing to reload.
    try {
        if (TTavioSprite* hero = Hero()) hero->LoadPictureSet();
    } catch (...) {
    }
}

void TLevelSession::SetInLevelItems(bool inLevel) {
    TGameOptions& o = form_.Options;
    o.HighScoreItem.SetEnabled(!inLevel);
    o.StoryItem.SetEnabled(!inLevel);
    for (TOption* cheat : {&o.God, &o.Suicide, &o.PlayerLife0, &o.PlayerLife99, &o.SetTavioStatus2})
        cheat->SetEnabled(inLevel);
}

// ---------------------------------------------------------------------------------
// The host

const TGameOptions& TLevelSession::Options() const { return form_.Options; }
TGame& TLevelSession::Game() { return form_.Game; }
int TLevelSession::Scene() const { return form_.Scenes().Scene; }
int TLevelSession::NextScene() const { return form_.Scenes().NextScene; }
void TLevelSession::PlaySound(std::string_view name) { form_.PlayWave(std::string(name)); }
void TLevelSession::PlayMusic(const std::string& file, bool loop) { form_.PlayMusic(file, loop); }

std::string TLevelSession::LevelName() const {
    const TMap* level = CurrentLevel();
    return level ? level->LevelName : std::string();
}

TScrollBackground* TLevelSession::Background() { return BackGround; }
TSpriteEngine& TLevelSession::Engine() { return *form_.SpriteEngine; }
Surface& TLevelSession::Screen() { return form_.surface; }
TDXImageListEX& TLevelSession::ImageList(ImageListNo list) { return form_.Res->ImageList(list); }

std::string TLevelSession::LevelNameByIndex(int index) {
    if (!form_.MapLib.MapLib) return "*";
    std::string name;
    ::LevelNameByIndex(*form_.MapLib.MapLib, index, name, form_.platform.GetDialogs());
    return name;
}

void TLevelSession::MessageBox(const std::string& text) {
    form_.platform.GetDialogs().MessageBox(text, TMainForm::kApplicationTitle);
}
