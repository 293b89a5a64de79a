// The hero's shots on a hand-built level: their paths over flat ground and against a wall,
// the fireball's hops, its end in a pit, the flying hero's fireballs, the two-shot limit, what they do to enemies (one hit each, the cloud's three, every
// enemy they overlap, none to an enemy immune to hits), and the menu's choice of kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/PictureCollectionItem.h"
#include "data/ResPack.h"
#include "data/PowerStatus.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/Sprite_Factory_Method_Create.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/enemies/Enemy.h"
#include "sprites/objects/enemies/EnemyCloud.h"
#include "sprites/objects/weapons/BulletArrow.h"
#include "sprites/objects/weapons/BulletFireBall.h"
#include "sprites/objects/weapons/BulletLaser.h"
#include "support/SpriteTestHost.h"
#include "support/BuildPaths.h"

namespace {

// The three kinds with the sizes of the shipped pictures.
struct Kind {
    const char* type;     // player.BulletType
    const char* cls;      // the class made
    const char* sound;    // played when it is made
    const char* picture;  // its picture in the effects list
    int w, h;             // its picture
    bool arc;             // falls in an arc and dies on tiles
    int right, left;      // pixels a frame forward when fired right, left
};
constexpr Kind kKinds[] = {
    {"FireBall", "TBulletFireBall", "fireball", "bullet_fireball", 10, 10, true, 4, 4},
    {"Laser", "TBulletLaser", "laser", "bullet_laser", 16, 6, false, 8, 4},
    {"Arrow", "TBulletArrow", "Arrow", "bullet_Arrow", 16, 7, false, 8, 4},
};

// An enemy that shots pass by untouched, as the boss's bullets are.
class TImmuneEnemy : public TEnemy {
public:
    explicit TImmuneEnemy(TSprite* parent) : TEnemy(parent) {
        Width = 16;
        Height = 16;
    }
    bool ImmuneToHits() const override { return true; }
};

// A floor along row 12 (y 192); a fire hero stands on it at x 80, y 160 (32 high).
struct ShotLevel {
    explicit ShotLevel(const char* type = "FireBall") {
        host.AddPicture(1, "bullet_fireball", 10, 10, 4);
        host.AddPicture(1, "bullet_laser", 16, 6, 3);
        host.AddPicture(1, "bullet_Arrow", 16, 7, 2);
        host.AddPicture(1, "bullet_Arrow_b", 16, 7, 2);
        host.AddPicture(1, "Bonus100", 16, 8);
        host.AddPicture(3, "Enemy-toad", 16, 16, 2);
        host.AddPicture(3, "Enemy-Cloud", 32, 24, 2);
        host.AddPicture(3, "Enemy-Cloud2", 32, 24, 2);
        host.MakeBackground();
        host.Floor(12, 0, 39);
        host.level_.StartCol = 5;
        host.level_.StartRow = 10;
        HostGame().player.FStatus = fsFire;
        HostGame().player.BulletType = type;
        hero = new TTavioSprite(&host.engine_);
        host.Frames(10);
        host.sounds_.clear();
    }
    // Live shots, in the order made.
    std::vector<TBullet*> Shots() {
        std::vector<TBullet*> out;
        for (TSprite* s : *host.engine_.Children())
            if (auto* b = dynamic_cast<TBullet*>(s); b != nullptr && !Gone(b)) out.push_back(b);
        return out;
    }
    // One shot: fire held for a single frame, then released.
    TBullet* Fire() {
        const size_t before = Shots().size();
        host.Hold(Bit(Button(1)));
        host.Frame();
        host.Hold(0);
        const auto shots = Shots();
        return shots.size() > before ? shots.back() : nullptr;
    }
    TSprite* Make(const char* cls, double x, double y) {
        TSprite* s = CreateSpriteByName(&host.engine_, cls);
        EXPECT_NE(s, nullptr) << cls;
        if (s != nullptr) {
            s->X = x;
            s->Y = y;
        }
        return s;
    }

    SpriteTestHost host;
    TTavioSprite* hero = nullptr;
};

}  // namespace

TEST(Weapons, EachKindLaunchesBesideTheHeroWithItsSoundAndPicture) {
    for (const Kind& k : kKinds)
        for (TFacing facing : {TFacing::Right, TFacing::Left}) {
            SCOPED_TRACE(std::string(k.type) + (facing == TFacing::Left ? " left" : " right"));
            ShotLevel l(k.type);
            l.hero->Facing = facing;
            ASSERT_EQ(l.hero->Y, 160);
            TBullet* b = l.Fire();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->ClassName(), k.cls);
            EXPECT_EQ(l.host.sounds_, std::vector<std::string>{k.sound});
            EXPECT_EQ(b->Owner, l.hero);
            EXPECT_EQ(l.hero->BulletCount, 1);
            EXPECT_EQ(b->Facing, facing);
            EXPECT_EQ(b->Z(), 10);
            EXPECT_FALSE(b->PixelTest);
            EXPECT_EQ(b->Width, k.w);
            EXPECT_EQ(b->Height, k.h);
            // Made during the hero's move, it first moves in the next frame.
            EXPECT_EQ(b->X, facing == TFacing::Right ? 80 + 16 : 80 - 16);
            EXPECT_EQ(b->Y, 160 + 16 - k.h / 2);
            // Only the arrow has a left-facing picture of its own.
            const bool mirrored = facing == TFacing::Left && std::string(k.type) == "Arrow";
            EXPECT_EQ(b->Image, FindPicture(ImageListNo::General, std::string(k.picture) + (mirrored ? "_b" : "")));
            // Its patterns loop, one about every 4 frames.
            EXPECT_TRUE(b->FrameLooped);
            EXPECT_DOUBLE_EQ(b->FrameSpeed, 0.015);
        }
}

// Fired over flat ground: a fireball falls 1, 2, 3 ... pixels a frame onto the floor and
// hops off it ("get"), 15 pixels up each time, all the way to the screen's edge; lasers and
// arrows fly straight on at their speed until they leave the screen.
TEST(Weapons, PathsOverFlatGround) {
    for (const Kind& k : kKinds)
        for (TFacing facing : {TFacing::Right, TFacing::Left}) {
            SCOPED_TRACE(std::string(k.type) + (facing == TFacing::Left ? " left" : " right"));
            ShotLevel l(k.type);
            l.hero->X = 152;  // room on both sides
            l.host.Frame();
            l.hero->Facing = facing;
            TBullet* b = l.Fire();
            ASSERT_NE(b, nullptr);
            l.host.sounds_.clear();
            const double step = facing == TFacing::Right ? k.right : -k.left;
            double x = b->X, y = b->Y;
            int fall = 0, frames = 0, hops = 0;
            double top = 999;  // the highest point since the last hop
            std::vector<double> tops;
            while (!Gone(b) && frames < 100) {
                l.host.Frame();
                ++frames;
                if (Gone(b)) break;
                x += step;
                ASSERT_EQ(b->X, x) << "frame " << frames;
                if (!k.arc) {
                    ASSERT_EQ(b->Y, y) << "frame " << frames;
                    continue;
                }
                const int heard = l.host.Count(l.host.sounds_, "get");
                if (heard > hops) {
                    // A hop: the frame began with it in the floor, coming down.
                    ++hops;
                    if (hops > 1) tops.push_back(top);
                    top = 999;
                } else if (hops == 0) {
                    ASSERT_EQ(b->Y, y + ++fall) << "frame " << frames;
                }
                y = b->Y;
                top = std::min(top, y);
                // Never deeper into the floor than one frame's fall.
                ASSERT_LT(y + k.h, 192 + 15) << "frame " << frames;
            }
            ASSERT_TRUE(Gone(b));
            EXPECT_TRUE(x >= 320 || x <= 0) << x;  // only the screen's edge ended it
            if (k.arc) {
                EXPECT_GE(hops, 3);
                for (double t : tops) EXPECT_EQ(t, 192 - k.h - 15);
            } else {
                EXPECT_EQ(l.host.Count(l.host.sounds_, "get"), 0);
            }
            l.host.Frame();  // freed by the sweep: the hero counts it gone
            EXPECT_EQ(l.hero->BulletCount, 0);
        }
}

// A wall (two solid cells high, in the shots' way): the fireball dies against its face,
// whether the wall stands right ahead or further on, after hops along the floor; lasers and
// arrows go through it and through a brick.
TEST(Weapons, AgainstAWall) {
    struct Case {
        int col;       // the wall's column (x = col * 16)
        bool hopsFirst;  // a fireball hops along the floor before it gets there
    };
    for (const Kind& k : kKinds)
        for (const Case c : {Case{7, false}, Case{14, true}}) {
            SCOPED_TRACE(std::string(k.type) + " wall at column " + std::to_string(c.col));
            ShotLevel l(k.type);
            l.host.Floor(11, c.col, c.col);
            l.host.Floor(10, c.col, c.col);  // cells y 160..192
            auto* brick = l.Make("TBrick0", 160, 168);
            ASSERT_NE(brick, nullptr);
            TBullet* b = l.Fire();
            ASSERT_NE(b, nullptr);
            l.host.sounds_.clear();
            double furthest = b->X;
            for (int i = 0; i < 60 && !Gone(b); ++i) {
                l.host.Frame();
                if (!Gone(b)) furthest = b->X;
            }
            const double face = c.col * 16;
            if (k.arc) {
                EXPECT_TRUE(Gone(b));
                EXPECT_LT(furthest, face);  // stopped at the wall's face
                EXPECT_GT(furthest + k.w + 4, face);  // and not before it
                EXPECT_EQ(l.host.Count(l.host.sounds_, "get") > 0, c.hopsFirst);
            } else {
                EXPECT_GT(furthest, face + 16);  // past the wall
                EXPECT_GT(furthest, 176);        // and the brick
            }
            EXPECT_FALSE(Gone(brick));
        }
}

// A walker coming from far off: the fireball hops along the floor to it and kills it (it
// falls, 100 points); the shot is spent on it.
TEST(Weapons, AHoppingFireBallKillsTheFirstWalkerInItsWay) {
    ShotLevel l("FireBall");
    auto* walker = dynamic_cast<TEnemy*>(l.Make("TEnemy1", 260, 176));
    auto* behind = dynamic_cast<TEnemy*>(l.Make("TEnemy1", 300, 176));
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(behind, nullptr);
    TBullet* b = l.Fire();
    ASSERT_NE(b, nullptr);
    l.host.sounds_.clear();
    int frames = 0;
    while (!Gone(b) && frames < 80) {
        l.host.Frame();
        ++frames;
    }
    EXPECT_TRUE(Gone(b));
    EXPECT_GE(l.host.Count(l.host.sounds_, "get"), 2);  // it hopped on the way
    EXPECT_EQ(walker->FMode, emFalling);
    EXPECT_EQ(behind->FMode, emNormal);  // one shot, one walker
    EXPECT_EQ(HostGame().player.score, 100);
    EXPECT_EQ(l.hero->State, THeroState::Normal);
}

// Over a pit bridged by a row of bricks (sprites, not tiles) the fireball hops on their
// tops as on a floor; a row of blocks still hidden is no floor, and it falls through.
TEST(Weapons, AFireBallHopsOnBricksButNotOnHiddenBlocks) {
    for (const char* cls : {"TBrick0", "TBrick_quiz_hide"}) {
        SCOPED_TRACE(cls);
        const bool floor = std::string(cls) == "TBrick0";
        ShotLevel l("FireBall");
        for (const char* n : {"brick_underground", "brick1", "brick2", "brick_quiz_underground", "brick_quiz1",
                              "brick_quiz2", "brick_quiz3", "brick_quiz4", "brick_quiz_final"})
            l.host.AddPicture(6, n, 16, 16);
        for (int c = 6; c < 40; ++c) l.host.bg_->SetSolid(c, 12, false);  // the pit from x 96
        for (int x = 96; x < 320; x += 16) ASSERT_NE(l.Make(cls, x, 192), nullptr);
        TBullet* b = l.Fire();
        ASSERT_NE(b, nullptr);
        l.host.sounds_.clear();
        double lowest = 0;
        for (int i = 0; i < 60 && !Gone(b); ++i) {
            l.host.Frame();
            if (!Gone(b)) lowest = std::max(lowest, double(b->Y));
        }
        EXPECT_EQ(l.host.Count(l.host.sounds_, "get") > 0, floor);
        if (floor) {
            EXPECT_LT(lowest + 10, 192 + 15);  // never far into the bricks
        } else {
            EXPECT_GT(lowest, 200);  // down through the row
        }
    }
}

// Shot straight into a pit from the edge of a ledge: the fireball falls out of the screen
// and its slot is free at once, long before it could have reached the screen's side, so
// the hero shoots again.
TEST(Weapons, AFireBallFallenIntoAPitFreesItsSlot) {
    ShotLevel l("FireBall");
    for (int c = 0; c < 40; ++c) l.host.bg_->SetSolid(c, 12, false);
    l.host.Floor(2, 3, 4);  // x 48..80: the shot starts beyond it, over the pit
    l.hero->X = 64;
    l.hero->Y = 0;
    l.host.Frames(5);
    ASSERT_EQ(l.hero->VState, TVState::Ground);
    TBullet* b = l.Fire();
    ASSERT_NE(b, nullptr);
    int frames = 0;
    double lastX = b->X, lastY = b->Y;
    while (!Gone(b) && frames < 100) {
        lastX = b->X;
        lastY = b->Y;
        l.host.Frame();
        ++frames;
    }
    ASSERT_TRUE(Gone(b));
    EXPECT_LT(lastX + 4, 320);  // it was not the screen's side
    EXPECT_GT(lastY + 40, 240);  // it was the fall out of the screen
    EXPECT_LE(frames, 30);
    l.host.Frame();
    EXPECT_EQ(l.hero->BulletCount, 0);
    l.host.Frames(8);
    EXPECT_NE(l.Fire(), nullptr);
}

// In the flying level any hero shoots, also one who never found a weapon: it throws
// fireballs there, its weapon kind left as it was.
TEST(Weapons, AFlyingHeroWithoutAWeaponThrowsFireBalls) {
    ShotLevel l("");
    l.host.level_.LevelName = "fly";
    HostGame().player.FStatus = fsSmall;
    l.host.Frames(10);
    TBullet* b = l.Fire();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ClassName(), "TBulletFireBall");
    EXPECT_EQ(HostGame().player.BulletType, "");
    // A chosen kind still rules there.
    HostGame().player.BulletType = "Laser";
    l.host.Frames(10);
    TBullet* laser = l.Fire();
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->ClassName(), "TBulletLaser");
}

// Fire held down: a shot every 7 frames while fewer than two live; never a third. Fired
// from a ledge high over a pit, even fireballs live long enough to meet the limit.
TEST(Weapons, TheThirdShotWaitsWhileTwoLive) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.type);
        ShotLevel l(k.type);
        for (int c = 0; c < 40; ++c) l.host.bg_->SetSolid(c, 12, false);
        l.host.Floor(2, 3, 5);  // x 48..96: a fireball is past its end before it drops to its top
        l.hero->X = 64;
        l.hero->Y = 0;
        l.host.Frames(5);
        ASSERT_EQ(l.hero->VState, TVState::Ground);
        l.host.Hold(Bit(Button(1)));
        int made = 0, refused = 0, lastShot = -100;
        for (int frame = 0; frame < 80; ++frame) {
            const size_t alive = l.Shots().size();
            ASSERT_EQ(l.hero->BulletCount, static_cast<int>(alive));
            l.host.sounds_.clear();
            l.host.Frame();
            const bool shot = !l.host.sounds_.empty();
            if (shot) {
                ++made;
                EXPECT_LT(alive, 2u) << "frame " << frame;
                EXPECT_GE(frame - lastShot, 7);
                lastShot = frame;
            } else if (frame - lastShot >= 7) {
                // Allowed by the clock: only the limit can have held it back.
                EXPECT_EQ(alive, 2u) << "frame " << frame;
                ++refused;
            }
            ASSERT_LE(l.Shots().size(), 2u);
        }
        EXPECT_GE(made, 3);
        EXPECT_GT(refused, 0);
        l.host.Hold(0);
        l.host.Frames(60);
        EXPECT_EQ(l.hero->BulletCount, 0);
    }
}

// A toad in each kind's way dies of one shot (falls, 100 points and its pop-up); the shot
// is gone. A cloud takes three: "kickboss" twice for 100 each, then the kill for 500.
TEST(Weapons, ShotsKillTheEnemiesTheyMeet) {
    struct Case {
        const char* enemy;
        int shots;
        int score;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"TEnemy1", 1, 100, {"hit_or_kick"}},
        {"TEnemyCloud", 3, 700, {"kickboss", "kickboss", "hit_or_kick"}},
    };
    for (const Kind& k : kKinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k.type) + " at " + c.enemy);
            ShotLevel l(k.type);
            // Just ahead, low enough for a fireball's fall; held in place so that every
            // shot meets it.
            auto* e = dynamic_cast<TEnemy*>(l.Make(c.enemy, 104, 176));
            ASSERT_NE(e, nullptr);
            if (auto* cloud = dynamic_cast<TEnemyCloud*>(e)) {
                cloud->Y = 168;
                cloud->CollideEnabled = true;  // as once it has swayed into its band
            }
            e->MoveEnabled = false;
            std::vector<std::string> hits;
            for (int s = 0; s < c.shots; ++s) {
                SCOPED_TRACE("shot " + std::to_string(s + 1));
                TBullet* b = l.Fire();
                ASSERT_NE(b, nullptr);
                l.host.sounds_.clear();
                for (int i = 0; i < 12 && !Gone(b); ++i) l.host.Frame();
                EXPECT_TRUE(Gone(b));
                hits.insert(hits.end(), l.host.sounds_.begin(), l.host.sounds_.end());
                l.host.Frames(8);
            }
            EXPECT_EQ(hits, c.sounds);
            EXPECT_EQ(HostGame().player.score, c.score);
            EXPECT_EQ(e->FMode, emFalling);
            EXPECT_FALSE(e->CollideEnabled);
            EXPECT_EQ(l.hero->BulletCount, 0);
        }
}

// One laser over two toads standing on the same spot hits both in that frame.
TEST(Weapons, OneShotHitsEveryEnemyItOverlaps) {
    ShotLevel l("Laser");
    auto* a = dynamic_cast<TEnemy*>(l.Make("TEnemy1", 140, 176));
    auto* b = dynamic_cast<TEnemy*>(l.Make("TEnemy1", 140, 176));
    a->MoveEnabled = b->MoveEnabled = false;
    TBullet* shot = l.Fire();
    for (int i = 0; i < 12 && !Gone(shot); ++i) l.host.Frame();
    EXPECT_EQ(a->FMode, emFalling);
    EXPECT_EQ(b->FMode, emFalling);
    EXPECT_EQ(HostGame().player.score, 200);
}

// An enemy immune to hits is neither hurt nor does it stop the shot: the toad behind it
// takes the hit.
TEST(Weapons, EnemiesImmuneToHitsAreUntouched) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.type);
        ShotLevel l(k.type);
        auto* immune = new TImmuneEnemy(&l.host.engine_);
        immune->X = 96;  // right where every shot starts
        immune->Y = 168;
        immune->MoveEnabled = false;
        auto* toad = dynamic_cast<TEnemy*>(l.Make("TEnemy1", 110, 176));
        toad->MoveEnabled = false;
        TBullet* b = l.Fire();
        ASSERT_NE(b, nullptr);
        for (int i = 0; i < 12 && !Gone(b); ++i) l.host.Frame();
        EXPECT_EQ(immune->FLife, 0);
        EXPECT_EQ(immune->FMode, emNormal);
        EXPECT_TRUE(immune->CollideEnabled);
        EXPECT_FALSE(Gone(immune));
        EXPECT_EQ(toad->FMode, emFalling);
        EXPECT_EQ(HostGame().player.score, 100);
    }
}

// Shots keep their way with the view: the scroll of the frame is taken off like every
// level sprite's.
TEST(Weapons, ShotsFollowTheScroll) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.type);
        ShotLevel l(k.type);
        TBullet* b = l.Fire();
        ASSERT_NE(b, nullptr);
        l.host.bg_->ScrollDX = 2;
        const double x = b->X;
        l.host.Frame();
        EXPECT_EQ(b->X, x + k.right - 2);
    }
}

// Without a kind (the menu's "nil") or without the fire status nothing is made.
TEST(Weapons, NoKindOrNoFireStatusShootsNothing) {
    ShotLevel l("");
    EXPECT_EQ(l.Fire(), nullptr);
    EXPECT_EQ(l.hero->BulletCount, 0);
    HostGame().player.BulletType = "Laser";
    HostGame().player.FStatus = fsBig;
    l.host.Frames(10);
    EXPECT_EQ(l.Fire(), nullptr);
    EXPECT_TRUE(l.host.sounds_.empty());
}

// The shipped pack holds every picture the shots and the swimming hero load, at the sizes
// the tests above give them.
TEST(Weapons, ThePicturesAreShippedWithTheirSizes) {
    std::ifstream f(std::filesystem::path(ZOG_GAME_DIR) / "zog.pak", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    auto lists = CreateResLists();
    ReadResPack(*lists, bytes);
    struct Case {
        int list;
        const char* name;
        int w, h, patterns;
    };
    const Case cases[] = {
        {1, "bullet_fireball", 10, 10, 4}, {1, "bullet_laser", 16, 6, 3},  {1, "bullet_Arrow", 16, 7, 2},
        {1, "bullet_Arrow_b", 16, 7, 2},   {4, "big2_swim", 16, 32, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int i = lists->ImageList(c.list).IndexOf(c.name);
        ASSERT_GE(i, 0);
        const TPictureCollectionItem& item = lists->ImageList(c.list)[i];
        EXPECT_EQ(item.Width(), c.w);
        EXPECT_EQ(item.Height(), c.h);
        EXPECT_EQ(item.PatternCount(), c.patterns);
    }
    for (const Kind& k : kKinds) {
        const int i = lists->ImageList(1).IndexOf(k.picture);
        ASSERT_GE(i, 0) << k.picture;
        EXPECT_EQ(lists->ImageList(1)[i].Width(), k.w) << k.picture;
        EXPECT_EQ(lists->ImageList(1)[i].Height(), k.h) << k.picture;
    }
}
