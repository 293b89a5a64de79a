// The indexed Collide against the plain tree walk on randomised worlds: every DoCollide
// call, its order, Done and every count must be the same.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "media/util/Random.h"
#include "sprites/engine/SpriteContact.h"
#include "sprites/engine/SpriteEngine.h"

namespace {

struct World;

// A sprite whose every pass draws its choices from the world's generator: if the two runs
// ever differ in a call, the generators drift apart and the logs show it.
class TRandomSprite : public TSprite {
public:
    TRandomSprite(TSprite* parent, World& w);
    void DoMove(int) override;
    void DoCollide(TSprite* other, bool& done) override;
    bool HitTest(TSprite* other) override;
    World& world;
    int Id;
};

// Bounds that are not the field rectangle: a wide strip that follows Y only.
class TStripSprite : public TRandomSprite {
public:
    TStripSprite(TSprite* parent, World& w) : TRandomSprite(parent, w) { SetFieldBounds(false); }
    TRect GetBounds() override { return Bounds(-1000, static_cast<int>(std::trunc(WorldY())), 3000, 6); }
};

// Solid for probes: what a head or side probe's query asks (CollideStoppers).
class TStopperSprite : public TRandomSprite, public TSpriteContact {
public:
    TStopperSprite(TSprite* parent, World& w) : TRandomSprite(parent, w), TSpriteContact(this) {}
    bool SolidForProbes() const override { return true; }
};

struct World {
    explicit World(uint64_t seed, bool indexed) : rng(seed) { engine.UseCollideIndex = indexed; }
    TSpriteEngine engine;
    GameRandom rng;
    std::vector<int64_t> log;
    int nextId = 0;
    int nestedBudget = 0;

    TRandomSprite* Make(TSprite* parent) {
        TRandomSprite* s = nullptr;
        switch (rng.Random(40)) {
            case 0: s = new TStripSprite(parent, *this); break;
            case 1: case 2: case 3: case 4: s = new TStopperSprite(parent, *this); break;
            default: s = new TRandomSprite(parent, *this); break;
        }
        if (rng.Random(4) == 0) s->TileRole = TTileRole::Probe;
        s->X = rng.Random(700) - 50;
        s->Y = rng.Random(340) - 50;
        if (parent != &engine) {
            s->X = rng.Random(60) - 30;
            s->Y = rng.Random(60) - 30;
        }
        s->Width = rng.Random(40);
        s->Height = rng.Random(40);
        s->SetZ(rng.Random(5));
        return s;
    }
    TSprite* Pick() {
        if (engine.Count() == 0) return nullptr;
        TSprite* s = engine.Items(rng.Random(engine.Count()));
        while (s->Count() > 0 && rng.Random(2) == 0) s = s->Items(rng.Random(s->Count()));
        return s;
    }
};

TRandomSprite::TRandomSprite(TSprite* parent, World& w) : TSprite(parent), world(w), Id(w.nextId++) {}

void TRandomSprite::DoMove(int) {
    auto& r = world.rng;
    switch (r.Random(12)) {
        case 0: X = r.Random(700) - 50; Y = r.Random(340) - 50; break;  // teleport
        case 1: SetZ(r.Random(5)); break;
        case 2: if (r.Random(4) == 0) Kill(); break;
        case 3: CollideEnabled = r.Random(3) != 0; break;
        case 4: if (r.Random(3) == 0) world.Make(r.Random(4) == 0 ? static_cast<TSprite*>(this) : &world.engine); break;
        case 5: Width = r.Random(40); Height = r.Random(40); break;
        default: X += r.Random(9) - 4; Y += r.Random(9) - 4; break;
    }
    if (r.Random(5) != 0) {
        world.log.push_back(-1000000 - Id);
        // The three scopes: everyone, all but probes, only what stops probes.
        switch (r.Random(3)) {
            case 0: world.log.push_back(Collide()); break;
            case 1: world.log.push_back(CollideExceptProbes()); break;
            default: world.log.push_back(CollideStoppers()); break;
        }
    }
}

void TRandomSprite::DoCollide(TSprite* other, bool& done) {
    auto* o = static_cast<TRandomSprite*>(other);
    world.log.push_back(int64_t(Id) * 100000 + o->Id * 10 + (done ? 1 : 0));
    auto& r = world.rng;
    switch (r.Random(16)) {
        case 0: done = true; break;
        case 1: Kill(); break;
        case 2: CollideEnabled = false; break;
        case 3: o->X = r.Random(700) - 50; break;  // moves the other away or into the rect
        case 4: if (TSprite* s = world.Pick()) { s->X = X; s->Y = Y; } break;  // into the rect
        case 5: world.Make(&world.engine); break;
        case 6: o->CollideEnabled = false; break;
        case 7: if (TSprite* s = world.Pick()) world.Make(s); break;
        case 8:
            if (world.nestedBudget > 0) {
                --world.nestedBudget;
                if (TSprite* s = world.Pick()) world.log.push_back(s->Collide());
            }
            break;
        case 9: if (r.Random(8) == 0) { world.engine.X = r.Random(5) - 2; } break;
        case 10: if (r.Random(4) == 0) world.Make(o); break;  // a child for the sprite just hit
        default: break;
    }
}

bool TRandomSprite::HitTest(TSprite* other) {
    // A fine test that refuses some pairs, from the state of both.
    return (Id * 7 + static_cast<TRandomSprite*>(other)->Id) % 11 != 0;
}

std::vector<int64_t> RunWorld(uint64_t seed, bool indexed, int sprites, int frames) {
    World w(seed, indexed);
    for (int i = 0; i < sprites; ++i) {
        TSprite* parent = &w.engine;
        if (i > 10 && w.rng.Random(10) == 0) parent = w.Pick();
        w.Make(parent);
    }
    for (int f = 0; f < frames; ++f) {
        w.nestedBudget = 3;
        w.engine.Move(16);
        w.log.push_back(-7);
        w.log.push_back(w.engine.SpriteCount);
        w.engine.Sweep();
        w.engine.X = 0;
    }
    return w.log;
}

TEST(CollideEquivalence, IndexedQueryMatchesTheWalkCallForCall) {
    struct Case {
        uint64_t seed;
        int sprites, frames;
    };
    std::vector<Case> cases;
    for (uint64_t seed = 1; seed <= 12; ++seed) cases.push_back({seed, 150 + 40 * static_cast<int>(seed), 25});
    // More children than one word of the query's summary bits covers (64 x 64 slots).
    cases.push_back({13, 4400, 2});
    size_t calls = 0;
    for (const Case& c : cases) {
        const auto walk = RunWorld(c.seed, false, c.sprites, c.frames);
        const auto fast = RunWorld(c.seed, true, c.sprites, c.frames);
        ASSERT_EQ(walk.size(), fast.size()) << "seed " << c.seed;
        for (size_t i = 0; i < walk.size(); ++i) ASSERT_EQ(walk[i], fast[i]) << "seed " << c.seed << " entry " << i;
        calls += walk.size();
    }
    EXPECT_GT(calls, 10000u);  // the worlds really collided
}

}  // namespace
