// The solver's search: best-first over held-input segments, every candidate run a paused
// copy of the whole game in its own process.
//
// Why processes: the game is deterministic, but copying its state would take copy code
// in some seventy sprite classes, and replaying every candidate from the level's start
// costs its whole length again. fork() copies the paused game for free (copy on write):
// each live candidate is a process blocked on its socket, which, told to expand, forks
// one child per input choice; each child plays its segment, reports back and waits in
// turn. A fork costs more the longer the line of forks behind it, so a line is cut every
// few forks: a checkpoint process (the level's first frame, or a later one made the
// same way) replays the segments since into a fresh copy. The processes share one
// process group under this one, which reaps them all (it is their subreaper) and, at
// the end or when the budget runs out, kills the group. A process whose search is gone
// sees its socket close and exits.
#pragma once

#include <string>
#include <vector>

#include "media/platform/InputStates.h"
#include "tools/SolveGame.h"
#include "tools/SolveProgress.h"
#include "tools/SolveScript.h"

struct SolveOptions {
    int level = 0;                 // index in the map library
    std::vector<InputSet> actions; // the held sets a segment may choose (at most kMaxActions)
    std::vector<SolveGoal> goals;  // the level's exits, which runs are drawn to
    double budgetSeconds = 60;
    int segmentFrames = 8;         // frames a choice is held
    int maxSnapshots = 48;         // open runs that keep a paused game of their own
    int leaveFrames = 3000;        // frames after reaching the exit in which the level must end
    static constexpr int kMaxActions = 16;
};

struct SolveResult {
    bool found = false;
    std::string problem;           // the search could not run at all
    SolveTimeline timeline;        // the found run's input
    long leaveFrame = -1;          // the frame in which the hero reached the exit
    long endFrame = -1;            // the frame in which the level's end was requested
    int destination = -1;          // player.level afterwards
    int destinationScene = 0;      // 5 the level card, 8 the water passage, 11 the ending
    double seconds = 0;            // wall-clock time of the search
    long segments = 0;             // segments played
    double bestX = 0;              // the farthest world x a run reached alive
    long replays = 0;              // checkpoints made by replaying a run's segments
    long divergences = 0;          // replays from a checkpoint that did not meet their forked twin
    bool interrupted = false;      // ended by SolveRequestStop
    bool stopped = false;          // ended by the budget or a stop request, not by running out
    int processGroup = 0;          // the candidates' process group (empty once the search returns)
};

// Searches in the current folder (the game's data files). Blocks until a run is found,
// the search space is spent or the budget ends; no process of the search outlives it.
SolveResult SolveLevel(const SolveOptions& options);

// Ends a running search soon, as its budget would (safe in a signal handler).
void SolveRequestStop();

// The held sets worth trying in a level of this name: the running, jumping and pipe
// choices, the water level's strokes, or the flying level's climbs and dives.
std::vector<InputSet> SolveActionsFor(const std::string& levelName);
