// The music player without a machine: a MIDI file is opened and checked like the
// real player does, and plays on the virtual clock for as long as its tempo map says.
#pragma once

#include <cstdint>
#include <string>

#include "media/platform/MusicPlayer.h"

class Clock;

class HeadlessMusicPlayer final : public MusicPlayer {
public:
    // seamlessRepeat false models a player that cannot wrap round by itself (it stops
    // at the end and posts the notice even when asked to repeat).
    explicit HeadlessMusicPlayer(Clock& clock, bool seamlessRepeat = true)
        : clock_(clock), seamlessRepeat_(seamlessRepeat) {}

    bool Open(const std::string& path, std::string* error) override;
    bool Play(bool repeat, std::string* error) override;
    bool Pause(std::string* error) override;
    MusicMode Mode() override;
    std::string FileName() const override { return file_; }
    bool Repeating() const override { return repeat_; }
    bool TakeCompletion() override;

    uint32_t PositionMs();  // within the piece

private:
    void Advance();

    Clock& clock_;
    bool seamlessRepeat_;
    std::string file_;
    MusicMode mode_ = MusicMode::NotOpen;
    bool repeat_ = false;
    uint32_t lengthMs_ = 0;
    uint32_t positionMs_ = 0;  // at lastTick_
    uint32_t lastTick_ = 0;
    bool completion_ = false;
};
