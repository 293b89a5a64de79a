// Ownership of the opened SDL2_mixer output; the sound device and the music player
// share it, and the output closes when the last of them goes.
#pragma once

#include <string>

class SdlMixer {
public:
    // Opens the audio subsystem and the mixer; Ok() tells whether it worked.
    SdlMixer();
    ~SdlMixer();
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    bool Ok() const { return ok_; }
    const std::string& Problem() const { return problem_; }
    static constexpr int kVoices = 32;

private:
    bool ok_ = false;
    bool subsystem_ = false;
    std::string problem_;
};
