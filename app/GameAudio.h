// The game's sound effects and music: PlaySound by wave name, PlayMusic by file name
// with optional looping, the "Sound" switch and the music player's completion notice.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "media/platform/MusicPlayer.h"
#include "media/platform/SoundDevice.h"

class TOption;

// One wave item as the wave list holds it. riff points into the list's own storage and
// must stay valid until the next lookup of the same name.
struct WaveEntry {
    std::string name;               // the item's own name (lookups ignore letter case)
    std::span<const uint8_t> riff;  // the RIFF WAVE image
    bool looped = false;            // one voice, repeating, restarted at each play
    int maxPlayingCount = 0;        // voices at once for a non-looped wave; 0 = no limit
};
// Finds a wave by name, ignoring letter case; nullopt when the list has none.
using WaveLookup = std::function<std::optional<WaveEntry>(std::string_view name)>;

class GameAudio {
public:
    // Devices and the "Sound" option (F5) are owned by the main form and outlive this object.
    GameAudio(SoundDevice& sound, MusicPlayer& music, const TOption& soundOn, WaveLookup waves = {});
    ~GameAudio();

    // Replaces the wave list (after the pack is loaded) and drops every decoded wave.
    void SetWaveLookup(WaveLookup waves);
    // Stops every wave and drops the decoded copies; call when the list's contents were
    // replaced in place (decoded waves are otherwise matched to the list's bytes by address).
    void ForgetWaves();

    // Starts the named wave without waiting; several may sound at once. Does nothing
    // while "Sound" is unchecked; logs an empty or unknown name.
    void PlaySound(std::string_view name);

    // Opens and plays a MIDI file of the working directory, looping it if asked. Dropped
    // (not remembered) while "Sound" is unchecked. Returns false when it failed (logged).
    bool PlayMusic(const std::string& fileName, bool loop);
    void PauseMusic();   // errors are ignored
    void ResumeMusic();  // resumes paused music; errors are ignored

    // The music player's completion notice: call once per frame. A finished piece
    // starts again when MusicLoop is set; otherwise it stays silent.
    void MediaPlayer1Notify();

    // "Sound" was clicked (its mark already toggled): pause or resume the music.
    void OptionSoundClick();

    bool SoundOn() const;
    bool MusicLoop() const { return musicLoop_; }

    // What the headless state reports as "music".
    struct MusicState {
        std::string file;  // the file last opened ("" when none)
        bool loop = false;
        bool playing = false;
    };
    MusicState Music() const;

private:
    struct Wave {
        bool tried = false;             // decoded (or failed to) from data/size
        const uint8_t* data = nullptr;  // the image it was decoded from, to notice a new list
        std::size_t size = 0;
        std::optional<SoundDevice::SoundId> sound;  // nullopt: the image did not decode
        std::deque<SoundDevice::VoiceId> voices;    // started earliest first
    };
    Wave* Decoded(const WaveEntry& entry);

    SoundDevice& sound_;
    MusicPlayer& music_;
    const TOption& soundOn_;
    WaveLookup waves_;
    std::map<std::string, Wave> decoded_;  // by lower-case name
    bool musicLoop_ = false;               // MusicLoop: restart the music when it ends
};
