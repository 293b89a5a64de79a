// The base of every sprite: a node of the engine's tree with position, size, Z order,
// deferred removal and the per-frame passes (move, draw, collide on request).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/draw/Rect.h"
#include "sprites/engine/SpriteError.h"
#include "sprites/engine/SpriteField.h"

class TSpriteEngine;
class TScrollBackground;
class TSpriteContact;

// How the level background's tile test records a hit on this sprite (the hero, a probe and
// the walkers of class TEnemy1 set theirs in their constructors; subclasses inherit it).
// A position in whole pixels, truncated toward zero; positions beyond +-2^29 pixels (a
// sprite flung far away, or not a number) are held there so rectangles cannot overflow.
int TruncPixel(double v);

// Which sprites a Collide asks (CollideExceptProbes, CollideStoppers).
enum class TCollideScope : uint8_t { All, ExceptProbes, Stoppers };

enum class TTileRole : uint8_t {
    None,
    Hero,    // the background records HeroTile, HeroCol, HeroRow
    Probe,   // the sprite's SetTile receives the cell (or -99)
    Walker,  // the background records EnemyTile, EnemyCol, EnemyRow
    Shot,    // the sprite's SetTileCell receives the cell, its column and row
};

class TSprite {
public:
    // The virtual constructor: every class of the factory takes just its parent.
    explicit TSprite(TSprite* AParent);
    virtual ~TSprite();
    TSprite(const TSprite&) = delete;
    TSprite& operator=(const TSprite&) = delete;

    // Virtual operations, in slot order; game classes add theirs after these.
    virtual void DoCollide(TSprite* Other, bool& Done);
    virtual void DoDraw();
    virtual void DoMove(int MoveCount);
    // A class that overrides GetBounds with anything other than the rectangle of
    // (trunc WorldX, trunc WorldY, Width, Height) must call SetFieldBounds(false) in its
    // constructor, so the collision index asks it every time.
    virtual TRect GetBounds();
    virtual bool HitTest(TSprite* Other);
    // After the slots: the tile test's report to a sprite with TileRole Probe.
    virtual void SetTile(int32_t /*tile*/) {}
    // The tile test's report to a sprite with TileRole Shot: the solid cell it touched.
    virtual void SetTileCell(int32_t /*tile*/, int /*col*/, int /*row*/) {}
    // What the state file, the trace and the state hash report of a class's own state:
    // its behaviour mode (FMode) and an enemy's remaining life (FLife). Classes without
    // one report nothing.
    virtual std::optional<int32_t> TracedMode() const { return std::nullopt; }
    virtual std::optional<int32_t> TracedLife() const { return std::nullopt; }
    // What the probes ask of every sprite they touch, many thousand times a frame, answered
    // without a type test: the level classes' contact (TGameSprite and TSuperSprite answer
    // at once; any other class through a cast), and whether it is a tile background or an
    // obstacle marker. All three are fixed over a sprite's life (see StopsProbes).
    virtual TSpriteContact* Contact();
    virtual bool IsTileBackground() const { return false; }
    virtual bool IsObstacleMarker() const { return false; }
    // The class's name as the game's design names it ("TTavioSprite"): the C++ type's
    // own name, except where a template builds several of the design's classes.
    virtual std::string ClassName() const;

    // Tree.
    TSprite* Parent() const { return parent_; }
    TSpriteEngine* Engine() const { return engine_; }
    int Count() const { return children_ ? static_cast<int>(children_->size()) : 0; }
    // The i-th child in creation order. Throws ESpriteError "Index of the list exceeds the
    // range. (i)" without children, std::out_of_range outside an existing list.
    TSprite* Items(int i) const;
    // Children in creation order / ascending Z; null when the sprite has no children.
    const std::vector<TSprite*>* Children() const { return children_.get(); }
    const std::vector<TSprite*>* ZOrderList() const { return zOrder_.get(); }

    bool IsDead() const { return isDead_; }
    int Z() const { return z_; }
    void SetZ(int value);
    // Queues the sprite for the engine's next Sweep (once); no-op without an engine and on
    // the engine itself.
    void Kill();
    // Frees every child, last first.
    void Clear();

    void Move(int MoveCount);
    void Draw();
    // Calls DoCollide for each sprite this one hits; returns the number of hits.
    int Collide();
    // Collide for a probe's own test: other probes are passed over, neither asked nor
    // counted, as a probe is nothing to another probe (a crowd of walkers has thousands of
    // probes lying on one another).
    int CollideExceptProbes();
    // Collide for a head or side probe, whose reaction is to what stops it: besides other
    // probes, whatever does not stop a probe (see StopsProbes) is passed over, neither
    // asked nor counted (walkers piled on one another are nothing to their side probes).
    int CollideStoppers();
    // A tile background, an obstacle marker or a contact solid for probes: what a head or
    // side probe reacts to. Fixed over a sprite's life (the collision index files it so).
    bool StopsProbes();

    double WorldX() const;
    double WorldY() const;

    bool CollideEnabled = true;
    bool MoveEnabled = true;
    bool Visible = true;
    TSpriteField<double> X{this};  // pixels, relative to the parent
    TSpriteField<double> Y{this};
    TSpriteField<int32_t> Width{this};  // pixels
    TSpriteField<int32_t> Height{this};
    TTileRole TileRole = TTileRole::None;

    // Called by the position and size fields when they change.
    void BoundsChanged();
    bool FieldBounds() const { return fieldBounds_; }

protected:
    void SetFieldBounds(bool v);
    // The engine builds itself with no parent and then claims itself as its engine.
    void SetEngine(TSpriteEngine* e) { engine_ = e; }

private:
    friend class TSpriteEngine;
    friend class TCollideIndex;
    int CollideWith(TCollideScope scope);
    void AddChild(TSprite* child);
    void RemoveChild(TSprite* child);
    void InsertZ(TSprite* child);

    TSprite* parent_ = nullptr;
    std::unique_ptr<std::vector<TSprite*>> children_;  // owned sprites, creation order
    bool isDead_ = false;
    std::unique_ptr<std::vector<TSprite*>> zOrder_;
    int z_ = 0;
    TSpriteEngine* engine_ = nullptr;
    bool fieldBounds_ = true;

    // Collision index bookkeeping (engine children only); see CollideIndex.h.
    int indexSlot_ = -1;       // position in the engine's Children; -1 when unknown
    bool indexDirty_ = false;  // queued for re-indexing
    int cellX0_ = 0, cellY0_ = 0, cellX1_ = -1, cellY1_ = -1;  // cells it is listed in
    uint8_t indexMode_ = 0;  // 0 not indexed, 1 in cells, 2 asked every time
    uint8_t indexList_ = 0;  // while in cells: which cells (TCollideIndex::List)
};

template <class T>
void TSpriteField<T>::Changed() {
    if (owner_ != nullptr) owner_->BoundsChanged();
}
