// What a level sprite is to the collision probes and to the hero: the level classes
// (platforms, bricks, enemies, items, spring blocks) answer these, so the probes and the
// hero never need to know their classes.
#pragma once

#include <cstdint>
#include <string>

class TSprite;

class TSpriteContact {
public:
    // self: the sprite this contact belongs to (its own address, never dereferenced here).
    explicit TSpriteContact(TSprite* self) : self_(self) {}
    // Every probe that last touched this sprite forgets it, so no probe reads a freed sprite.
    virtual ~TSpriteContact();
    TSpriteContact(const TSpriteContact&) = delete;
    TSpriteContact& operator=(const TSpriteContact&) = delete;

    // Ground, wall and ceiling for every probe: platforms (TPedal) and bricks (TBrick).
    // Fixed over a sprite's life: the collision index files sprites by it.
    virtual bool SolidForProbes() const { return false; }
    // Floor for the foot probe: platforms, walkers (TEnemy1), shells (TEnemyShell), spring
    // blocks (TBrick_Jump) and bricks, the hidden ones (TBrick_1up_hide, TBrick_quiz_hide)
    // only once FFinal is set.
    virtual bool SolidUnderfoot() const { return SolidForProbes(); }
    // An enemy (TEnemy and its kinds) or a thrown hammer (TEnemyHammer): touching the hero
    // hurts it unless HarmlessToHero (an enemy in FMode 2 or 3).
    virtual bool IsEnemy() const { return false; }
    virtual bool IsHammer() const { return false; }
    virtual bool HarmlessToHero() const { return false; }
    // The star (TStar): the hero picks it up and becomes invincible.
    virtual bool IsStar() const { return false; }
    // The hero's head hit this sprite while rising (bricks): a TBrick not FFinal sets
    // Bumping; a TBrick0 breaks under a big hero (player.FStatus not 0) and plays "bump"
    // under a small one; the content bricks run their Bump.
    virtual void OnHeadBump() {}
    // The hero landed on this sprite: a spring block sets Bouncing and returns the jump
    // power it throws the hero with (BaseJump + 5, BaseJump + 20 for the super block);
    // anything else returns 0.
    virtual int32_t OnHeroLanded() { return 0; }
    // A rider standing on this sprite moves this many pixels this frame (the shuttling
    // platform TPedal4: +1 while its Cycle is below 100, -1 from 100 to 199).
    virtual int RiderShift() const { return 0; }

    // A way out of the level (the exits and jump points): the hero touching it leaves, at
    // once or, where it needs Down, only while Down is held; ExitTarget (asked only then)
    // names the level it leads to.
    virtual bool IsExit() const { return false; }
    virtual bool ExitNeedsDown() const { return false; }
    virtual std::string ExitTarget() const { return {}; }

    TSprite* ContactSprite() const { return self_; }

private:
    TSprite* self_;
};
