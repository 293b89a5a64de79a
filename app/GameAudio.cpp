// The game's sound effects and music (see GameAudio.h).
#include "app/GameAudio.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "companion/Companion.h"
#include "data/GameOptions.h"

namespace {

// Copies the name and lower-cases it one byte at a time; the unsigned char cast keeps bytes above
// 127 valid for tolower, and these lower-case strings are the keys of decoded_, so "Jump" and
// "JUMP" share one decoded wave.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

GameAudio::GameAudio(SoundDevice& sound, MusicPlayer& music, const TOption& soundOn, WaveLookup waves)
    : sound_(sound), music_(music), soundOn_(soundOn), waves_(std::move(waves)) {}

// Stops every voice and frees every decoded sound while the device reference is still usable.
GameAudio::~GameAudio() { ForgetWaves(); }

void GameAudio::SetWaveLookup(WaveLookup waves) {
    // The decoded copies are matched to the old list's bytes by address, so they are dropped
    // before the new lookup takes over.
    ForgetWaves();
    waves_ = std::move(waves);
}

void GameAudio::ForgetWaves() {
    for (auto& [key, wave] : decoded_) {
        for (auto v : wave.voices) sound_.Stop(v);
        if (wave.sound) sound_.FreeSound(*wave.sound);
    }
    decoded_.clear();
}

bool GameAudio::SoundOn() const { return soundOn_.Checked(); }

// Reuses the cached wave while the entry's bytes sit at the same address with the same size. A
// wave that failed to decode keeps failing quietly (nullptr, no new log) until those bytes change.
GameAudio::Wave* GameAudio::Decoded(const WaveEntry& entry) {
    Wave& wave = decoded_[Lower(entry.name)];
    bool same = wave.tried && wave.data == entry.riff.data() && wave.size == entry.riff.size();
    if (same) return wave.sound ? &wave : nullptr;
    // First play, or the list now holds other bytes under this name: decode afresh.
    for (auto v : wave.voices) sound_.Stop(v);
    wave.voices.clear();
    if (wave.sound) sound_.FreeSound(*wave.sound);
    wave.tried = true;
    wave.data = entry.riff.data();
    wave.size = entry.riff.size();
    std::string error;
    wave.sound = sound_.CreateSound(entry.name, entry.riff, &error);
    if (!wave.sound) {
        // Logged once per image: the game may ask for the same wave many times a second.
        companion::ErrorLog("the wave cannot be played when call PlaySound: " + entry.name + ": " + error);
        return nullptr;
    }
    return &wave;
}

void GameAudio::PlaySound(std::string_view name) {
    if (!SoundOn()) return;
    if (name.empty()) {
        companion::ErrorLog("the wave is nil when call PlaySound");
        return;
    }
    std::optional<WaveEntry> entry = waves_ ? waves_(name) : std::nullopt;
    if (!entry) {
        companion::ErrorLog("the wave not found when call PlaySound");
        return;
    }
    Wave* wave = Decoded(*entry);
    if (!wave) return;
    SoundDevice::SoundId id = *wave->sound;
    auto& voices = wave->voices;

    // For a looped wave, any extra voices are stopped first (oldest first), then the one left is
    // restarted or a first one is started.
    if (entry->looped) {
        // One voice only, started again from the beginning at each play.
        while (voices.size() > 1) {
            sound_.Stop(voices.front());
            voices.pop_front();
        }
        if (voices.empty()) {
            if (auto v = sound_.Play(id, true)) voices.push_back(*v);
        } else {
            voices.front() = sound_.Restart(voices.front(), id, true);
        }
        return;
    }

    // Finished voices are dropped first, so only sounding ones count against the limit.
    std::erase_if(voices, [&](SoundDevice::VoiceId v) { return !sound_.Playing(v); });
    // A negative maxPlayingCount clamps to 0, meaning no limit. For example, with a limit of 2 and
    // both voices still sounding, the earliest one is restarted; if one of them had finished, a
    // new voice is started instead.
    std::size_t limit = static_cast<std::size_t>(std::max(0, entry->maxPlayingCount));
    if (limit == 0 || voices.size() < limit) {
        if (auto v = sound_.Play(id, false)) voices.push_back(*v);
        return;
    }
    // Every allowed voice is still sounding: the one started earliest starts over.
    SoundDevice::VoiceId earliest = voices.front();
    voices.pop_front();
    // A restart that yields no voice leaves the deque one shorter.
    if (SoundDevice::VoiceId v = sound_.Restart(earliest, id, false)) voices.push_back(v);
}

bool GameAudio::PlayMusic(const std::string& fileName, bool loop) {
    // musicLoop_ and the player are left untouched here, so nothing is replayed when Sound is
    // switched back on.
    if (!SoundOn()) return true;  // dropped on purpose, not a failure
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(fileName, ec)) {
        companion::ErrorLog("music file not found" + fileName);
        return false;
    }
    std::string error;
    // Play is only tried once Open has succeeded; either failure leaves musicLoop_ at its previous
    // value.
    if (!music_.Open(fileName, &error) || !music_.Play(loop, &error)) {
        companion::ErrorLog("播放背景音乐失败,文件名：" + fileName);
        return false;
    }
    musicLoop_ = loop;
    return true;
}

void GameAudio::PauseMusic() { music_.Pause(nullptr); }

void GameAudio::ResumeMusic() {
    // Only paused music resumes: a piece that had ended stays silent.
    if (music_.Mode() == MusicMode::Paused) music_.Play(musicLoop_, nullptr);
}

void GameAudio::MediaPlayer1Notify() {
    // The loop flag is consulted only on a frame when the player reports a completion.
    if (!music_.TakeCompletion()) return;
    if (music_.Mode() == MusicMode::Stopped && musicLoop_) music_.Play(true, nullptr);
}

void GameAudio::OptionSoundClick() {
    if (SoundOn())
        ResumeMusic();
    else
        PauseMusic();
}

GameAudio::MusicState GameAudio::Music() const {
    MusicState s;
    s.file = music_.FileName();
    s.loop = musicLoop_;
    s.playing = music_.Mode() == MusicMode::Playing;
    return s;
}
