// zogkit audio-play: plays WAVE and MIDI files through the game's own audio backend
// (SDL2_mixer, MIDI through FluidSynth), one after another, for listening checks.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "media/platform/Clock.h"
#include "media/formats/WaveFile.h"
#include "media/util/WholeFile.h"
#include "media/sdl/SdlAudio.h"
#include "tools/Command.h"

namespace {

// Plays each file named on the command line through the SDL audio devices, one at a time, waiting
// for each to finish before starting the next. A millisecond clock built on the steady clock is
// handed to OpenSdlAudio and also paces the polling loops. Files whose first four bytes are the
// MIDI header tag go to the music player; all others become sound effects and must also parse as
// WAVE to report their duration. A failure on one file sets exit status 1 and moves on to the next
// file.
class SteadyClock final : public Clock {
public:
    uint32_t Ticks() override {
        // Milliseconds since this clock was constructed, truncated to 32 bits, so it wraps after
        // about 49.7 days.
        return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now() - start_)
                                         .count());
    }
    void Sleep(uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

int Run(const std::vector<std::string>& args) {
    if (args.empty()) {
        std::fprintf(stderr, "usage: zogkit audio-play FILE.wav|FILE.mid ...\n");
        return 2;
    }
    SteadyClock clock;
    AudioDevices audio = OpenSdlAudio(clock);
    // With no device, playback still proceeds silently and the soundfont line is skipped.
    if (audio.silent) std::fprintf(stderr, "zogkit audio-play: no audio device; playing silently\n");
    else std::printf("soundfont: %s\n", audio.soundFont.empty() ? "(none found)" : audio.soundFont.c_str());
    int status = 0;
    for (const auto& path : args) {
        std::string error;
        std::optional<std::vector<uint8_t>> file = ReadWholeFile(path);
        if (!file) {
            std::fprintf(stderr, "zogkit audio-play: cannot read %s\n", path.c_str());
            status = 1;
            continue;
        }
        const std::vector<uint8_t>& bytes = *file;
        // A standard MIDI file begins with the ASCII tag MThd; files shorter than four bytes take
        // the effect path.
        if (bytes.size() >= 4 && std::string(bytes.begin(), bytes.begin() + 4) == "MThd") {
            // Play is tried only if Open succeeded, so error holds the message of whichever step
            // failed.
            if (!audio.music->Open(path, &error) || !audio.music->Play(false, &error)) {
                std::fprintf(stderr, "zogkit audio-play: %s: %s\n", path.c_str(), error.c_str());
                status = 1;
                continue;
            }
            std::printf("%s\n", path.c_str());
            while (audio.music->Mode() == MusicMode::Playing) clock.Sleep(20);
        } else {
            auto sound = audio.sound->CreateSound(path, bytes, &error);
            auto wave = WaveFile::Parse(bytes, nullptr);
            if (!sound || !wave) {
                std::fprintf(stderr, "zogkit audio-play: %s: %s\n", path.c_str(), error.c_str());
                status = 1;
                continue;
            }
            std::printf("%s (%u ms)\n", path.c_str(), wave->DurationMs());
            // If Play yields no voice, the wait is skipped but the 150 ms pause below still runs.
            if (auto voice = audio.sound->Play(*sound, false))
                while (audio.sound->Playing(*voice)) clock.Sleep(10);
            clock.Sleep(150);  // a breath between effects
        }
    }
    // 0 only when every file played; 1 if any file failed.
    return status;
}

zogkit::Registrar reg{{"audio-play", "audio-play FILE...", "play WAVE and MIDI files through the game's audio", Run}};

}  // namespace
