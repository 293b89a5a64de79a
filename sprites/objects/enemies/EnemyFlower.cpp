// The piranha flower.
#include "sprites/objects/enemies/EnemyFlower.h"

#include "companion/Companion.h"
#include "sprites/GameHost.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/background/LevelSkinSet.h"

TEnemyFlower::TEnemyFlower(TSprite* AParent) : TEnemy(AParent) {
    // Without a host the skin is 0; any value other than 0 or 1 is logged and falls back to
    // "Enemy-Flower1".
    const int skin = GameHost() != nullptr ? GameHost()->Skins().EnemyFlower_Skin : 0;
    if (skin != 0 && skin != 1) companion::ErrorLog("LevelSkinSet.EnemyFlower_Skin error");
    Show(skin == 1 ? "Enemy-Flower2" : "Enemy-Flower1", 0.015);
    // Behind the tiles, so the pipe hides it when it sinks.
    SetZ(-2);
    CanTrample = false;
}

void TEnemyFlower::AfterPlace() {
    X += 8;
    Y -= 8;
}

void TEnemyFlower::DoMove(int MoveCount) {
    TEnemy::DoMove(MoveCount);
    // The first 50 frames sink 1 pixel each and the next 50 rise 1 each, so it dips 50 pixels into
    // the pipe and returns to its start.
    if (BobCount < 50)
        Y += 1;
    else if (BobCount < 100)
        Y -= 1;
    BobCount += 1;
    if (BobCount >= 100) BobCount = 0;
    KillLeftBehind();
}

void TEnemyFlower::OnHit(bool Killed) {
    // A hit it survives is ignored; a killing hit removes it in the same call, with its mode and
    // FTime set first.
    if (!Killed) return;
    HostPlaySound("hit_or_kick");
    FMode = emStunned;
    FTime = 0;
    Kill();
    HostGame().player.score += 100;
}
