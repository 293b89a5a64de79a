// The base of every hostile level object: its behaviour mode, the hits it takes and how
// it dies, and what it is to the hero (harmful unless harmless, trampled when allowed).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "sprites/engine/GameSprite.h"

// FMode: the same numbers for every kind; each kind uses some of them.
enum TEnemyMode : int32_t {
    emNormal = 0,    // normal behaviour
    emActive = 1,    // an active variant (walking tortoise, the boss in its arena)
    emStunned = 2,   // harmless: a stunned shell, or killed and showing its explosion
    emSliding = 3,   // harmless: a sliding or exploding shell, the defeated boss
    emFalling = 5,   // killed, falling out of the level
};

class TEnemy : public TGameSprite {
public:
    explicit TEnemy(TSprite* AParent);

    // The game-sprite step (animation, scroll); a killed enemy in emFalling drops 3 pixels
    // a frame once its FlatTime is over.
    void DoMove(int MoveCount) override;

    // The reaction to a hit; Killed when the hit was fatal. Here: "hit_or_kick" when killed.
    virtual void OnHit(bool Killed);
    // One hit (a hero's bullet, a sliding shell, a trample): FLife drops by one and the
    // hit that brings it to 0 or below is fatal, which also stops its collisions.
    virtual void Hit();
    // Shots that pass it by untouched: the hero's bullets and sliding shells neither hurt
    // it nor stop at it (the boss's own bullets say so).
    virtual bool ImmuneToHits() const { return false; }

    // To the hero: an enemy hurts, except in the harmless modes 2 and 3.
    bool IsEnemy() const override { return true; }
    bool HarmlessToHero() const override { return FMode == emStunned || FMode == emSliding; }
    std::optional<int32_t> TracedMode() const override { return FMode; }
    std::optional<int32_t> TracedLife() const override { return FLife; }

    int32_t FLife = 0;  // hits still needed; 0 after construction, so one hit kills
    int32_t FMode = emNormal;  // a TEnemyMode
    int32_t FTime = 0;  // MoveCount units, for the kinds that count it; 0 again on death
    int32_t FlatTime = 0;  // frames a stomped enemy lies flat where it stood before it drops

protected:
    // Where the sprites it makes go: its engine (or, outside one, its own parent).
    TSprite* SpawnParent() const;
    // Takes the named picture of the enemies' list (ImageList3) with its size, looped at
    // speed frames per MoveCount unit.
    void Show(std::string_view name, double speed);
    // The score pop-ups of a defeated enemy, at its X and Y - 10.
    void PopUp100();     // the walker's death
    void PopUpPlain();   // a trample that changes the enemy (wings lost)
    // The death of the swimmers: "hit_or_kick", 100 points, harmless (emStunned) while the
    // "Explosion" of the effects list plays once.
    void Explode();
    // Gone once wholly off the left edge of the screen; for the kinds the level would
    // otherwise keep until it ends.
    void KillLeftBehind();
};
