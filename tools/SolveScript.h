// A run the solver plays, as the input held from each frame on, and its input script
// (the format of app/InputScript.h, frame 0 the level's first frame).
#pragma once

#include <string>
#include <vector>

#include "media/platform/InputStates.h"

struct SolveInputChange {
    long frame = 0;
    InputSet held = 0;
};

class SolveTimeline {
public:
    // What a search segment holds in its frame n (counting from 0) when it plays action
    // after previous: the action throughout, except that Up held on from the previous
    // segment is released for the first frame, since the hero jumps (and swims up) only
    // when Up is pressed anew.
    static InputSet SegmentHeld(InputSet action, InputSet previous, int n);

    // A segment of the search from frame on: the action after the previous segment's.
    void Segment(long frame, InputSet action);
    // From frame on, held is held (frames never go back; a set equal to the one held
    // adds nothing).
    void Hold(long frame, InputSet held);

    InputSet HeldAt(long frame) const;
    const std::vector<SolveInputChange>& Changes() const { return changes_; }

    // The script: the comment lines (each given without its "# "), one line per change,
    // and a last line at lastFrame so that the script runs that many frames plus one.
    std::string ScriptText(const std::vector<std::string>& comments, long lastFrame) const;

private:
    std::vector<SolveInputChange> changes_;
    InputSet lastAction_ = 0;
};

// "Right Up Button5", or "none".
std::string InputTokens(InputSet held);
