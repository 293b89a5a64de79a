// Choosing the real or the silent audio devices (see SdlAudio.h).
#include "media/sdl/SdlAudio.h"

#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>

#include "companion/Companion.h"
#include "media/headless/HeadlessMusicPlayer.h"
#include "media/headless/HeadlessSoundDevice.h"
#include "media/sdl/SdlMixer.h"
#include "media/sdl/SdlMusicPlayer.h"
#include "media/sdl/SdlSoundDevice.h"

namespace {

// The error_code overload keeps a missing or unreadable path from throwing; such a path just reads
// as not a file.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string FindSoundFont() {
    // A set but empty variable is skipped. A chosen path that is a file is returned as given;
    // otherwise the error is logged and the search goes on through the fixed places.
    if (const char* chosen = std::getenv("ZOG_SOUNDFONT"); chosen && *chosen) {
        if (IsFile(chosen)) return chosen;
        companion::ErrorLog(std::string("ZOG_SOUNDFONT names no file: ") + chosen);
    }
    // Where Debian's General MIDI soundfont packages put theirs; default-GM.sf2 is the
    // alternative the installed ones register for.
    static const char* const kPlaces[] = {
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2",
        "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf3/MuseScore_General.sf3",
    };
    for (const char* place : kPlaces)
        if (IsFile(place)) return std::filesystem::canonical(place).string();
    return "";
}

AudioDevices OpenSdlAudio(Clock& clock) {
    AudioDevices devices;
    // Shared, so the sound device and the music player each keep the one mixer alive.
    auto mixer = std::make_shared<SdlMixer>();
    // When the mixer did not open, both devices are silent ones timed on clock, silent stays true
    // and soundFont stays empty.
    if (!mixer->Ok()) {
        companion::ErrorLog("sound and music are silent: " + mixer->Problem());
        devices.sound = std::make_unique<HeadlessSoundDevice>(clock);
        devices.music = std::make_unique<HeadlessMusicPlayer>(clock);
        return devices;
    }
    devices.silent = false;
    // SDL_SOUNDFONTS, when the user set it, already tells the mixer where to look.
    const char* sdlFonts = std::getenv("SDL_SOUNDFONTS");
    // The search runs when ZOG_SOUNDFONT is present in the environment, even empty, or when
    // SDL_SOUNDFONTS is unset or empty. Otherwise the mixer's own setting is kept and only
    // recorded.
    if (std::getenv("ZOG_SOUNDFONT") || !sdlFonts || !*sdlFonts) {
        devices.soundFont = FindSoundFont();
        if (!devices.soundFont.empty())
            Mix_SetSoundFonts(devices.soundFont.c_str());
        else
            companion::ErrorLog(
                "no General MIDI soundfont found (install timgm6mb-soundfont or set ZOG_SOUNDFONT): music is silent");
    } else {
        devices.soundFont = sdlFonts;
    }
    devices.sound = std::make_unique<SdlSoundDevice>(mixer);
    devices.music = std::make_unique<SdlMusicPlayer>(mixer);
    return devices;
}
