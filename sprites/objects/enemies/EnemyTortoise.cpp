// The walking tortoise and its shell.
#include "sprites/objects/enemies/EnemyTortoise.h"

#include "companion/Companion.h"
#include "sprites/GameHost.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/CheckSideSprite.h"
#include "sprites/objects/enemies/TurnAtObstacles.h"
#include "sprites/objects/items/Bonus.h"
#include "sprites/objects/items/Bonus400.h"
#include "sprites/objects/items/Spawn.h"

TEnemyTortoise::TEnemyTortoise(TSprite* AParent) : TEnemy1(AParent) {
    // It starts in emActive, which DoMove needs before it turns at obstacle markers; emNormal is
    // reached only through the recovery in OnTrample.
    FMode = emActive;
    Direction = TFacing::Left;
    ChoosePictures();
}

// The walking modes take the facing picture and the 24-pixel side probe, and the stopped or
// sliding shell takes the shell picture and the 14-pixel probe; in any other mode, such as
// falling, the picture and probes stay as they are.
void TEnemyTortoise::ChoosePictures() {
    const char* name = nullptr;
    const char* probe = nullptr;
    if (FMode == emNormal || FMode == emActive) {
        name = Direction == TFacing::Right ? "Tortoiseb" : "Tortoise";
        probe = "CheckLeftRight_24";
    } else if (FMode == emStunned || FMode == emSliding) {
        name = "Tortoise_Ontrample";
        probe = "CheckLeftRight_14";
    }
    // The picture shown already keeps its animation running; a new one brings its size.
    TDXImageListEX* list = HostImageList(ImageListNo::Enemies);
    if (name != nullptr && (SourceList != list || ImageName != name)) SetImage(list, name);
    // Side probes as long as the body is high: the walker's, then the shell's.
    if (probe != nullptr && ProbePicture != probe) {
        for (TCheckSideSprite* p : {LeftProbe, RightProbe})
            if (p != nullptr) p->SetPicture(probe);
        ProbePicture = probe;
    }
    FrameLooped = true;
    FrameSpeed = 0.005;
    // A newly set picture may have fewer patterns than the old position, so the position is
    // wrapped back to 0.
    if (FrameCount > 0 && FramePos >= FrameCount) FramePos = 0;
}

void TEnemyTortoise::DoMove(int MoveCount) {
    TEnemy1::DoMove(MoveCount);
    // The cooldown counts down before the stunned check, so it runs out even while the shell lies
    // still.
    if (TrampleCooldown > 0) --TrampleCooldown;
    // A stopped shell keeps its pictures and neither turns nor touches the markers.
    if (FMode == emStunned) return;
    ChoosePictures();
    // Only the walking tortoise turns at markers; the sliding shell keeps going right, but still
    // passes through ClearObstacles.
    if (FMode == emActive) TurnAtObstacles(*this);
    ClearObstacles(*this);
}

void TEnemyTortoise::OnTrample() {
    // The cooldown swallows the foot probe's second test in the same frame and any step in the
    // next 15 frames, so one landing advances only one stage.
    if (TrampleCooldown != 0 || IsDead()) return;
    switch (FMode) {
        case emNormal:
        case emActive:
            // First step: walking becomes a stopped shell with no way, 100 points.
            FMode = emStunned;
            Direction = TFacing::None;
            HostPlaySound("hit_or_kick");
            HostGame().player.score += 100;
            PopUpPlain();
            break;
        case emStunned:
            // Kicked: whichever side the step came from, the shell slides right.
            FMode = emSliding;
            Direction = TFacing::Right;
            FastMode = true;
            HostPlaySound("hit_or_kick");
            HostGame().player.score += 100;
            PopUpPlain();
            break;
        case emSliding:
            HostPlaySound("hit_or_kick");
            // Third step: 400 points, a 400 bonus 10 pixels above it, and the shell starts
            // falling.
            HostGame().player.score += 400;
            SpawnAt<TBonus400>(this, X, Y - 10);
            FMode = emFalling;
            // Knocked out: it falls through everything and cannot be stepped on again.
            CollideEnabled = false;
            break;
        case emFalling:
            return;  // already knocked out, falling
        // An unexpected mode is logged and reported, then the tortoise is reset to walking with
        // HSpeed 4.
        default:
            companion::ErrorLog("TEnemyTortoise.FMode innormal");
            if (TGameHost* host = GameHost()) host->MessageBox("TEnemyTortoise.FMode innormal");
            FMode = emNormal;
            HSpeed = 4;
            break;
    }
    // Set after every stage that changed; a step on a falling shell returns before it.
    TrampleCooldown = 15;
    // The new mode's pictures and probe size take effect at once instead of the next frame.
    ChoosePictures();
}

void TEnemyTortoise::OnHit(bool Killed) {
    // The walker's own death handling runs first; only a killing hit then shows the shell, played
    // once from its first frame.
    TEnemy1::OnHit(Killed);
    if (!Killed) return;
    SetImage(HostImageList(ImageListNo::Enemies), "Tortoise_Ontrample");
    FramePos = 0;
    FrameLooped = false;
    FrameSpeed = 0.015;
}

// Only a sliding shell hits anything; the cast skips sprites that are not enemies, and immune or
// dead enemies are left alone; Done is not used.
void TEnemyTortoise::DoCollide(TSprite* Other, bool&) {
    if (FMode != emSliding) return;
    auto* enemy = dynamic_cast<TEnemy*>(Other);
    if (enemy == nullptr || enemy->ImmuneToHits() || enemy->IsDead()) return;
    enemy->Hit();
}
