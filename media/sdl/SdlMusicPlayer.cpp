// MIDI music on SDL2_mixer (see SdlMusicPlayer.h).
#include "media/sdl/SdlMusicPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "media/sdl/SdlMixer.h"

// The shared mixer is only held here, so the mixer output stays open for as long as this player
// exists.
SdlMusicPlayer::SdlMusicPlayer(std::shared_ptr<SdlMixer> mixer) : mixer_(std::move(mixer)) {}

SdlMusicPlayer::~SdlMusicPlayer() { Close(); }

// Music is halted before it is freed, because the mixer may still be reading the piece. Afterwards
// the player is NotOpen with no pending completion; a second call only resets the mode.
void SdlMusicPlayer::Close() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    mode_ = MusicMode::NotOpen;
    completion_ = false;
}

// Any earlier piece is closed and the name cleared before the checks, so a failed Open leaves the
// player NotOpen with an empty FileName(). The error_code overload turns a missing or unreadable
// path into false instead of an exception.
bool SdlMusicPlayer::Open(const std::string& path, std::string* error) {
    Close();
    file_.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (error) *error = "no such file: " + path;
        return false;
    }
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        if (error) *error = std::string("cannot open ") + path + ": " + Mix_GetError();
        return false;
    }
    file_ = path;
    mode_ = MusicMode::Stopped;
    return true;
}

bool SdlMusicPlayer::Play(bool repeat, std::string* error) {
    // Without this poll, a piece that ended by itself would still read as Playing, and Play would
    // answer true without sound.
    Mode();  // notices an ended piece first
    switch (mode_) {
        case MusicMode::NotOpen:
            if (error) *error = "no music file is open";
            return false;
        case MusicMode::Playing:
            return true;
        case MusicMode::Paused:
            Mix_ResumeMusic();
            mode_ = MusicMode::Playing;
            return true;
        // Stopped covers both a freshly opened piece and one that has ended; repeat_ and
        // completion_ change only once playback has really started.
        case MusicMode::Stopped:
            // -1: FluidSynth's own player wraps at End of Track, with no gap.
            if (Mix_PlayMusic(music_, repeat ? -1 : 0) != 0) {
                if (error) *error = std::string("cannot play ") + file_ + ": " + Mix_GetError();
                return false;
            }
            repeat_ = repeat;
            completion_ = false;
            mode_ = MusicMode::Playing;
            return true;
    }
    // Reached only for a mode value outside the enum.
    return false;
}

// Pausing a Stopped or already Paused piece changes nothing and still succeeds; only NotOpen
// fails.
bool SdlMusicPlayer::Pause(std::string* error) {
    Mode();
    if (mode_ == MusicMode::NotOpen) {
        if (error) *error = "no music file is open";
        return false;
    }
    if (mode_ == MusicMode::Playing) {
        Mix_PauseMusic();
        mode_ = MusicMode::Paused;
    }
    return true;
}

// Playing is the only mode the mixer can leave on its own. When Mix_PlayingMusic reports silence,
// the end is recorded once as a completion. A Paused piece is not polled, so it never counts as
// ended.
MusicMode SdlMusicPlayer::Mode() {
    if (mode_ == MusicMode::Playing && !Mix_PlayingMusic()) {
        mode_ = MusicMode::Stopped;  // the mixer rewinds: the next play starts at the beginning
        completion_ = true;
    }
    return mode_;
}

// An ended piece is reported once: the flag is cleared on read, so the next call returns false
// until another piece finishes. A piece started with repeat loops forever and never completes.
bool SdlMusicPlayer::TakeCompletion() {
    Mode();
    bool c = completion_;
    completion_ = false;
    return c;
}
