// Opens the machine's audio output through SDL2_mixer and hands out the sound-effect
// device and the music player that play on it. Without an audio device both are
// silent stand-ins timed on the given clock, and the problem is logged once.
#pragma once

#include <memory>
#include <string>

#include "media/platform/MusicPlayer.h"
#include "media/platform/SoundDevice.h"

class Clock;

struct AudioDevices {
    std::unique_ptr<SoundDevice> sound;
    std::unique_ptr<MusicPlayer> music;
    bool silent = true;           // no audio output was found
    std::string soundFont;        // the General MIDI soundfont in use ("" when none was found)
};

// clock must outlive the devices (only the silent stand-ins use it).
AudioDevices OpenSdlAudio(Clock& clock);

// The soundfont for MIDI music: $ZOG_SOUNDFONT when it names a file, else the first
// General MIDI soundfont found where Debian's packages install them; "" when none.
std::string FindSoundFont();
