// What the map loader tells its progress window: opened, moved on by a step, closed.
#pragma once

class LoadProgress {
public:
    virtual ~LoadProgress() = default;
    // Show the window at position 0 (range 0..100).
    virtual void Open() = 0;
    // Move the position on by n; the window keeps it within 0..100.
    virtual void Advance(int n) = 0;
    // Close the window; called once after Open, whatever the outcome of the load.
    virtual void Close() = 0;
};

// For loads nobody watches (the tools).
class NoProgress final : public LoadProgress {
public:
    void Open() override {}
    void Advance(int) override {}
    void Close() override {}
};
