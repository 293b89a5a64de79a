// The sound device of a browser page: every wave played through the page's Web Audio
// graph, one source per voice, summed at full volume as the native mixer sums its
// channels. Which voice a sound takes, and how long it lasts, is kept here on the
// game's clock exactly as the headless device keeps it, so the game sees the same
// voices whether or not the browser has let audio start yet.
#pragma once

#include <vector>

#include "media/headless/HeadlessSoundDevice.h"

class WebSoundDevice final : public SoundDevice {
public:
    // clock: the platform's (outlives the device).
    explicit WebSoundDevice(Clock& clock, int voiceCount = 32);

    bool Available() const override { return true; }
    std::optional<SoundId> CreateSound(std::string_view name, std::span<const uint8_t> riff,
                                       std::string* error) override;
    void FreeSound(SoundId sound) override;
    std::optional<VoiceId> Play(SoundId sound, bool looped) override;
    VoiceId Restart(VoiceId voice, SoundId sound, bool looped) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    bool Playing(VoiceId voice) override { return voices_.Playing(voice); }
    int VoiceCount() const override { return voices_.VoiceCount(); }

private:
    // Puts a voice just started by the bookkeeping on a page channel: the one whose
    // voice it replaced (or that fell silent).
    VoiceId Sound(VoiceId voice, SoundId sound, bool looped);
    int ChannelOf(VoiceId voice) const;

    HeadlessSoundDevice voices_;
    std::vector<VoiceId> channels_;  // the voice each page channel sounds; 0 = none
};
