// The sprite tree: Z order, deferred removal, the move and draw passes, Collide's rules,
// the pattern animation, image centring and the pixel hit test.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/PictureCollectionItem.h"
#include "media/draw/Surface.h"
#include "sprites/engine/ImagePixelTest.h"
#include "sprites/engine/ImageSprite.h"
#include "sprites/engine/SpriteEngine.h"
#include "tests/PackFixtures.h"

using namespace packtest;

namespace {

std::vector<std::string>* gLog = nullptr;

// A sprite that reports its passes into a shared log under its name.
class TLogSprite : public TSprite {
public:
    TLogSprite(TSprite* parent, std::string name, int x = 0, int y = 0, int w = 10, int h = 10)
        : TSprite(parent), Name(std::move(name)) {
        X = x;
        Y = y;
        Width = w;
        Height = h;
    }
    ~TLogSprite() override {
        if (gLog) gLog->push_back("free " + Name);
    }
    void DoMove(int) override {
        if (gLog) gLog->push_back("move " + Name);
        if (OnMove) OnMove(*this);
    }
    void DoDraw() override {
        if (gLog) gLog->push_back("draw " + Name);
    }
    void DoCollide(TSprite* other, bool& done) override {
        auto* o = dynamic_cast<TLogSprite*>(other);
        if (gLog) gLog->push_back(Name + " hits " + (o ? o->Name : "?"));
        if (OnCollide) OnCollide(*this, *other, done);
    }
    std::string Name;
    std::function<void(TLogSprite&)> OnMove;
    std::function<void(TLogSprite&, TSprite&, bool&)> OnCollide;
};

class SpriteTree : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override {
        gLog = nullptr;
    }
    std::vector<std::string> log;
    Surface surface{320, 240};
    TSpriteEngine engine;
};

std::vector<std::string> Names(const std::vector<TSprite*>* list) {
    std::vector<std::string> out;
    if (list)
        for (auto* s : *list) out.push_back(static_cast<TLogSprite*>(s)->Name);
    return out;
}

TEST_F(SpriteTree, ListsExistOnlyWhileThereAreChildren) {
    EXPECT_EQ(engine.Children(), nullptr);
    EXPECT_EQ(engine.ZOrderList(), nullptr);
    EXPECT_THROW(engine.Items(3), ESpriteError);
    try {
        engine.Items(3);
    } catch (const ESpriteError& e) {
        EXPECT_STREQ(e.what(), "Index of the list exceeds the range. (3)");
    }
    auto* a = new TLogSprite(&engine, "a");
    EXPECT_EQ(engine.Count(), 1);
    EXPECT_EQ(engine.SpriteCount, 1);
    EXPECT_EQ(a->Engine(), &engine);
    EXPECT_THROW(engine.Items(1), std::out_of_range);
    auto* child = new TLogSprite(a, "child");
    EXPECT_EQ(child->Engine(), &engine);
    EXPECT_EQ(engine.SpriteCount, 2);
    a->Kill();
    engine.Sweep();
    EXPECT_EQ(engine.Children(), nullptr);
    EXPECT_EQ(engine.ZOrderList(), nullptr);
    EXPECT_EQ(engine.SpriteCount, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"free a", "free child"}));
}

TEST_F(SpriteTree, EqualZPutsTheNewestFirstAndSetZToTheSameValueMovesNothing) {
    auto* a = new TLogSprite(&engine, "a");
    auto* b = new TLogSprite(&engine, "b");
    auto* c = new TLogSprite(&engine, "c");
    c->SetZ(-1);
    auto* d = new TLogSprite(&engine, "d");
    d->SetZ(5);
    EXPECT_EQ(Names(engine.ZOrderList()), (std::vector<std::string>{"c", "b", "a", "d"}));
    a->SetZ(0);  // same value: stays after b
    EXPECT_EQ(Names(engine.ZOrderList()), (std::vector<std::string>{"c", "b", "a", "d"}));
    a->SetZ(5);  // re-inserted before the older d of equal Z
    EXPECT_EQ(Names(engine.ZOrderList()), (std::vector<std::string>{"c", "b", "a", "d"}));
    b->SetZ(7);
    EXPECT_EQ(Names(engine.ZOrderList()), (std::vector<std::string>{"c", "a", "d", "b"}));
    EXPECT_EQ(Names(engine.Children()), (std::vector<std::string>{"a", "b", "c", "d"}));
    engine.SetSurface(&surface);
    engine.Draw();
    EXPECT_EQ(log, (std::vector<std::string>{"draw c", "draw a", "draw d", "draw b"}));
}

TEST_F(SpriteTree, SpritesCreatedDuringMoveWaitAndKilledOnesFinishThePass) {
    auto* a = new TLogSprite(&engine, "a");
    auto* b = new TLogSprite(&engine, "b");
    bool fired = false;  // a fires once: b is freed by the sweep and must not be touched again
    a->OnMove = [&](TLogSprite& self) {
        if (self.Name == "a" && !fired) {
            fired = true;
            new TLogSprite(&engine, "bullet");
            b->Kill();
            b->Kill();  // queued once
        }
    };
    engine.Move(16);
    EXPECT_EQ(log, (std::vector<std::string>{"move a", "move b"}));
    EXPECT_TRUE(b->IsDead());
    EXPECT_EQ(engine.KillList.size(), 1u);
    log.clear();
    engine.Sweep();
    engine.Move(16);
    EXPECT_EQ(log, (std::vector<std::string>{"free b", "move a", "move bullet"}));
}

TEST_F(SpriteTree, SweepFreesInReverseOrderOfKillingSubtreeFirst) {
    auto* a = new TLogSprite(&engine, "a");
    new TLogSprite(a, "a1");
    auto* a2 = new TLogSprite(a, "a2");
    auto* b = new TLogSprite(&engine, "b");
    b->Kill();
    a->Kill();
    a2->Kill();  // freed with a's subtree first? no: it was killed last, so it goes first
    engine.Sweep();
    EXPECT_EQ(log, (std::vector<std::string>{"free a2", "free a", "free a1", "free b"}));
    EXPECT_TRUE(engine.KillList.empty());
    EXPECT_EQ(engine.SpriteCount, 0);
}

TEST_F(SpriteTree, KilledChildInsideAKilledParentLeavesTheKillList) {
    auto* a = new TLogSprite(&engine, "a");
    auto* a1 = new TLogSprite(a, "a1");
    a1->Kill();
    a->Kill();  // freeing a frees a1, which takes itself off the list
    engine.Sweep();
    EXPECT_EQ(log, (std::vector<std::string>{"free a", "free a1"}));
}

TEST_F(SpriteTree, MoveEnabledAndVisibleCoverTheSubtree) {
    auto* a = new TLogSprite(&engine, "a");
    new TLogSprite(a, "a1");
    a->MoveEnabled = false;
    engine.Move(16);
    EXPECT_TRUE(log.empty());
    engine.SetSurface(&surface);
    a->Visible = false;
    engine.Draw();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine.DrawnCount, 1);  // the engine itself lies on the surface
}

TEST_F(SpriteTree, ChildrenOfAnOffSurfaceParentAreStillDrawn) {
    engine.SetSurface(&surface);
    EXPECT_EQ(engine.SurfaceRect, (TRect{0, 0, 320, 240}));
    EXPECT_EQ(int(engine.Width), 320);
    auto* a = new TLogSprite(&engine, "a", -500, 0);
    new TLogSprite(a, "a1", 510, 0);  // world x 10
    new TLogSprite(&engine, "edge", 320, 0);  // touches the right edge only
    engine.Draw();
    EXPECT_EQ(log, (std::vector<std::string>{"draw a1"}));
    EXPECT_EQ(engine.DrawnCount, 2);  // the engine and a1
    engine.SetSurface(nullptr);
    EXPECT_EQ(engine.Surface, nullptr);
}

TEST_F(SpriteTree, NothingIsDrawnWithoutADrawableSurface) {
    new TLogSprite(&engine, "a");
    engine.Draw();
    EXPECT_EQ(engine.DrawnCount, 0);
    engine.SetSurface(&surface);
    surface.SetCanDraw(false);
    engine.Draw();
    EXPECT_EQ(engine.DrawnCount, 0);
    EXPECT_TRUE(log.empty());
    surface.SetCanDraw(true);
    engine.Draw();
    EXPECT_EQ(log, (std::vector<std::string>{"draw a"}));
}

TEST_F(SpriteTree, PositionFieldsReadAndWriteAsNumbers) {
    auto* a = new TLogSprite(&engine, "a", 3, 4);
    auto x = a->X;  // a detached copy
    x += 10;
    EXPECT_DOUBLE_EQ(a->X, 3);
    EXPECT_DOUBLE_EQ(x, 13);
    a->X += 0.5;
    a->Y = a->X * 2;
    ++a->Width;
    EXPECT_DOUBLE_EQ(a->Y, 7);
    EXPECT_EQ(a->Width, 11);
    EXPECT_EQ(a->GetBounds(), (TRect{3, 7, 14, 17}));
}

TEST_F(SpriteTree, FarAwayAndBrokenPositionsGiveSaneRectangles) {
    auto* a = new TLogSprite(&engine, "a", 0, 0, 8, 8);
    struct Case {
        double x;
        int left;
    };
    const Case cases[] = {{-3.9, -3}, {3.9, 3}, {1e300, 1 << 29}, {-1e300, -(1 << 29)}, {std::nan(""), -(1 << 29)}};
    for (const auto& c : cases) {
        a->X = c.x;
        EXPECT_EQ(a->GetBounds().Left, c.left) << c.x;
        EXPECT_EQ(a->GetBounds().Width(), 8);
    }
    auto* p = new TLogSprite(&engine, "p", 0, 0, 8, 8);
    EXPECT_EQ(p->Collide(), 0);
}

TEST_F(SpriteTree, ASpriteWithoutParentHasNoEngine) {
    TLogSprite loose(nullptr, "loose");
    loose.Kill();
    EXPECT_FALSE(loose.IsDead());
    engine.Kill();  // the engine is never swept away
    engine.Sweep();
    EXPECT_TRUE(engine.KillList.empty());
    EXPECT_EQ(loose.Collide(), 0);
    EXPECT_EQ(engine.SpriteCount, 0);
}

// Collide runs through the index by default; each case runs both ways.
class CollideRules : public SpriteTree, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SpriteTree::SetUp();
        engine.UseCollideIndex = GetParam();
    }
};

TEST_P(CollideRules, DeadOrDisabledProbersCallNothing) {
    auto* p = new TLogSprite(&engine, "p");
    new TLogSprite(&engine, "q");
    EXPECT_EQ(p->Collide(), 1);
    p->Kill();
    log.clear();
    EXPECT_EQ(p->Collide(), 0);
    EXPECT_TRUE(log.empty());
    auto* r = new TLogSprite(&engine, "r");
    r->CollideEnabled = false;
    EXPECT_EQ(r->Collide(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_P(CollideRules, TouchingEdgesDoNotHitAndDisabledSubtreesAreSkipped) {
    auto* p = new TLogSprite(&engine, "p", 100, 100, 16, 16);
    new TLogSprite(&engine, "right", 116, 100, 16, 16);
    new TLogSprite(&engine, "below", 100, 116, 16, 16);
    new TLogSprite(&engine, "corner", 115, 115, 16, 16);
    auto* off = new TLogSprite(&engine, "off", 100, 100, 16, 16);
    off->CollideEnabled = false;
    new TLogSprite(off, "offchild", 0, 0, 16, 16);
    auto* holder = new TLogSprite(&engine, "holder", -100, -100, 5, 5);
    new TLogSprite(holder, "deep", 200, 200, 5, 5);  // world (100, 100)
    EXPECT_EQ(p->Collide(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"p hits corner", "p hits deep"}));
    EXPECT_EQ(engine.HitSprite, p);
    EXPECT_EQ(engine.HitRect, (TRect{100, 100, 116, 116}));
}

TEST_P(CollideRules, DoneOnTheFirstSiblingStillReachesTheSecondButStopsDescent) {
    auto* p = new TLogSprite(&engine, "p", 0, 0, 20, 20);
    auto* a = new TLogSprite(&engine, "a", 5, 5, 5, 5);
    new TLogSprite(a, "a-child", 0, 0, 5, 5);
    auto* b = new TLogSprite(&engine, "b", 10, 10, 5, 5);
    new TLogSprite(b, "b-child", 0, 0, 5, 5);
    p->OnCollide = [](TLogSprite&, TSprite&, bool& done) { done = true; };
    EXPECT_EQ(p->Collide(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"p hits a", "p hits b"}));
    // A prober that kills itself also stops descending, but still meets the siblings.
    log.clear();
    p->OnCollide = [](TLogSprite& self, TSprite&, bool&) { self.Kill(); };
    EXPECT_EQ(p->Collide(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"p hits a", "p hits b"}));
}

TEST_P(CollideRules, ProberWithoutDoneDescendsIntoChildren) {
    auto* p = new TLogSprite(&engine, "p", 0, 0, 20, 20);
    auto* a = new TLogSprite(&engine, "a", 5, 5, 5, 5);
    new TLogSprite(a, "a-child", 0, 0, 5, 5);
    EXPECT_EQ(p->Collide(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"p hits a", "p hits a-child"}));
}

TEST_P(CollideRules, SpritesMovedIntoTheRectDuringACollideAreHitLater) {
    auto* p = new TLogSprite(&engine, "p", 0, 0, 20, 20);
    new TLogSprite(&engine, "a", 5, 5, 5, 5);
    auto* far = new TLogSprite(&engine, "far", 900, 900, 5, 5);
    p->OnCollide = [&](TLogSprite&, TSprite& other, bool&) {
        if (&other != far) {
            far->X = 1;
            far->Y = 1;
            new TLogSprite(&engine, "late", 0, 0, 20, 20);  // made during the query: not visited
        }
    };
    EXPECT_EQ(p->Collide(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"p hits a", "p hits far"}));
}

INSTANTIATE_TEST_SUITE_P(WalkAndIndex, CollideRules, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Indexed" : "Walk"; });

struct AnimCase {
    bool looped;
    int frameCount;
    double pos, speed;
    int moves;
    double wantPos, wantSpeed;
};

TEST(ImageSpriteAnimation, StepsWrapsAndStops) {
    const AnimCase cases[] = {
        {false, 4, 0, 0.5 / 16, 8, 3, 0},        // one-shot stops on its last frame
        {false, 4, 0, 0.5 / 16, 5, 2.5, 0.5 / 16},  // still running
        {true, 0, 2, 1, 3, 0, 1},                 // looped without frames stays at 0
        {true, 4, 3.5, 1.0 / 16, 1, 0.5, 1.0 / 16},  // 4.5 mod 4
        {true, 4, 0.5, -1.0 / 16, 1, 3.5, -1.0 / 16},  // -0.5 wraps to 3.5
        {false, 4, 0.5, -1.0 / 16, 1, 0, 0},        // one-shot backwards stops at 0
        {false, 0, 0, 1, 1, 0, 0},                  // no frames: clamped to -1, then 0
    };
    for (const auto& c : cases) {
        TImageSprite s(nullptr);
        s.FrameLooped = c.looped;
        s.FrameCount = c.frameCount;
        s.FramePos = c.pos;
        s.FrameSpeed = c.speed;
        for (int i = 0; i < c.moves; ++i) s.DoMove(16);
        EXPECT_DOUBLE_EQ(s.FramePos, c.wantPos) << c.frameCount << " " << c.pos << " " << c.moves;
        EXPECT_DOUBLE_EQ(s.FrameSpeed, c.wantSpeed);
    }
}

constexpr TColor kKey = RGB(255, 0, 255);
constexpr TColor kInk = RGB(0, 0, 255);

// A w x h picture of `frames` patterns side by side; each pattern has ink only where
// solid(x, y) says so (x, y within the pattern).
TPictureCollectionItem Shape(int w, int h, int frames, const std::function<bool(int, int)>& solid) {
    std::vector<TColor> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * frames; ++x) px.push_back(solid(x % w, y) ? kInk : kKey);
    TPictureCollectionItem item;
    item.SetPicture(Picture(w * frames, h, px));
    item.PatternWidth = w;
    item.PatternHeight = h;
    item.TransparentColor = kKey;
    return item;
}

TEST(ImageSprite, DrawRectCentresTheImageAndDrawDrawsTheFrame) {
    TSpriteEngine engine;
    Surface surface(32, 32);
    surface.Fill(0);
    engine.SetSurface(&surface);
    auto dot = Shape(4, 4, 2, [](int x, int y) { return x == 1 && y == 2; });
    auto* s = new TImageSprite(&engine);
    s->Image = &dot;
    s->X = 10.9;  // truncated to 10
    s->Y = 3;
    s->Width = 9;   // (9 - 4) / 2 = 2
    s->Height = 1;  // (1 - 4) / 2 = -1 (toward zero)
    EXPECT_EQ(s->DrawRect(), (TRect{12, 2, 21, 3}));
    s->FrameStart = 1;
    s->FramePos = 0.9;
    EXPECT_EQ(s->DrawFrameIndex(), 1);
    engine.Draw();
    EXPECT_EQ(surface.Pixel(13, 4), ToPixel565(kInk));
    EXPECT_EQ(surface.Pixel(12, 2), 0);
}

TEST(ImageSprite, TransparentOverlapDoesNotCollideWhenEitherTestsPixels) {
    TSpriteEngine engine;
    // a solid on its left half, b on its right half, b 4 pixels right of a: the
    // rectangles overlap on a's right half and b's left half, transparent in both.
    auto left = Shape(8, 8, 1, [](int x, int) { return x < 4; });
    auto right = Shape(8, 8, 1, [](int x, int) { return x >= 4; });
    auto* a = new TImageSprite(&engine);
    a->Image = &left;
    a->Width = a->Height = 8;
    auto* b = new TImageSprite(&engine);
    b->Image = &right;
    b->Width = b->Height = 8;
    b->X = 4;
    for (bool aTests : {false, true}) {
        a->PixelTest = aTests;
        b->PixelTest = !aTests;
        EXPECT_EQ(a->Collide(), 0);
        EXPECT_EQ(b->Collide(), 0);
    }
    a->PixelTest = b->PixelTest = false;
    EXPECT_EQ(a->Collide(), 1);  // rectangles alone
    b->PixelTest = true;
    b->X = -1;  // one common solid column: world x 3 (a's x 3, b's x 4)
    EXPECT_EQ(a->Collide(), 1);
    // A sprite without an image meets nothing pixel by pixel.
    b->Image = nullptr;
    EXPECT_EQ(a->Collide(), 0);
}

// ImagePixelTest on raw frames of every depth: a 2x2 frame with one solid pixel at (1, 1).
TEST(ImagePixelTest, ComparesEveryDepthAgainstItsKey) {
    struct Depth {
        int bits;
        uint32_t key, ink;
    };
    for (const Depth d : {Depth{8, 0, 7}, Depth{16, 0xF81F, 0x001F}, Depth{24, 0xFF00FF, 0x0000FF},
                          Depth{32, 0xAAFF00FF, 0x000000FF}}) {
        const int bpp = d.bits / 8;
        std::vector<uint8_t> bits(static_cast<size_t>(2 * 2 * bpp));
        auto put = [&](int x, int y, uint32_t v) {
            for (int i = 0; i < bpp; ++i) bits[static_cast<size_t>((y * 2 + x) * bpp + i)] = (v >> (8 * i)) & 0xFF;
        };
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) put(x, y, d.key);
        put(1, 1, d.ink);
        TPixelFrame f;
        f.Bits = bits.data();
        f.Pitch = 2 * bpp;
        f.BitCount = d.bits;
        f.Width = f.Height = 2;
        f.TransparentPixel = d.key;
        SCOPED_TRACE(d.bits);
        EXPECT_TRUE(ImagePixelTest(f, 0, 0, f, 0, 0));    // solid on solid
        EXPECT_FALSE(ImagePixelTest(f, 0, 0, f, 1, 0));   // solid over transparent
        EXPECT_FALSE(ImagePixelTest(f, 0, 0, f, 2, 2));   // touching corners
        EXPECT_FALSE(ImagePixelTest(f, 5, 5, f, -5, 0));  // apart
        if (d.bits == 32) {
            // Only the low 24 bits count: a solid pixel differing from the key in the top
            // byte alone is transparent.
            put(1, 1, d.key & 0xFFFFFF);
            EXPECT_FALSE(ImagePixelTest(f, 0, 0, f, 0, 0));
        }
        TPixelFrame noData = f;
        noData.Bits = nullptr;
        EXPECT_TRUE(ImagePixelTest(f, 0, 0, noData, 1, 0));  // the rectangles decide
        TPixelFrame other = f;
        other.BitCount = d.bits == 8 ? 16 : 8;
        EXPECT_TRUE(ImagePixelTest(f, 0, 0, other, 1, 0));  // formats differ: rectangles decide
    }
}

}  // namespace
