// The root of the sprite tree: counts its sprites, runs the collision queries, frees
// killed sprites in Sweep and draws onto the game's surface.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "media/draw/Rect.h"
#include "sprites/engine/Sprite.h"

class Surface;
class TCollideIndex;

class TSpriteEngine : public TSprite {
public:
    // AParent is accepted for the virtual constructor's shape; the engine is always a root.
    explicit TSpriteEngine(TSprite* AParent = nullptr);
    ~TSpriteEngine() override;

    // Frees the killed sprites, the last killed first (each with its subtree).
    void Sweep();
    // Draw with DrawnCount reset first; nothing without a surface that can be drawn on.
    void Draw();
    // Attaches the drawing surface (null detaches it); SurfaceRect and the engine's size
    // follow the surface. Not owned.
    void SetSurface(::Surface* surface);

    int32_t SpriteCount = 0;  // live sprites of this engine, the engine itself excluded
    int32_t HitCount = 0;
    bool HitDone = false;
    TRect HitRect;
    TSprite* HitSprite = nullptr;
    std::vector<TSprite*> KillList;
    int32_t DrawnCount = 0;
    TRect SurfaceRect;
    ::Surface* Surface = nullptr;  // not owned

    // Collide as the plain walk over the whole tree (the reference the indexed query must
    // equal); the game uses the index through TSprite::Collide.
    int CollideWalk(TSprite* prober);
    // Whether TSprite::Collide goes through the index (true by default).
    bool UseCollideIndex = true;

private:
    friend class TSprite;
    int CollideIndexed(TSprite* prober);
    TCollideScope scope_ = TCollideScope::All;  // whom the running query asks
    void VisitOne(TSprite* s);
    void VisitOverlapping(TSprite* s);
    void VisitChildren(TSprite* s);
    void ChildListChanged(TSprite* parent);
    void SpriteBoundsChanged(TSprite* s);
    void SpriteFreed(TSprite* s);

    std::unique_ptr<TCollideIndex> index_;
    uint64_t queryGeneration_ = 0;  // one per Collide started
    std::vector<std::vector<int>> slotPool_;  // candidate buffers by nesting depth
    int queryDepth_ = 0;
};
