// The sound device without a machine: voices last as long as their sounds would on
// the virtual clock, and every start of a sound is recorded by name.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "media/platform/SoundDevice.h"
#include "media/formats/WaveFile.h"

class Clock;

class HeadlessSoundDevice final : public SoundDevice {
public:
    // Keeps the clock (owned by the platform) to tell when voices end.
    explicit HeadlessSoundDevice(Clock& clock, int voiceCount = 32);

    bool Available() const override { return false; }  // nothing reaches a speaker
    std::optional<SoundId> CreateSound(std::string_view name, std::span<const uint8_t> riff,
                                       std::string* error) override;
    void FreeSound(SoundId sound) override;
    std::optional<VoiceId> Play(SoundId sound, bool looped) override;
    VoiceId Restart(VoiceId voice, SoundId sound, bool looped) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    bool Playing(VoiceId voice) override;
    int VoiceCount() const override { return static_cast<int>(slots_.size()); }

    // Names of the sounds started (Play and Restart), oldest first; the newest
    // kPlayedMemory are kept.
    const std::deque<std::string>& Played() const { return played_; }
    const std::deque<std::string>* PlayedLog() const override { return &played_; }
    static constexpr std::size_t kPlayedMemory = 4096;
    // Voices sounding now.
    int Sounding();

private:
    struct Sound {
        std::string name;
        uint32_t durationMs;
    };
    struct Slot {
        VoiceId voice = 0;  // 0 = idle
        SoundId sound = -1;
        bool looped = false;
        uint32_t startMs = 0;
        uint64_t order = 0;  // start sequence number: smaller started earlier
    };
    bool SlotSounding(const Slot& slot);
    int FindSlot(VoiceId voice) const;
    VoiceId StartOn(int slot, SoundId sound, bool looped);
    int PickSlot();

    Clock& clock_;
    std::map<SoundId, Sound> sounds_;
    SoundId nextSound_ = 1;
    std::vector<Slot> slots_;
    VoiceId nextVoice_ = 1;
    uint64_t nextOrder_ = 1;
    std::deque<std::string> played_;
};
