// The sound-effect device: sounds decoded from RIFF WAVE images in memory, played on
// a fixed number of voices that mix together without waiting for each other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class SoundDevice {
public:
    using SoundId = int;     // a decoded sound, valid until FreeSound
    using VoiceId = uint64_t; // one start of a sound; never reused, so a stale id is harmless

    virtual ~SoundDevice() = default;

    // False when the machine has no audio output: everything below still works
    // (sounds decode, voices report as finished at once) and stays silent.
    virtual bool Available() const = 0;

    // Decodes a RIFF WAVE image (8- or 16-bit PCM) into a sound; the bytes are copied,
    // so the caller may free them. name is kept for records and messages.
    virtual std::optional<SoundId> CreateSound(std::string_view name, std::span<const uint8_t> riff,
                                               std::string* error) = 0;
    virtual void FreeSound(SoundId sound) = 0;

    // Starts sound from its beginning on a free voice; looped repeats it until stopped.
    // When every voice is busy the voice started earliest is taken over (a looping one
    // only when all of them loop). Fails only for an unknown sound.
    virtual std::optional<VoiceId> Play(SoundId sound, bool looped) = 0;
    // Starts sound again from its beginning on the voice's own channel (with the given
    // loop flag); a voice that was taken over or stopped starts on a free one. Returns
    // the id to use from now on (0 for an unknown sound).
    virtual VoiceId Restart(VoiceId voice, SoundId sound, bool looped) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    // Whether the voice is still sounding (false for ended, stopped or taken-over voices).
    virtual bool Playing(VoiceId voice) = 0;

    virtual int VoiceCount() const = 0;  // how many voices can sound at once

    // Names of the sounds started, oldest first, where the device keeps such a list
    // (the headless one does, for the state record); null where it does not.
    virtual const std::deque<std::string>* PlayedLog() const { return nullptr; }
};

// Which of n voices a new sound takes: the first silent one; else, of the sounding ones,
// the one started earliest that does not loop; else the earliest looping one.
// sounding(i), looped(i) and order(i) (a start counter) describe voice i.
template <class Sounding, class Looped, class Order>
int PickVoice(std::size_t n, Sounding sounding, Looped looped, Order order) {
    int earliest = -1, earliestLooping = -1;
    for (std::size_t i = 0; i < n; ++i) {
        int v = static_cast<int>(i);
        if (!sounding(v)) return v;
        int& best = looped(v) ? earliestLooping : earliest;
        if (best < 0 || order(v) < order(best)) best = v;
    }
    return earliest >= 0 ? earliest : earliestLooping;
}
