// Foot probes: what is floor, and the trample of what the hero lands on.
#include "sprites/engine/CheckDownSprite.h"

#include "companion/Companion.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/GameSprite.h"
#include "sprites/engine/ProbeOwner.h"

TCheckDownSprite::TCheckDownSprite(TSprite* AParent) : TCheckSprite(AParent, "CheckUpDown") {}

void TCheckDownSprite::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    // Twice, like every line probe: a trample can run twice in one frame. Without
    // trampling the second test would only find what the first found, so it is not run.
    CollideExceptProbes();
    if (Special) CollideExceptProbes();
}

void TCheckDownSprite::DoCollide(TSprite* Other, bool&) {
    if (Other->IsTileBackground()) {
        Touch(Other);
    } else if (TSpriteContact* c = Other->Contact(); c != nullptr && c->SolidUnderfoot()) {
        // The hero never comes to rest on a foe it cannot trample (a hedgehog): it sinks
        // into it and is hurt, whatever pixel its fall happened to end on.
        auto* g = Special && c->IsEnemy() ? dynamic_cast<TGameSprite*>(Other) : nullptr;
        if (g == nullptr || g->CanTrample) Touch(Other);
    }
    if (!Special) return;
    auto* g = dynamic_cast<TGameSprite*>(Other);
    if (g == nullptr) return;
    try {
        if (g->BounceHero && Owner != nullptr) Owner->StartRising(HostLevel().JumpImpulse / 2);
        if (g->CanTrample) g->OnTrample();
    } catch (...) {
        // Whatever a trample reaction throws, the frame goes on.
        companion::ErrorLog("程序在调用OnTrample时发生未知错误");
    }
}
