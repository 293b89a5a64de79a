// Opening and closing the SDL2_mixer output (see SdlMixer.h).
#include "media/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

SdlMixer::SdlMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem_ = std::string("no audio subsystem: ") + SDL_GetError();
        return;
    }
    subsystem_ = true;
    Mix_Init(MIX_INIT_MID);  // MIDI through FluidSynth; without it music just fails to open
    // 44.1 kHz stereo, 1024-frame buffers (23 ms): short enough for effects to land on
    // their frame, long enough not to crackle on a busy machine.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        problem_ = std::string("no audio device: ") + Mix_GetError();
        Mix_Quit();
        return;
    }
    Mix_AllocateChannels(kVoices);
    // The tunes peak near 0.6 of full scale through FluidSynth and the effects near
    // full scale; these levels keep a loud effect over the music from clipping often.
    Mix_Volume(-1, MIX_MAX_VOLUME * 13 / 16);
    Mix_VolumeMusic(MIX_MAX_VOLUME * 11 / 16);
    ok_ = true;
}

SdlMixer::~SdlMixer() {
    if (ok_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
