// Collision probes: what each counts as solid, tiles, obstacles, trampling, visibility,
// and the physics base's push-out and walking items.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/level/LevelSession.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/CheckPointSprite.h"
#include "sprites/engine/CheckSideSprite.h"
#include "sprites/engine/CheckUpSprite.h"
#include "sprites/engine/GameSprite.h"
#include "sprites/engine/SuperSprite1.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/triggers/Obstacle.h"
#include "support/SpriteTestHost.h"

namespace {

// A level object whose nature the test sets.
class TThing : public TGameSprite {
public:
    // Gives the thing a 16x16 box with the "Obstacle" picture so probes have something to overlap;
    // the public fields below decide how each probe treats it.
    explicit TThing(TSprite* parent) : TGameSprite(parent) {
        Image = FindPicture(ImageListNo::General, "Obstacle");
        Width = 16;
        Height = 16;
    }
    // Each override just returns a field the test sets, so one class can play a brick, a walker, a
    // hidden block or scenery.
    bool SolidForProbes() const override { return solid; }
    bool SolidUnderfoot() const override { return underfoot; }
    // The count goes up before the optional throw, so a test can count calls even when the error
    // is caught further up.
    void OnTrample() override {
        ++trampled;
        if (throws) throw std::runtime_error("trample");
    }
    // RidersMoveWithAShuttlingPlatform sets this to -1 and expects a rider standing on the thing
    // to go from x 30 to 29.
    int RiderShift() const override { return shift; }
    bool solid = false, underfoot = false, throws = false;
    int trampled = 0, shift = 0;
};

// Creates a probe of type P with the host's engine as parent and places it; the test keeps only
// the raw pointer.
template <class P>
P* ProbeAt(SpriteTestHost& host, double x, double y) {
    auto* p = new P(&host.engine_);
    p->X = x;
    p->Y = y;
    return p;
}

}  // namespace

TEST(Probe, OverEmptyTilesGetsMinus99AndNoTouch) {
    SpriteTestHost host;
    host.MakeBackground();
    host.Floor(12, 0, 39, 7);
    auto* p = ProbeAt<TCheckPointSprite>(host, 40, 100);
    // Preset to 5 so the -99 check shows that the frame wrote the tile value rather than leaving
    // it.
    p->Tile = 5;
    host.Frame();
    EXPECT_FALSE(p->Touching);
    EXPECT_EQ(p->Tile, -99);
    p->Y = 192;  // on the floor's first row
    host.Frame();
    EXPECT_TRUE(p->Touching);
    EXPECT_EQ(p->Tile, 7);
    EXPECT_EQ(p->TouchedSprite, host.bg_);
    p->Y = 191;  // its edge touches the floor without overlapping it
    // Cleared by hand so a false result comes from this frame and is not left over from the
    // previous one.
    p->Touching = false;
    host.Frame();
    EXPECT_FALSE(p->Touching);
}

// The 16x16 thing spans 100..115 on both axes; each probe is placed so that it lies inside that
// box, and the table says which probes may report it.
TEST(Probe, WhatCountsAsSolidPerProbe) {
    // thing: a brick or platform (solid), a walker or shell (underfoot only), a hidden block
    // before and after FFinal (solid for the head, underfoot only once final).
    struct Case {
        const char* what;
        bool solid, underfoot;
        bool up, down, side;
    };
    // The down probe follows underfoot, while the up and side probes follow solid; the point probe
    // is checked against solid.
    const Case cases[] = {
        {"brick", true, true, true, true, true},
        {"walker", false, true, false, true, false},
        {"hidden block", true, false, true, false, true},
        {"scenery", false, false, false, false, false},
    };
    // A fresh host per case keeps the sprites of earlier cases out of this one.
    for (const Case& c : cases) {
        SpriteTestHost host;
        auto* thing = new TThing(&host.engine_);
        thing->X = 100;
        thing->Y = 100;
        thing->solid = c.solid;
        thing->underfoot = c.underfoot;
        auto* up = ProbeAt<TCheckUpSprite>(host, 100, 115);
        auto* down = ProbeAt<TCheckDownSprite>(host, 100, 100);
        auto* left = ProbeAt<TCheckLeftSprite>(host, 115, 100);
        auto* right = ProbeAt<TCheckRightSprite>(host, 100, 100);
        auto* point = ProbeAt<TCheckPointSprite>(host, 108, 108);
        host.Frame();
        EXPECT_EQ(up->Touching, c.up) << c.what;
        EXPECT_EQ(down->Touching, c.down) << c.what;
        EXPECT_EQ(left->Touching, c.side) << c.what;
        EXPECT_EQ(right->Touching, c.side) << c.what;
        EXPECT_EQ(point->Touching, c.solid) << c.what;
        // TouchedSprite names the thing only when the down probe touched it, and is null
        // otherwise.
        EXPECT_EQ(down->TouchedSprite, c.down ? thing : nullptr) << c.what;
    }
}

// The obstacle starts hidden; the left probe at 60,52 overlaps it, which sets HitObstacle but not
// Touching, and the up probe ignores it altogether.
TEST(Probe, SideProbeMarksObstacleWithoutTouching) {
    SpriteTestHost host;
    auto* o = new TObstacle(&host.engine_);
    o->X = 50;
    o->Y = 50;
    EXPECT_FALSE(o->Visible);
    auto* left = ProbeAt<TCheckLeftSprite>(host, 60, 52);
    auto* up = ProbeAt<TCheckUpSprite>(host, 50, 60);
    host.Frame();
    EXPECT_TRUE(left->HitObstacle());
    EXPECT_FALSE(left->Touching);
    EXPECT_FALSE(up->Touching);
    left->X = 200;  // the flag stays until its reader clears it
    host.Frame();
    EXPECT_TRUE(left->HitObstacle());
}

// The background scrolls 2 pixels a frame and the obstacle moves with it: 100 - 3 x 2 = 94 after
// three frames.
TEST(Probe, ObstacleStaysOnItsCellWhileTheLevelScrolls) {
    SpriteTestHost host;
    host.MakeBackground();
    host.bg_->ScrollDX = 2;
    auto* o = new TObstacle(&host.engine_);
    o->X = 100;
    host.Frames(3);
    EXPECT_EQ(o->X, 94);
}

TEST(Probe, FootProbeTramplesTwiceAFrameAndBouncesItsOwner) {
    SpriteTestHost host;
    host.MakeBackground();
    host.level_.StartCol = 6;
    host.level_.StartRow = 5;
    auto* hero = new TTavioSprite(&host.engine_);
    auto* thing = new TThing(&host.engine_);
    thing->X = 96;
    thing->Y = 96;  // right under the hero's feet
    thing->CanTrample = true;
    thing->BounceHero = true;
    // Set so the bounce speed can be checked as half of it.
    HostLevel().JumpImpulse = 20;
    hero->ProbeDown()->X = 96;
    hero->ProbeDown()->Y = 96;
    // Only the foot probe is moved, for one step of 16; because the thing has CanTrample and
    // BounceHero set, the hero's foot tramples it and sends the hero up.
    hero->ProbeDown()->Move(16);
    EXPECT_EQ(thing->trampled, 2);  // line probes test twice a frame
    EXPECT_EQ(hero->VState, TVState::Rising);
    EXPECT_EQ(hero->VSpeed, 10);  // JumpImpulse div 2

    // Not the hero's foot: no trample.
    auto* other = ProbeAt<TCheckDownSprite>(host, 96, 96);
    // A plain down probe at the same place leaves the count at 2, so trampling needs the hero's
    // foot probe.
    other->Move(16);
    EXPECT_EQ(thing->trampled, 2);
}

TEST(Probe, TrampleErrorsAreLoggedAndTheFrameGoesOn) {
    SpriteTestHost host;
    packtest::LogMarker log;
    auto* thing = new TThing(&host.engine_);
    thing->CanTrample = true;
    thing->throws = true;
    auto* foot = ProbeAt<TCheckDownSprite>(host, 0, 0);
    // TrampleOn() returns a reference; forcing it true makes this bare probe trample as a hero's
    // foot would.
    foot->TrampleOn() = true;
    EXPECT_NO_THROW(host.Frame());
    // The message is logged once for each of the two tests the line probe makes in a frame, and
    // the exception does not leave Frame.
    EXPECT_EQ(log.Since(), (std::vector<std::string>{"程序在调用OnTrample时发生未知错误", "程序在调用OnTrample时发生未知错误"}));
}

TEST(Probe, ForgetsATouchedSpriteThatLeavesTheTree) {
    SpriteTestHost host;
    auto* thing = new TThing(&host.engine_);
    thing->solid = true;
    auto* p = ProbeAt<TCheckPointSprite>(host, 3, 3);
    host.Frame();
    ASSERT_EQ(p->TouchedSprite, thing);
    // Once the killed thing is swept, the probe must drop its pointer rather than keep one to a
    // freed sprite.
    thing->Kill();
    host.Frame();  // still hit while dead, freed by the sweep
    EXPECT_EQ(p->TouchedSprite, nullptr);
}

// Visibility is read from ShowBox when a probe is made, so turning the option off afterwards
// leaves the shown probe visible.
TEST(Probe, VisibleOnlyWhenBoxesWereShownAtCreation) {
    SpriteTestHost host;
    auto* hidden = ProbeAt<TCheckPointSprite>(host, 0, 0);
    host.options_.ShowBox.SetChecked(true);
    auto* shown = ProbeAt<TCheckUpSprite>(host, 0, 0);
    host.options_.ShowBox.SetChecked(false);
    EXPECT_FALSE(hidden->Visible);
    EXPECT_TRUE(shown->Visible);
    EXPECT_EQ(shown->Width, 16);
    EXPECT_EQ(shown->Height, 1);
    // A hero made with boxes shown carries twelve visible probes.
    host.options_.ShowBox.SetChecked(true);
    auto* hero = new TTavioSprite(&host.engine_);
    EXPECT_TRUE(hero->PointBottomRight()->Visible);
    EXPECT_TRUE(hero->ProbeLeft()->Visible);
    // Two loose probes made earlier, plus the hero and its twelve probes.
    EXPECT_EQ(host.engine_.SpriteCount, 2 + 13);
}

// An unknown picture name leaves width 0, and a probe of zero size never touches the solid floor
// row it stands on.
TEST(Probe, MissingPictureLeavesAProbeOfZeroSize) {
    SpriteTestHost host;
    host.MakeBackground();
    host.Floor(0, 0, 39);
    auto* p = new TCheckPointSprite(&host.engine_);
    p->SetPicture("NoSuchProbe");
    host.Frame();
    EXPECT_EQ(p->Width, 0);
    EXPECT_FALSE(p->Touching);
}

// The four line slots hold the side, up and down probes, and every slot from PointLeft to the end
// holds a point probe owned by the sprite.
TEST(Probe, EachSlotHoldsItsKindOfProbe) {
    SpriteTestHost host;
    auto* s = new TSuperSprite(&host.engine_);
    EXPECT_EQ(s->ProbeLeft()->Side, TProbeSide::Left);
    EXPECT_EQ(s->ProbeRight()->Side, TProbeSide::Right);
    EXPECT_NE(dynamic_cast<TCheckSideSprite*>(s->Probe(TProbeSlot::Left)), nullptr);
    EXPECT_NE(dynamic_cast<TCheckSideSprite*>(s->Probe(TProbeSlot::Right)), nullptr);
    EXPECT_NE(dynamic_cast<TCheckUpSprite*>(s->Probe(TProbeSlot::Up)), nullptr);
    EXPECT_NE(dynamic_cast<TCheckDownSprite*>(s->Probe(TProbeSlot::Down)), nullptr);
    for (size_t i = static_cast<size_t>(TProbeSlot::PointLeft); i < kProbeSlotCount; ++i) {
        EXPECT_NE(dynamic_cast<TCheckPointSprite*>(s->Probes[i]), nullptr) << i;
        EXPECT_EQ(s->Probes[i]->Owner, s) << i;
    }
    // The side probes made by their own names know their side.
    EXPECT_EQ(ProbeAt<TCheckLeftSprite>(host, 0, 0)->Side, TProbeSide::Left);
    EXPECT_EQ(ProbeAt<TCheckRightSprite>(host, 0, 0)->Side, TProbeSide::Right);
}

// With the owner at 100,50 and a 16x31 box, the right-hand items sit at X+Width = 116 and the
// bottom ones at Y+Height = 81; PointTop is one pixel above at 49, and PointBelow is two below the
// bottom at 83.
TEST(Probe, PlaceProbesPutsTwelveAroundTheOwner) {
    SpriteTestHost host;
    auto* s = new TSuperSprite(&host.engine_);
    s->X = 100;
    s->Y = 50;
    s->Width = 16;
    s->Height = 31;
    s->ProbeDown()->Touching = true;
    s->PlaceProbes();
    const std::vector<std::pair<TCheckSprite*, std::pair<double, double>>> want = {
        {s->ProbeLeft(), {100, 50}},       {s->ProbeRight(), {116, 50}},     {s->ProbeUp(), {100, 50}},
        {s->ProbeDown(), {100, 81}},       {s->PointLeft(), {99, 65}},       {s->PointRight(), {117, 65}},
        {s->PointTop(), {108, 49}},        {s->PointBelow(), {108, 83}},     {s->PointTopLeft(), {100, 50}},
        {s->PointBottomLeft(), {100, 81}}, {s->PointTopRight(), {116, 50}},  {s->PointBottomRight(), {116, 81}},
    };
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(want[i].first->X, want[i].second.first) << i;
        EXPECT_EQ(want[i].first->Y, want[i].second.second) << i;
    }
    // PlaceProbes also clears the Touching it found set before the call.
    EXPECT_FALSE(s->ProbeDown()->Touching);
}

TEST(Probe, SettlePushesOutOnePixelPerRule) {
    SpriteTestHost host;
    auto* s = new TSuperSprite(&host.engine_);
    // Each call resets the position to 50,50, sets six flags and runs Settle; other probes such as
    // PointBelow keep whatever they held, so the last case sets it afterwards and settles again.
    auto set = [&](bool l, bool r, bool u, bool d, bool pl, bool pr) {
        s->X = 50;
        s->Y = 50;
        s->ProbeLeft()->Touching = l;
        s->ProbeRight()->Touching = r;
        s->ProbeUp()->Touching = u;
        s->ProbeDown()->Touching = d;
        s->PointLeft()->Touching = pl;
        s->PointRight()->Touching = pr;
        s->Settle();
    };
    set(true, true, false, true, false, false);  // sunk into the floor: rise and stay
    EXPECT_EQ(s->Y, 49);
    EXPECT_EQ(s->X, 50);
    set(true, false, false, false, false, false);  // in a wall on the left
    EXPECT_EQ(s->X, 51);
    set(false, true, false, true, false, false);  // in a wall on the right, on the floor
    EXPECT_EQ(s->X, 49);
    set(false, true, false, false, false, false);  // the right rule needs the floor
    EXPECT_EQ(s->X, 50);
    set(true, true, true, true, false, true);  // buried, the point right hit too
    s->PointBelow()->Touching = true;
    s->X = 50;
    s->Settle();
    EXPECT_EQ(s->X, 49);
}

// The rider finds the platform through PointBelow's TouchedSprite and takes its RiderShift of -1,
// going from 30 to 29.
TEST(Probe, RidersMoveWithAShuttlingPlatform) {
    SpriteTestHost host;
    auto* s = new TSuperSprite(&host.engine_);
    auto* platform = new TThing(&host.engine_);
    platform->shift = -1;
    s->X = 30;
    s->PointBelow()->Touching = true;
    s->PointBelow()->TouchedSprite = platform;
    s->Settle();
    EXPECT_EQ(s->X, 29);
}

// The item sits at y 176, so its 16-pixel box ends on floor row 12 at y 192; the wall in column 8,
// row 11 covers x 128..143.
TEST(Probe, WalkingItemStopsBetweenTwoWallsAndTurnsAtOne) {
    SpriteTestHost host;
    host.MakeBackground();
    host.Floor(12, 0, 39);
    auto* item = new TSuperSprite1(&host.engine_);
    item->Image = FindPicture(ImageListNo::General, "Obstacle");
    item->Width = 16;
    item->Height = 16;
    item->X = 100;
    item->Y = 176;
    host.bg_->SetSolid(8, 11, true);  // a wall at x 128..143
    HostLevel().JumpImpulse = 20;
    host.Frames(40);
    EXPECT_EQ(item->Direction, TFacing::Left);  // turned at the wall
    EXPECT_LT(item->X, 110);

    // Walls on both sides: x 80..95 and 112..127, the item 17 wide from x 95 reaching both.
    host.bg_->SetSolid(5, 11, true);
    host.bg_->SetSolid(7, 11, true);
    item->Width = 17;
    item->X = 95;
    // Three frames let the item settle before x is recorded; the five after that must not move it.
    host.Frames(3);
    const double x = item->X;
    host.Frames(5);
    EXPECT_EQ(item->HSpeed, 0);
    EXPECT_EQ(item->X, x);
}

// One walking item is 13 sprites: itself and its twelve probes, and Kill plus Sweep frees all of
// them.
TEST(Probe, ProbesLeaveWithTheirOwner) {
    SpriteTestHost host;
    auto* item = new TSuperSprite1(&host.engine_);
    EXPECT_EQ(host.engine_.SpriteCount, 13);
    item->Kill();
    host.engine_.Sweep();
    EXPECT_EQ(host.engine_.SpriteCount, 0);
    // A probe freed first empties its owner's slot.
    auto* other = new TSuperSprite(&host.engine_);
    other->PointTop()->Kill();
    host.engine_.Sweep();
    // PlaceProbes and Settle are then called with this slot empty, and the test expects them to
    // run through.
    EXPECT_EQ(other->PointTop(), nullptr);
    other->PlaceProbes();
    other->Settle();
}

// The item is still alive after a normal frame and dies in the first engine step after the hero
// starts dying.
TEST(Probe, WalkingItemsDieWithTheHero) {
    SpriteTestHost host;
    auto* hero = new TTavioSprite(&host.engine_);
    auto* item = new TSuperSprite1(&host.engine_);
    host.Frame();
    EXPECT_FALSE(item->IsDead());
    hero->SetState(THeroState::Dying);
    host.engine_.Move(16);
    EXPECT_TRUE(item->IsDead());
}
