// The solver's runs and their input scripts.
#include "tools/SolveScript.h"

// Only frame 0 can differ. For Right|Up played after Up, frame 0 holds Right alone and frames 1
// onward hold Right|Up.
InputSet SolveTimeline::SegmentHeld(InputSet action, InputSet previous, int n) {
    const InputSet up = Bit(isUp);
    if (n == 0 && (action & up) && (previous & up)) return action & ~up;
    return action;
}

// When frame 0 drops Up, the full action starts at frame+1. lastAction_ stores the whole action,
// not frame 0's set, for the next segment.
void SolveTimeline::Segment(long frame, InputSet action) {
    const InputSet first = SegmentHeld(action, lastAction_, 0);
    Hold(frame, first);
    if (first != action) Hold(frame + 1, action);
    lastAction_ = action;
}

void SolveTimeline::Hold(long frame, InputSet held) {
    // An earlier frame than the last change is ignored, which keeps changes_ sorted for HeldAt's
    // early break.
    if (!changes_.empty() && frame < changes_.back().frame) return;
    if (!changes_.empty() && changes_.back().frame == frame) {
        // A second word for the same frame replaces the first, and goes when it only
        // repeats what was held before.
        changes_.back().held = held;
        // before is the set in force ahead of this frame, or 0 when there is none. A replacement
        // equal to it is redundant and is dropped.
        const InputSet before = changes_.size() > 1 ? changes_[changes_.size() - 2].held : 0;
        if (before == held) changes_.pop_back();
        return;
    }
    if (HeldAt(frame) != held) changes_.push_back({frame, held});
}

InputSet SolveTimeline::HeldAt(long frame) const {
    InputSet held = 0;
    for (const SolveInputChange& c : changes_) {
        if (c.frame > frame) break;
        held = c.held;
    }
    return held;
}

std::string InputTokens(InputSet held) {
    if (held == 0) return "none";
    std::string tokens;
    for (int s = 0; s < kInputStateCount; ++s)
        if (held & Bit(static_cast<InputState>(s))) {
            if (!tokens.empty()) tokens += ' ';
            tokens += InputStateName(static_cast<InputState>(s));
        }
    return tokens;
}

std::string SolveTimeline::ScriptText(const std::vector<std::string>& comments, long lastFrame) const {
    std::string text;
    for (const std::string& c : comments) text += "# " + c + "\n";
    for (const SolveInputChange& c : changes_) {
        if (c.frame > lastFrame) break;
        text += std::to_string(c.frame) + " " + InputTokens(c.held) + "\n";
    }
    // Changes past lastFrame are cut, and this closing line makes the script reach lastFrame when
    // the last change comes earlier.
    if (changes_.empty() || changes_.back().frame < lastFrame)
        text += std::to_string(lastFrame) + " " + InputTokens(HeldAt(lastFrame)) + "\n";
    return text;
}
