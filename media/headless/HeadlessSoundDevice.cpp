// The headless sound device (see HeadlessSoundDevice.h).
#include "media/headless/HeadlessSoundDevice.h"

#include <algorithm>

#include "media/platform/Clock.h"

// A voiceCount below 1 still gives one slot, so slots_ is never empty when PickSlot runs.
HeadlessSoundDevice::HeadlessSoundDevice(Clock& clock, int voiceCount)
    : clock_(clock), slots_(static_cast<std::size_t>(std::max(1, voiceCount))) {}

// Only the name and the duration are kept; the sample data is not stored. Ids count up from 1 and
// are not reused after FreeSound.
std::optional<SoundDevice::SoundId> HeadlessSoundDevice::CreateSound(std::string_view name,
                                                                     std::span<const uint8_t> riff,
                                                                     std::string* error) {
    auto wave = WaveFile::Parse(riff, error);
    if (!wave) return std::nullopt;
    std::string why;
    if (!wave->Playable(&why)) {
        // Parse failures return without adding to error here; only the playability check adds the
        // "unplayable wave: " prefix.
        if (error) *error = "unplayable wave: " + why;
        return std::nullopt;
    }
    SoundId id = nextSound_++;
    sounds_[id] = {std::string(name), wave->DurationMs()};
    return id;
}

// Every slot still playing the sound is cleared before the entry goes, so no slot refers to a
// removed sound.
void HeadlessSoundDevice::FreeSound(SoundId sound) {
    for (auto& slot : slots_)
        if (slot.sound == sound) slot = Slot{};
    sounds_.erase(sound);
}

bool HeadlessSoundDevice::SlotSounding(const Slot& slot) {
    if (slot.voice == 0) return false;
    if (slot.looped) return true;
    auto it = sounds_.find(slot.sound);
    if (it == sounds_.end()) return false;
    // Unsigned subtraction survives the tick wrap: start 4294967000, now 200 gives 496 ms elapsed,
    // so a 500 ms sound still sounds at 200 but not at 205.
    return clock_.Ticks() - slot.startMs < it->second.durationMs;
}

int HeadlessSoundDevice::FindSlot(VoiceId voice) const {
    // 0 marks an idle slot, so it never matches a voice.
    if (voice == 0) return -1;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].voice == voice) return static_cast<int>(i);
    return -1;
}

int HeadlessSoundDevice::PickSlot() {
    // PickVoice gets the slot count and three queries per index: whether the slot sounds, whether
    // it loops, and its start order.
    return PickVoice(
        slots_.size(), [&](int i) { return SlotSounding(slots_[static_cast<std::size_t>(i)]); },
        [&](int i) { return slots_[static_cast<std::size_t>(i)].looped; },
        [&](int i) { return slots_[static_cast<std::size_t>(i)].order; });
}

// Overwrites whatever the slot held. Voice ids count up from 1 so 0 stays the idle mark. The
// callers check that the sound exists first, so sounds_[sound] never inserts an entry.
SoundDevice::VoiceId HeadlessSoundDevice::StartOn(int slot, SoundId sound, bool looped) {
    Slot& s = slots_[slot];
    s.voice = nextVoice_++;
    s.sound = sound;
    s.looped = looped;
    s.startMs = clock_.Ticks();
    s.order = nextOrder_++;
    played_.push_back(sounds_[sound].name);
    // Keeps the log at kPlayedMemory names by dropping the oldest.
    if (played_.size() > kPlayedMemory) played_.pop_front();
    return s.voice;
}

std::optional<SoundDevice::VoiceId> HeadlessSoundDevice::Play(SoundId sound, bool looped) {
    if (!sounds_.count(sound)) return std::nullopt;
    return StartOn(PickSlot(), sound, looped);
}

SoundDevice::VoiceId HeadlessSoundDevice::Restart(VoiceId voice, SoundId sound, bool looped) {
    // An unknown sound gives 0 here, where Play gives nothing. The old voice's slot is reused if
    // it still holds it. The result is always a new id, and the old id is no longer found.
    if (!sounds_.count(sound)) return 0;
    int slot = FindSlot(voice);
    if (slot < 0) slot = PickSlot();
    return StartOn(slot, sound, looped);
}

// A stale or unknown voice id is ignored.
void HeadlessSoundDevice::Stop(VoiceId voice) {
    int slot = FindSlot(voice);
    if (slot >= 0) slots_[slot] = Slot{};
}

void HeadlessSoundDevice::StopAll() {
    for (auto& s : slots_) s = Slot{};
}

// A one-shot voice past its duration reads as not playing even though its slot still holds it.
bool HeadlessSoundDevice::Playing(VoiceId voice) {
    int slot = FindSlot(voice);
    return slot >= 0 && SlotSounding(slots_[slot]);
}

int HeadlessSoundDevice::Sounding() {
    int n = 0;
    for (const auto& s : slots_) n += SlotSounding(s) ? 1 : 0;
    return n;
}
