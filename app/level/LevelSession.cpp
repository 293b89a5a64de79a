// The level session: start and end of a level, one play frame, the map objects coming
// to life, the camera, the level timer, the end of the level with its tally, the hero's
// cheats, and the host the level's sprites ask.
#include "app/level/LevelSession.h"

#include <algorithm>
#include <cmath>

#include "app/DrawKit.h"
#include "app/GameAudio.h"
#include "app/SceneMachine.h"
#include "app/scenes/SceneContext.h"
#include "companion/Companion.h"
#include "data/GameState.h"
#include "data/GbkText.h"
#include "data/LevelTraits.h"
#include "data/MapLibrary.h"
#include "data/Settings.h"
#include "media/platform/Clock.h"
#include "media/platform/Dialogs.h"
#include "media/platform/InputStates.h"
#include "sprites/background/BackGround1.h"
#include "sprites/objects/effects/Firework.h"
#include "sprites/background/Sky.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/Sprite_Factory_Method_Create.h"
#include "sprites/hero/TavioSprite.h"

TLevelSession::TLevelSession(TLevelContext context)
    : player(context.scene.game.player), ctx_(std::move(context)), scene_(ctx_.scene) {}

TLevelSession::~TLevelSession() = default;

TMap* TLevelSession::CurrentLevel() const {
    if (!ctx_.maps.MapLib) return nullptr;
    return ctx_.maps.MapLib->Map(levelIndex_);
}

TTavioSprite* TLevelSession::Hero() const { return scene_.machine.Scene == SceneMain ? State.Tavio : nullptr; }

int TLevelSession::DefaultSuccessor() {
    const std::string next = traits_->Successor;
    int index = ctx_.maps.MapLib ? FindLevelIndex(*ctx_.maps.MapLib, next) : -1;
    if (index < 0) {
        ctx_.report("找不到指定要进入的关卡 " + next);
        index = 0;
    }
    DebugText = std::to_string(index);
    return index;
}

int TLevelSession::LevelIndexByNameFlow(const std::string& name) {
    if (name.empty()) return DefaultSuccessor();
    int index = ctx_.maps.MapLib ? FindLevelIndex(*ctx_.maps.MapLib, name) : -1;
    if (index < 0) ctx_.report("找不到指定要进入的关卡 " + GbkToUtf8(name));
    DebugText = std::to_string(index);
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
    traits_ = &LevelTraitsNamed(CurrentLevel() ? CurrentLevel()->LevelName : std::string());
    // No fireworks yet; the menu items of a running level.
    FireworkCount = 0;
    SetInLevelItems(true);
    TMap* level = CurrentLevel();
    // This level's looks.
    LevelSkins.RollSkins(level ? level->LevelName : std::string(), player.level, ctx_.clock);
    // A full timer; a game with no life left starts over.
    player.time = 6000;
    if (player.life <= 0) ctx_.newGame();
    // The first level of a fresh game tells a newcomer the keys for a few seconds.
    keyHintFrames_ = player.level == 0 && player.life == 3 && player.score == 0 ? kKeyHintFrames : 0;
    if (!level) {
        ctx_.report("找不到指定要进入的关卡 " + std::to_string(player.level));
        return;
    }
    // The first levels take their background and tiles from the rolled skins.
    const TLevelTraits& place = LevelTraitsAt(player.level);
    if (place.RollsSky) level->BackGround = LevelSkins.SkyStyle;
    if (place.RollsSky || place.SkySkin >= 0) level->TileSkin = LevelSkins.Sky_Skin;
    if (ctx_.maps.TileLib) ctx_.maps.TileLib->ApplySkin(*level);
    ctx_.maps.MapLib->Current = player.level;
    // The level's music.
    if (!scene_.audio.PlayMusic(GbkToUtf8(level->BackMusic), true))
        ctx_.report("播放背景音乐失败可能是BackMusic[player.level]不正确");
    // The hero first: every sprite created after it finds it.
    new TTavioSprite(&scene_.sprites);
    // The sky, shown only for the "RealSky" background.
    Sky = new TSky(&scene_.sprites);
    Sky->SetMapSize(230, 15);
    Sky->TileImage = scene_.draw.Image(ImageListNo::General, "Map_sky1");
    Sky->Tiled = true;
    Sky->Visible = false;
    // The tile background of the level record.
    BackGround = new TBackGround1(&scene_.sprites, *level, scene_.draw.Image(ImageListNo::General, "TileSet"),
                                  ctx_.maps.TileLib.get());
    BackGround->FrameCounter = &scene_.game.FrameCounter;
}

void TLevelSession::End() {
    // The level's objects come back next time.
    try {
        // The level that was played, whatever the Debug menu chose for the next start.
        if (levelIndex_ >= 0 && static_cast<size_t>(levelIndex_) < ctx_.levelSprites.size())
            for (LevelSprite& e : ctx_.levelSprites[static_cast<size_t>(levelIndex_)]) e.Created = false;
    } catch (...) {
        ctx_.report("程序在释放精灵表时发生错误！");
    }
    // Every sprite goes, the hero, sky and background included.
    try {
        ClearSprites();
    } catch (...) {
        companion::ErrorLog("程序检测到1个内部指针错误！SpriteEngine.Engine.Clear");
        ctx_.closeAfterFault();
    }
    // The items a running level disables come back.
    SetInLevelItems(false);
}

void TLevelSession::ClearSprites() {
    Sky = nullptr;
    BackGround = nullptr;
    scene_.sprites.Clear();
    scene_.sprites.Sweep();
}

// ---------------------------------------------------------------------------------
// One play frame

void TLevelSession::Frame() {
    Clock& clock = ctx_.clock;
    bool cpu = ctx_.options.Cpu.Checked();
    // A paused level stands still and keeps its last picture.
    if (ctx_.options.Pause.Checked()) return;
    // The player's controls of this frame to the hero; movement, then the sweep of the dead.
    if (State.Tavio) State.Tavio->TakeControls(scene_.input.States());
    if (cpu) CpuEngineMove.Start(clock.Ticks());
    try {
        scene_.sprites.Move(16);
    } catch (...) {
        ctx_.report("程序在执行SpriteEngine.Move时发生错误，见详细解释");
    }
    if (cpu) CpuEngineMove.Stop(clock.Ticks());
    scene_.sprites.Sweep();
    // The levels that play themselves or scroll by themselves.
    inputEnabled_ = !traits_->SelfPlaying;
    if (!inputEnabled_ && State.Tavio) {
        State.Tavio->Facing = TFacing::Right;
        State.Tavio->HSpeed = 4;
    }
    ScrollLock = traits_->ScrollLock;
    // Map objects whose columns came into view.
    BringMapObjectsToLife();
    // The level timer.
    if (!ctx_.options.UnlimitedTime && player.time > 0) --player.time;
    // The scroll of the next frame.
    Camera();
    // The background, then the weather over blue skies.
    DrawBackGround();
    if (SkyIsBlue()) {
        if (ctx_.options.Fog) DrawFog();
        if (ctx_.options.Snow) Snow();
        if (ctx_.options.Rain) Rain();
    }
    // The sprites and the HUD, unless the scene is about to change.
    if (scene_.machine.NextScene == SceneNone) {
        if (cpu) CpuEngineDraw.Start(clock.Ticks());
        scene_.sprites.Draw();
        if (cpu) CpuEngineDraw.Stop(clock.Ticks());
        DrawHUD();
    }
    // The wooden border.
    if (ctx_.options.Frame) scene_.draw.DrawBorder();
    // Death or an exit ends the level.
    LevelEndCheck();
}

void TLevelSession::BringMapObjectsToLife() {
    if (ctx_.options.NoSprite || !BackGround) return;
    if (levelIndex_ < 0 || static_cast<size_t>(levelIndex_) >= ctx_.levelSprites.size()) return;
    const int w = BackGround->TileWidth();
    try {
        for (LevelSprite& entry : ctx_.levelSprites[static_cast<size_t>(levelIndex_)]) {
            if (entry.Created) continue;
            // The first screen at once; later columns as their left edge reaches x = 320.
            if (entry.Col <= 20 || BackGround->X == 320.0 - entry.Col * w) CreateMapObject(entry);
        }
    } catch (...) {
        ctx_.report("创建地图精灵失败,有可能是图片未找到");
    }
}

void TLevelSession::CreateMapObject(LevelSprite& entry) {
    const int w = BackGround->TileWidth();
    const int h = BackGround->TileHeight();
    TSprite* sprite = nullptr;
    if (IsPowerUpId(entry.Id)) {
        if (player.FStatus <= fsFire)
            sprite = CreatePowerUp(&scene_.sprites, player.FStatus);
        else
            ctx_.report("player.FStatus出错");
    } else {
        sprite = CreateSpriteById(&scene_.sprites, entry.Id);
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
    const int widthTiles = BackGround->MapWidth, heightTiles = BackGround->MapHeight;
    BackGround->ScrollDX = 0;
    if (widthTiles > 15) {
        if (BackGround->X - 320 - 2 > -(widthTiles * w)) {
            if (ScrollLock) {
                BackGround->ScrollDX = 1;
                State.Tavio->X -= 1;
            } else if (State.Tavio->X > 150) {
                BackGround->ScrollDX = traits_->ForwardScroll;
                State.Tavio->HSpeed = 0;
                State.Tavio->X = 150;
            }
        }
        if (BackGround->X < -2 && State.Tavio->X < 20) {
            if (!ctx_.options.Forward) BackGround->ScrollDX = -1;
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
    if (!scene_.machine.Transition(2)) return;
    // A death costs a life and the power; an exit enters the next level with 400 points.
    bool jumped = false;
    if (state == THeroState::Dying) {
        --player.life;
        player.FStatus = fsSmall;
    } else {
        if (FNextLevel < 0 || FNextLevel > ctx_.levelCount() - 1) {
            ctx_.report("FNextLevel参数有误");
            return;
        }
        // A Debug-menu jump made during the level is kept: the chosen level comes next.
        jumped = player.level != levelIndex_;
        if (!jumped) player.level = FNextLevel;
        player.score += 400;
    }
    // The card, or the scene that follows the level left through an exit (the passage
    // under water, the ending).
    scene_.machine.NextScene = state == THeroState::Leaving && !jumped ? traits_->SceneAfter : SceneGameOver;
}

void TLevelSession::TimeBonusStep() {
    if (player.time <= 0) return;
    player.time = std::max(player.time - 20, 0);
    scene_.audio.PlaySound("coin from brick");
    player.score += 100;
}

void TLevelSession::FireworksStep() {
    ++FireworkCount;
    const std::pair<int, int> places[] = {{190, 70}, {160, 110}, {260, 100}};
    if (FireworkCount % 10 == 0 && FireworkCount <= 30) {
        auto [x, y] = places[FireworkCount / 10 - 1];
        auto* firework = new TFirework(&scene_.sprites);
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
    if (ctx_.options.God) {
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
    TGameOptions& o = ctx_.options;
    o.HighScoreItem.SetEnabled(!inLevel);
    o.StoryItem.SetEnabled(!inLevel);
    for (TOption* cheat : {&o.God, &o.Suicide, &o.PlayerLife0, &o.PlayerLife99, &o.SetTavioStatus2})
        cheat->SetEnabled(inLevel);
}

// ---------------------------------------------------------------------------------
// The host

const TGameOptions& TLevelSession::Options() const { return ctx_.options; }
TGame& TLevelSession::Game() { return scene_.game; }
SceneNo TLevelSession::Scene() const { return scene_.machine.Scene; }
SceneNo TLevelSession::NextScene() const { return scene_.machine.NextScene; }
void TLevelSession::PlaySound(std::string_view name) { scene_.audio.PlaySound(std::string(name)); }
void TLevelSession::PlayMusic(const std::string& file, bool loop) { scene_.audio.PlayMusic(file, loop); }

std::string TLevelSession::LevelName() const {
    const TMap* level = CurrentLevel();
    return level ? level->LevelName : std::string();
}

TScrollBackground* TLevelSession::Background() { return BackGround; }
TSpriteEngine& TLevelSession::Engine() { return scene_.sprites; }
Surface& TLevelSession::Screen() { return scene_.draw.surface; }
TDXImageListEX& TLevelSession::ImageList(ImageListNo list) { return scene_.draw.ImageList(list); }

std::string TLevelSession::LevelNameByIndex(int index) {
    if (!ctx_.maps.MapLib) return "*";
    std::string name;
    ::LevelNameByIndex(*ctx_.maps.MapLib, index, name, ctx_.dialogs);
    return name;
}

void TLevelSession::MessageBox(const std::string& text) {
    ctx_.dialogs.MessageBox(text, ctx_.title);
}
