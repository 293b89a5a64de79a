// Sound effects on SDL2_mixer channels: each voice is one mixer channel.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "media/platform/SoundDevice.h"

class SdlMixer;
struct Mix_Chunk;

class SdlSoundDevice final : public SoundDevice {
public:
    explicit SdlSoundDevice(std::shared_ptr<SdlMixer> mixer);
    ~SdlSoundDevice() override;

    bool Available() const override { return true; }
    std::optional<SoundId> CreateSound(std::string_view name, std::span<const uint8_t> riff,
                                       std::string* error) override;
    void FreeSound(SoundId sound) override;
    std::optional<VoiceId> Play(SoundId sound, bool looped) override;
    VoiceId Restart(VoiceId voice, SoundId sound, bool looped) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    bool Playing(VoiceId voice) override;
    int VoiceCount() const override { return static_cast<int>(channels_.size()); }

private:
    // What this device knows of one mixer channel; the record's index in channels_ is the mixer
    // channel number.
    struct Channel {
        VoiceId voice = 0;  // 0 = idle
        SoundId sound = -1;
        bool looped = false;
        // Start stamp from nextOrder_, larger for later starts, which lets the chooser tell older
        // voices from newer ones.
        uint64_t order = 0;
    };
    int FindChannel(VoiceId voice) const;
    int PickChannel();
    VoiceId StartOn(int channel, SoundId sound, bool looped);

    std::shared_ptr<SdlMixer> mixer_;
    // Each chunk is freed by FreeSound or by the destructor.
    std::map<SoundId, Mix_Chunk*> chunks_;  // owned
    // Ids start at 1 and only grow.
    SoundId nextSound_ = 1;
    std::vector<Channel> channels_;
    // Starts at 1 so that 0 stays free as the idle and failure value.
    VoiceId nextVoice_ = 1;
    uint64_t nextOrder_ = 1;
};
