// The music player of a browser page: the MIDI file goes to the page's SoundFont
// synthesizer, while its mode, position and completion notice are kept on the game's
// clock as the headless player keeps them (from the file's tempo map), so the game's
// music logic runs the same before the browser lets audio start.
#pragma once

#include "media/headless/HeadlessMusicPlayer.h"

class WebMusicPlayer final : public MusicPlayer {
public:
    // clock: the platform's (outlives the player).
    explicit WebMusicPlayer(Clock& clock) : state_(clock) {}

    bool Open(const std::string& path, std::string* error) override;
    bool Play(bool repeat, std::string* error) override;
    bool Pause(std::string* error) override;
    MusicMode Mode() override { return state_.Mode(); }
    std::string FileName() const override { return state_.FileName(); }
    bool Repeating() const override { return state_.Repeating(); }
    bool TakeCompletion() override { return state_.TakeCompletion(); }

private:
    HeadlessMusicPlayer state_;
};
