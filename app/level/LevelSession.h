// Scene 4, one level being played, and the game host its sprites see: the start and end
// of a level, the map-object pass with its placements, the camera, the level timer, the
// level-end check with its tally, the weather, the level's drawing and HUD, and the
// cheats that act on the hero. The sprites reach the game only through this host.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/CpuTimer.h"
#include "app/level/LevelContext.h"
#include "app/scenes/Scene.h"
#include "data/GameState.h"
#include "data/LevelSprites.h"
#include "data/LevelTraits.h"
#include "sprites/GameHost.h"
#include "sprites/background/LevelSkinSet.h"
#include "sprites/LevelState.h"

class Canvas;
class TBackGround1;
class TSky;
class TSprite;
class TTavioSprite;

class TLevelSession final : public TScene, public TGameHost {
public:
    explicit TLevelSession(TLevelContext context);
    ~TLevelSession() override;

    // The scene.
    void Start() override;
    void Frame() override;
    void End() override;

    // Every sprite goes, the hero, sky and background included (also when the water
    // passage ends).
    void ClearSprites();

    // The level record being played (null when the library has no such level).
    TMap* CurrentLevel() const;
    // The index of the level being played, fixed when the scene starts (-1 before any).
    int PlayedLevel() const { return levelIndex_; }
    // Default successor of the current level (logged when missing: index 0).
    int DefaultSuccessor();
    // The index of the named level; empty name: the default successor; -1 when missing.
    int LevelIndexByNameFlow(const std::string& name);
    // The hero of the level being played, or null outside scene 4.
    TTavioSprite* Hero() const;

    // The cheats of the Debug menu that act on the hero (enabled only in a level).
    void GrowUpAndFire();
    void Suicide();
    void GodModeChanged();
    void PortraitChanged();

    // The water strip over the level, drawn as an overlay while "Menu_DrawWater" is
    // checked; phase is the strip's scroll, kept by the caller.
    void DrawWaterStrip(int& phase);

    // TGameHost: what the level's sprites ask of the game.
    bool InputEnabled() const override { return inputEnabled_; }
    const TGameOptions& Options() const override;
    TGame& Game() override;
    TLevelState& LevelState() override { return State; }
    SceneNo Scene() const override;
    SceneNo NextScene() const override;
    void PlaySound(std::string_view name) override;
    void PlayMusic(const std::string& file, bool loop) override;
    const TMap* Level() const override { return CurrentLevel(); }
    std::string LevelName() const override;
    TScrollBackground* Background() override;
    TSpriteEngine& Engine() override;
    Surface& Screen() override;
    TDXImageListEX& ImageList(ImageListNo list) override;
    const TLevelSkinSet& Skins() const override { return LevelSkins; }
    std::string LevelNameByIndex(int index) override;
    void MessageBox(const std::string& text) override;
    // The hero left through an exit: the next level, by name or the default successor.
    void LevelExit(const std::string& targetLevel) override;

    TPlayer& player;               // the game's player record
    TLevelState State;             // shared with the sprites through the host
    int FNextLevel = 0;            // the level to enter when this one ends
    int FireworkCount = 0;         // frames of the end-of-level fireworks
    bool ScrollLock = false;       // the camera scrolls by itself (a trait of the level)
    TLevelSkinSet LevelSkins;      // the looks rolled at each level start
    TSky* Sky = nullptr;           // the level's sky and tile background,
    TBackGround1* BackGround = nullptr;  //   owned by the engine; null outside a level
    std::string DebugText = " ";   // the debug display's last level lookup
    CpuTimer CpuEngineMove, CpuEngineDraw;  // the sprites' move and draw, while "Cpu" is checked

private:
    void StartLevel();
    void BringMapObjectsToLife();
    void CreateMapObject(LevelSprite& entry);
    void Camera();
    void LevelEndCheck();
    void TimeBonusStep();
    void FireworksStep();
    void SetInLevelItems(bool inLevel);

    // Drawing of the level besides its sprites.
    bool SkyIsBlue() const;
    void DrawBackGround();
    void DrawFog();
    void Snow();
    void Rain();
    void FastSnow();
    void DrawHUD();
    void LayOutHUD(Canvas& c);
    void DrawSpriteCounts();
    void DrawDebugInfo();
    void DrawHeroCollision();

    TLevelContext ctx_;
    TSceneContext& scene_;  // ctx_.scene
    int levelIndex_ = -1;       // the level built by the last start; player.level may move on
    const TLevelTraits* traits_ = &LevelTraitsNamed("");  // the traits of that level's name
    bool inputEnabled_ = true;  // the hero reads the player; false while the level plays itself
    // Fast snow: a fixed pool, x and y in pixels, speeds in pixels per frame.
    struct SnowParticle {
        double x = 0, y = 0, vx = 0, vy = 0;
        int life = 0;  // frames; 0 = free
    };
    std::array<SnowParticle, 200> snow_{};
    // Left edges of the HUD's five columns (world, lives, coins, score, time), in pixels:
    // each as wide as its widest value, laid out once on the first HUD drawn.
    std::array<int, 5> hudX_{};
    bool hudLaidOut_ = false;
    // Frames left of the key hint under the HUD (the first level of a fresh game).
    static constexpr int kKeyHintFrames = 300;
    int keyHintFrames_ = 0;
};
