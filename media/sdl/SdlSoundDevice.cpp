// Sound effects on SDL2_mixer (see SdlSoundDevice.h).
#include "media/sdl/SdlSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "media/formats/WaveFile.h"
#include "media/sdl/SdlMixer.h"

// One Channel record per mixer channel, kVoices of them, the same count the mixer allocates.
SdlSoundDevice::SdlSoundDevice(std::shared_ptr<SdlMixer> mixer)
    : mixer_(std::move(mixer)), channels_(SdlMixer::kVoices) {}

SdlSoundDevice::~SdlSoundDevice() {
    // All channels are halted before any chunk is freed, so the mixer is not reading a chunk as it
    // goes.
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
}

std::optional<SoundDevice::SoundId> SdlSoundDevice::CreateSound(std::string_view name,
                                                                std::span<const uint8_t> riff,
                                                                std::string* error) {
    // Our own reader checks the image first (it fails closed on every length), and the
    // mixer then gets a plain fmt+data image that it converts to the output format.
    auto wave = WaveFile::Parse(riff, error);
    if (!wave) return std::nullopt;
    std::string why;
    if (!wave->Playable(&why)) {
        if (error) *error = "unplayable wave: " + why;
        return std::nullopt;
    }
    std::vector<uint8_t> plain = wave->Write();
    // SDL_RWFromConstMem reads plain in place, so plain must stay alive until Mix_LoadWAV_RW has
    // built its chunk.
    SDL_RWops* rw = SDL_RWFromConstMem(plain.data(), static_cast<int>(plain.size()));
    // The 1 hands rw over to the mixer, which closes it whether or not loading succeeds.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        if (error) *error = std::string("the mixer refused the wave: ") + Mix_GetError();
        return std::nullopt;
    }
    // Sound ids come from a counter starting at 1 and are not reused after FreeSound.
    SoundId id = nextSound_++;
    chunks_[id] = chunk;
    return id;
}

// Every channel still recorded with this sound is halted and marked idle before the chunk is
// freed, so no live voice refers to freed data. An unknown id does nothing.
void SdlSoundDevice::FreeSound(SoundId sound) {
    auto it = chunks_.find(sound);
    if (it == chunks_.end()) return;
    for (std::size_t ch = 0; ch < channels_.size(); ++ch)
        if (channels_[ch].sound == sound) {
            Mix_HaltChannel(static_cast<int>(ch));
            channels_[ch] = Channel{};
        }
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

int SdlSoundDevice::FindChannel(VoiceId voice) const {
    // Voice 0 marks an idle channel and is what a failed start returns, so it must never match a
    // channel.
    if (voice == 0) return -1;
    for (std::size_t ch = 0; ch < channels_.size(); ++ch)
        if (channels_[ch].voice == voice) return static_cast<int>(ch);
    return -1;
}

int SdlSoundDevice::PickChannel() {
    // The shared chooser gets, for each channel, whether the mixer is playing it, whether it
    // loops, and its start stamp; which channel wins is decided there.
    return PickVoice(
        channels_.size(), [](int ch) { return Mix_Playing(ch) != 0; },
        [&](int ch) { return channels_[static_cast<std::size_t>(ch)].looped; },
        [&](int ch) { return channels_[static_cast<std::size_t>(ch)].order; });
}

// The channel is halted first, so the new sound starts on exactly this channel. On failure the
// record is cleared and 0 returned. On success the voice and order counters both start at 1, so
// the first start gets voice 1 and order 1, and a live voice is never 0.
SoundDevice::VoiceId SdlSoundDevice::StartOn(int ch, SoundId sound, bool looped) {
    Mix_HaltChannel(ch);
    if (Mix_PlayChannel(ch, chunks_[sound], looped ? -1 : 0) < 0) {
        channels_[ch] = Channel{};
        return 0;
    }
    channels_[ch] = {nextVoice_++, sound, looped, nextOrder_++};
    return channels_[ch].voice;
}

std::optional<SoundDevice::VoiceId> SdlSoundDevice::Play(SoundId sound, bool looped) {
    if (!chunks_.count(sound)) return std::nullopt;
    VoiceId v = StartOn(PickChannel(), sound, looped);
    if (!v) return std::nullopt;
    return v;
}

// The voice's own channel is reused while it is still recorded; otherwise a channel is picked as
// Play does. The result is a new voice id, and the old one stops matching.
SoundDevice::VoiceId SdlSoundDevice::Restart(VoiceId voice, SoundId sound, bool looped) {
    if (!chunks_.count(sound)) return 0;
    int ch = FindChannel(voice);
    if (ch < 0) ch = PickChannel();
    return StartOn(ch, sound, looped);
}

void SdlSoundDevice::Stop(VoiceId voice) {
    int ch = FindChannel(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels_[ch] = Channel{};
}

void SdlSoundDevice::StopAll() {
    // Clearing every record makes every earlier voice id stop matching.
    Mix_HaltChannel(-1);
    for (auto& c : channels_) c = Channel{};
}

// A stopped or unknown voice has no channel and gives false. A voice whose sound ran out keeps its
// record, but Mix_Playing then reports false.
bool SdlSoundDevice::Playing(VoiceId voice) {
    int ch = FindChannel(voice);
    return ch >= 0 && Mix_Playing(ch);
}
