// One headless game on one level for the solver: started at the level's first frame as
// "zog --headless --level N --scene 4" starts it, stepped a frame at a time with the held
// input (or by an input script), and read back as what the search keys on.
#pragma once

#include <memory>
#include <string>

#include "media/platform/InputStates.h"

class Application;
class HeadlessPlatform;
class TtfTextRasterizer;

// Where a run stands after a frame.
enum class SolveOutcome : int32_t {
    Playing = 0,   // the hero is in play
    Leaving = 1,   // the hero reached an exit (State 4); the level has not ended yet
    Finished = 2,  // the level ended through its exit with no life lost
    Lost = 3,      // the hero is dying or a life went, or the run left the level otherwise
};

// What the search reads from the game after a frame. World coordinates are level
// pixels: the hero's screen position minus the background's (the camera's) position.
struct SolveView {
    long frame = 0;          // frames run so far
    double worldX = 0;
    double worldY = 0;
    int32_t heroState = 0;   // THeroState's number
    int32_t vState = 0;      // TVState's number
    int32_t vSpeed = 0;
    int32_t hSpeed = 0;
    int32_t power = 0;       // player.FStatus
    int32_t life = 0;
    int32_t level = 0;       // player.level: the destination once the level is finished
    int32_t scene = 0;       // the scene that runs, or the one requested when a change waits
    SolveOutcome outcome = SolveOutcome::Playing;
    long leaveFrame = -1;    // the frame in which the hero reached the exit
};

class SolveGame {
public:
    // In the current folder (the game's data files); scriptPath, when given, drives the
    // input as "--input" does, else Step's held set does.
    explicit SolveGame(int level, const std::string& scriptPath = "");
    ~SolveGame();
    SolveGame(const SolveGame&) = delete;
    SolveGame& operator=(const SolveGame&) = delete;

    bool Ready() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

    // One frame with these input states held (ignored when a script drives the run);
    // false once the run is over (a script's end).
    bool Step(InputSet held = 0);
    const SolveView& View() const { return view_; }

private:
    void Observe();

    std::unique_ptr<TtfTextRasterizer> text_;
    std::unique_ptr<HeadlessPlatform> machine_;
    std::unique_ptr<Application> app_;
    bool scripted_ = false;
    int32_t startLife_ = 0;
    std::string problem_;
    SolveView view_;
};
