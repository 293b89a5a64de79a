// MIDI music on SDL2_mixer (FluidSynth with a General MIDI soundfont).
#pragma once

#include <memory>
#include <string>

#include "media/platform/MusicPlayer.h"

class SdlMixer;
// Matches SDL_mixer's own typedef, so this header needs no SDL include.
typedef struct _Mix_Music Mix_Music;

class SdlMusicPlayer final : public MusicPlayer {
public:
    explicit SdlMusicPlayer(std::shared_ptr<SdlMixer> mixer);
    ~SdlMusicPlayer() override;

    bool Open(const std::string& path, std::string* error) override;
    bool Play(bool repeat, std::string* error) override;
    bool Pause(std::string* error) override;
    MusicMode Mode() override;
    std::string FileName() const override { return file_; }
    bool Repeating() const override { return repeat_; }
    bool TakeCompletion() override;

private:
    void Close();

    // Shared with the sound device; the mixer output closes only when both have released it.
    std::shared_ptr<SdlMixer> mixer_;
    // Freed only through Close(), which Open and the destructor call.
    Mix_Music* music_ = nullptr;  // owned
    std::string file_;
    // Can read Playing after the piece has ended, until Mode() polls the mixer.
    MusicMode mode_ = MusicMode::NotOpen;
    bool repeat_ = false;
    // Set when a playing piece is found ended; cleared by Play, Close and TakeCompletion.
    bool completion_ = false;
};
