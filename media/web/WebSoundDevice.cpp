// The page's sound device (see WebSoundDevice.h).
#include "media/web/WebSoundDevice.h"

#include "media/formats/WaveFile.h"
#include "media/web/WebBridge.h"

WebSoundDevice::WebSoundDevice(Clock& clock, int voiceCount)
    : voices_(clock, voiceCount), channels_(static_cast<std::size_t>(voices_.VoiceCount()), 0) {}

std::optional<SoundDevice::SoundId> WebSoundDevice::CreateSound(std::string_view name,
                                                                std::span<const uint8_t> riff,
                                                                std::string* error) {
    std::optional<SoundId> id = voices_.CreateSound(name, riff, error);
    if (!id) return id;
    // The bookkeeping took the wave, so it parses and is playable.
    std::optional<WaveFile> wave = WaveFile::Parse(riff, nullptr);
    if (wave)
        zogjs_sound_create(*id, wave->samples.data(), static_cast<int>(wave->samples.size()),
                           wave->format.bitsPerSample, wave->format.channels,
                           static_cast<int>(wave->format.samplesPerSec));
    return id;
}

void WebSoundDevice::FreeSound(SoundId sound) {
    voices_.FreeSound(sound);
    for (std::size_t c = 0; c < channels_.size(); ++c)
        if (channels_[c] != 0 && !voices_.Playing(channels_[c])) {
            zogjs_sound_stop(static_cast<int>(c));
            channels_[c] = 0;
        }
    zogjs_sound_free(sound);
}

int WebSoundDevice::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    for (std::size_t c = 0; c < channels_.size(); ++c)
        if (channels_[c] == voice) return static_cast<int>(c);
    return -1;
}

SoundDevice::VoiceId WebSoundDevice::Sound(VoiceId voice, SoundId sound, bool looped) {
    // A voice the bookkeeping took over no longer sounds there, so its page channel is
    // silenced with those whose sound ended; the new voice takes the first of them.
    int free = -1;
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        if (channels_[c] != 0 && !voices_.Playing(channels_[c])) {
            zogjs_sound_stop(static_cast<int>(c));
            channels_[c] = 0;
        }
        if (channels_[c] == 0 && free < 0) free = static_cast<int>(c);
    }
    if (free < 0) return voice;  // cannot happen: as many channels as slots
    channels_[static_cast<std::size_t>(free)] = voice;
    zogjs_sound_play(free, sound, looped ? 1 : 0);
    return voice;
}

std::optional<SoundDevice::VoiceId> WebSoundDevice::Play(SoundId sound, bool looped) {
    std::optional<VoiceId> voice = voices_.Play(sound, looped);
    if (!voice) return voice;
    return Sound(*voice, sound, looped);
}

SoundDevice::VoiceId WebSoundDevice::Restart(VoiceId voice, SoundId sound, bool looped) {
    int channel = ChannelOf(voice);
    VoiceId fresh = voices_.Restart(voice, sound, looped);
    if (fresh == 0) return 0;
    // The old voice's channel falls silent; the sound starts again on the first free one.
    if (channel >= 0) {
        channels_[static_cast<std::size_t>(channel)] = 0;
        zogjs_sound_stop(channel);
    }
    return Sound(fresh, sound, looped);
}

void WebSoundDevice::Stop(VoiceId voice) {
    voices_.Stop(voice);
    if (int channel = ChannelOf(voice); channel >= 0) {
        channels_[static_cast<std::size_t>(channel)] = 0;
        zogjs_sound_stop(channel);
    }
}

void WebSoundDevice::StopAll() {
    voices_.StopAll();
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        if (channels_[c] != 0) zogjs_sound_stop(static_cast<int>(c));
        channels_[c] = 0;
    }
}
