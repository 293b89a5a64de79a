// The frame timer (DXTimer): fires from the idle loop whenever its interval has
// passed, runs only while enabled and the application is active, and measures the
// frame rate once a second.
#pragma once

#include <cstdint>

class FrameTimer {
public:
    uint32_t Interval() const { return interval_; }  // ms; 0 = as fast as the loop runs
    void SetInterval(uint32_t ms) { interval_ = ms; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    void SetActive(bool on) { active_ = on; }
    bool Running() const { return enabled_ && active_; }

    // True when a frame is due at time now (ms).
    bool Due(uint32_t now) const { return Running() && (!started_ || now - last_ >= interval_); }

    // Called as a frame starts: keeps the time and counts the frame for the rate.
    void Fired(uint32_t now) {
        if (!started_) {
            started_ = true;
            measureStart_ = now;
        }
        last_ = now;
        ++frames_;
        if (now - measureStart_ >= 1000) {
            frameRate_ = static_cast<int>(static_cast<uint64_t>(frames_) * 1000 / (now - measureStart_));
            frames_ = 0;
            measureStart_ = now;
        }
    }

    // Frames per second as last measured.
    int FrameRate() const { return frameRate_; }

private:
    uint32_t interval_ = 20;
    bool enabled_ = false;
    bool active_ = true;
    bool started_ = false;
    uint32_t last_ = 0;
    uint32_t measureStart_ = 0;
    uint32_t frames_ = 0;
    int frameRate_ = 0;
};
