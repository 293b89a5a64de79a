// Ladders played on the real game headless: a level built here from text with the map
// tool, the hero bumps a ladder brick, and the ladder that grows out of it is climbed up,
// stepped off at the top, climbed down and let go of (sideways and by a jump); a walker
// crossing the ladder neither stops at it nor moves it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/Scenes.h"
#include "data/GameState.h"
#include "data/PowerStatus.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/platforms/Ladder.h"
#include "support/FileText.h"
#include "support/HeadlessGame.h"
#include "support/BuildPaths.h"

namespace fs = std::filesystem;

namespace {

// One screen, 20 columns (the camera stays put while the hero keeps left of x 150):
// ground on rows 13 and 14, a ladder brick at column 4 row 10 whose ladder stands on rows
// 6..9, a ledge on row 6 right of the ladder's top. `walkway` adds a floor on row 10 on
// both sides of the ladder brick with walls at its ends, and a walker on it.
std::string LadderLevel(bool walkway) {
    std::string text =
        "name ladders\nmusic back1.mid\nbackground GradFill0\nsky 0xFF0000\nstart 4 12\nfurther 4 12 4 12\n"
        "rowskins 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        "tile-legend\n. 0\n= 1\n# 2\nend\n"
        "object-legend\n. 0\nL 45 ladder brick\ng 10 walker\nend\n"
        "tile-grid\n";
    for (int r = 0; r < 15; ++r) {
        if (r == 6)
            text += ".....####...........\n";
        else if (walkway && (r == 8 || r == 9))
            text += "#..................#\n";
        else if (walkway && r == 10)
            text += "####.###############\n";
        else if (r == 13)
            text += "====================\n";
        else if (r == 14)
            text += "####################\n";
        else
            text += "....................\n";
    }
    text += "end\nobject-grid\n";
    for (int r = 0; r < 15; ++r) {
        std::string row(20, '.');
        if (r == 10) row[4] = 'L';
        if (walkway && r == 9) row[14] = 'g';
        text += row + "\n";
    }
    return text + "end\n";
}

// The game's map library replaced by one holding just this level (the tile set is the game's).
void InstallLevel(GameDir& dir, const std::string& level) {
    const fs::path src = dir.Path() / "levels-src";
    fs::create_directories(src);
    fs::copy_file(std::string(ZOG_SOURCE_DIR) + "/assets/maps/tileset.txt", src / "tileset.txt");
    std::ofstream(src / "ladders.txt") << level;
    std::ofstream(src / "levels.txt") << "notice ZOG test levels\ntileset tileset.txt\nlevel ladders.txt\n";
    fs::remove(dir.Path() / "zog.map");
    const std::string log = (dir.Path() / "map-build.txt").string();
    const std::string cmd = std::string("'") + ZOGKIT_EXE + "' map-build '" + src.string() + "' '" +
                            (dir.Path() / "zog.map").string() + "' > '" + log + "' 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << FileText(log);
}

CommandLine AtFirstLevel() {
    CommandLine o;
    o.level = 0;
    o.scene = SceneMain;
    return o;
}

TLadder* OnlyLadder() {
    const auto& ladders = TClimbable::Live();
    return ladders.size() == 1 ? dynamic_cast<TLadder*>(ladders[0]) : nullptr;
}

const TSprite* FindClass(TMainForm& f, const std::string& name) {
    for (int i = 0; i < f.SpriteEngine->Count(); ++i)
        if (f.SpriteEngine->Items(i)->ClassName() == name && !f.SpriteEngine->Items(i)->IsDead())
            return f.SpriteEngine->Items(i);
    return nullptr;
}

double Middle(const TTavioSprite& h) { return h.X + h.Width / 2.0; }
double Feet(const TTavioSprite& h) { return h.Y + h.Height; }

// The hero under the ladder brick jumps and bumps it; the ladder grows until it stands on
// the brick (its bottom on the brick's top, y 160) and has grown.
void BumpTheLadderBrick(HeadlessGame& game) {
    game.Frames(10);  // built, standing
    ASSERT_EQ(game.Form().Scenes().Scene, SceneMain);
    game.Machine().Scripted().SetHeld(Bit(isUp));
    game.Frames(3);
    game.Machine().Scripted().SetHeld(0);
    game.Frames(120);
    TLadder* ladder = OnlyLadder();
    ASSERT_NE(ladder, nullptr);
    ASSERT_TRUE(ladder->Grown);
    ASSERT_EQ(double(ladder->X), 64.0);
    ASSERT_EQ(double(ladder->Y) + ladder->Height, 160.0);
}

}  // namespace

TEST(LadderScenario, ClimbUpStepOffAtTheTopClimbDownAndLetGo) {
    HeadlessGame game(AtFirstLevel(), [](GameDir& dir) { InstallLevel(dir, LadderLevel(false)); });
    BumpTheLadderBrick(game);
    if (HasFatalFailure()) return;
    TLadder& ladder = *OnlyLadder();
    const double top = ladder.Y;  // 96: level with the ledge on row 6
    ASSERT_EQ(top, 96.0);
    TTavioSprite& hero = *HostLevel().Tavio;
    ASSERT_EQ(hero.State, THeroState::Normal);
    auto hold = [&](InputSet keys, int frames) {
        game.Machine().Scripted().SetHeld(keys);
        game.Frames(frames);
    };

    // Put on the brick beside the ladder's foot (too high to jump onto from the ground).
    hero.X = 66;
    hero.Y = 160 - hero.Height;
    hero.PlaceProbes();
    hold(0, 10);
    ASSERT_EQ(hero.VState, TVState::Ground);
    ASSERT_EQ(Feet(hero), 160.0);

    // Up takes hold (not a jump) and climbs 1.5 pixels a frame with no gravity, drawn to
    // the middle of the rails a pixel a frame.
    hold(Bit(isUp), 1);
    ASSERT_TRUE(hero.Climbing);
    EXPECT_EQ(double(hero.X), 65.0);
    double y = hero.Y;
    for (int i = 0; i < 10; ++i) {
        hold(Bit(isUp), 1);
        EXPECT_DOUBLE_EQ(double(hero.Y), y - 1.5) << i;
        EXPECT_EQ(hero.VSpeed, 0);
        y = hero.Y;
    }
    EXPECT_EQ(double(hero.X), ladder.X + (ladder.Width - hero.Width) / 2.0);
    EXPECT_EQ(double(ladder.Y), top);  // the hero on it does not push it up
    // Let go of Up: it hangs where it is.
    hold(0, 30);
    EXPECT_TRUE(hero.Climbing);
    EXPECT_DOUBLE_EQ(double(hero.Y), y);
    // Down climbs down again.
    hold(Bit(isDown), 4);
    EXPECT_DOUBLE_EQ(double(hero.Y), y + 6);
    // Up to the top: the feet stop on the ladder's top.
    hold(Bit(isUp), 60);
    EXPECT_TRUE(hero.Climbing);
    EXPECT_EQ(Feet(hero), top);

    // Right steps off onto the ledge and stands on it.
    hold(Bit(isRight), 4);
    EXPECT_FALSE(hero.Climbing);
    EXPECT_EQ(Feet(hero), top);  // never below the top on the way
    hold(Bit(isRight), 2);
    EXPECT_FALSE(hero.Climbing);
    hold(0, 30);
    EXPECT_EQ(hero.VState, TVState::Ground);
    EXPECT_EQ(Feet(hero), top);
    EXPECT_GT(double(hero.X), ladder.X + 2);
    EXPECT_EQ(hero.State, THeroState::Normal);

    // Back to the ledge's edge, the middle within reach of the ladder (the foot probe is the
    // hero's left 12 pixels, so it still stands): Down takes hold and climbs down.
    for (int i = 0; i < 60 && hero.X >= 78; ++i) hold(Bit(isLeft), 1);
    hold(0, 20);
    ASSERT_EQ(hero.VState, TVState::Ground);
    ASSERT_EQ(Feet(hero), top);
    ASSERT_LT(Middle(hero), ladder.X + ladder.Width + 4);
    hold(Bit(isDown), 10);
    EXPECT_TRUE(hero.Climbing);
    EXPECT_DOUBLE_EQ(Feet(hero), top + 15);

    // Left lets go: the hero falls beside the ladder to the ground.
    hold(Bit(isLeft), 3);
    EXPECT_FALSE(hero.Climbing);
    const double letGo = hero.Y;
    hold(0, 60);
    EXPECT_GT(double(hero.Y), letGo + 30);
    EXPECT_EQ(hero.VState, TVState::Ground);
    EXPECT_NEAR(Feet(hero), 208.0, 4.0);  // on the ground (a landing sinks a little into it)

    // Up with Button5 on the ladder jumps off: higher than the climb had reached.
    hero.X = 64;
    hero.Y = 160 - hero.Height;
    hero.PlaceProbes();
    hold(0, 10);
    hold(Bit(isUp), 20);
    ASSERT_TRUE(hero.Climbing);
    const double before = hero.Y;
    hold(Bit(isUp) | Bit(Button(5)), 1);
    EXPECT_FALSE(hero.Climbing);
    EXPECT_EQ(hero.VState, TVState::Rising);
    double highest = hero.Y;
    for (int i = 0; i < 15; ++i) {
        hold(Bit(isUp) | Bit(Button(5)), 1);
        EXPECT_FALSE(hero.Climbing) << i;  // the held keys neither take hold again nor jump again
        highest = std::min(highest, double(hero.Y));
    }
    EXPECT_LT(highest, before - 30);
    EXPECT_EQ(double(ladder.Y), top);
}

TEST(LadderScenario, OnTheGroundUpWithButton5StillJumpsAndDownStillSquats) {
    HeadlessGame game(AtFirstLevel(), [](GameDir& dir) { InstallLevel(dir, LadderLevel(false)); });
    BumpTheLadderBrick(game);
    if (HasFatalFailure()) return;
    TTavioSprite& hero = *HostLevel().Tavio;
    hero.X = 64;
    hero.Y = 160 - hero.Height;
    hero.PlaceProbes();
    game.Machine().Scripted().SetHeld(0);
    game.Frames(10);
    // Down at the ladder's foot has nothing to climb down to.
    game.Machine().Scripted().SetHeld(Bit(isDown));
    game.Frames(5);
    EXPECT_FALSE(hero.Climbing);
    EXPECT_EQ(Feet(hero), 160.0);
    game.Machine().Scripted().SetHeld(Bit(isUp) | Bit(Button(5)));
    game.Frames(1);
    EXPECT_FALSE(hero.Climbing);
    EXPECT_EQ(hero.VState, TVState::Rising);
    EXPECT_EQ(hero.VSpeed, BaseJump - 1);  // the high jump, one frame of it spent
}

TEST(LadderScenario, AWalkerCrossesTheLadderAndLeavesItWhereItStands) {
    HeadlessGame game(AtFirstLevel(), [](GameDir& dir) { InstallLevel(dir, LadderLevel(true)); });
    BumpTheLadderBrick(game);
    if (HasFatalFailure()) return;
    TMainForm& f = game.Form();
    const TLadder& ladder = *OnlyLadder();
    const double ladderY = ladder.Y;
    const TSprite* walker = FindClass(f, "TEnemy1");
    ASSERT_NE(walker, nullptr);
    const double walkerY = walker->Y;
    // It walks the walkway between its walls, over the ladder brick and through the ladder,
    // to and fro; its feet stay on the walkway and the ladder stays put.
    auto side = [&] { return walker->X + walker->Width <= ladder.X ? -1 : walker->X >= ladder.X + ladder.Width ? 1 : 0; };
    int last = side(), crossings = 0;
    for (int i = 0; i < 1200 && crossings < 3; ++i) {
        game.Frames(1);
        walker = FindClass(f, "TEnemy1");
        ASSERT_NE(walker, nullptr) << i;
        ASSERT_EQ(double(ladder.Y), ladderY) << i;
        ASSERT_EQ(double(walker->Y), walkerY) << i;
        const int now = side();
        if (now != 0 && last != 0 && now != last) ++crossings;
        if (now != 0) last = now;
    }
    EXPECT_GE(crossings, 3);
    EXPECT_EQ(HostLevel().Tavio->State, THeroState::Normal);
}
