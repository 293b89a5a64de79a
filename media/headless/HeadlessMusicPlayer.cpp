// The headless music player (see HeadlessMusicPlayer.h).
#include "media/headless/HeadlessMusicPlayer.h"

#include <vector>

#include "media/platform/Clock.h"
#include "media/formats/MidiFile.h"
#include "media/util/WholeFile.h"

namespace {
// Music files are a few kilobytes; anything near this is not one of ours.
constexpr std::uintmax_t kMaxMusicFile = 16 << 20;
}

bool HeadlessMusicPlayer::Open(const std::string& path, std::string* error) {
    // Resetting first means a failed Open leaves the player NotOpen, not still holding the
    // previous file.
    mode_ = MusicMode::NotOpen;
    file_.clear();
    completion_ = false;
    ReadFailure failure;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path, kMaxMusicFile, &failure);
    if (!bytes) {
        if (error) {
            // Each ReadFailure becomes its own message. Open and Missing share one, and any other
            // failure reads "cannot read".
            if (failure == ReadFailure::Open || failure == ReadFailure::Missing) *error = "cannot open " + path;
            else if (failure == ReadFailure::TooLarge) *error = path + " is not a music file of a sensible size";
            else if (failure == ReadFailure::NotRegular) *error = ReadFailureText(path, failure);
            else *error = "cannot read " + path;
        }
        return false;
    }
    auto midi = MidiFile::Parse(*bytes, error);
    if (!midi) return false;
    uint64_t ms = midi->DurationMicroseconds() / 1000;
    // The length is clamped to the largest uint32 millisecond count.
    lengthMs_ = static_cast<uint32_t>(ms > 0xFFFFFFFFu ? 0xFFFFFFFFu : ms);
    file_ = path;
    mode_ = MusicMode::Stopped;
    positionMs_ = 0;
    // Restarting the reference tick keeps time spent before Open out of the first Advance.
    lastTick_ = clock_.Ticks();
    return true;
}

void HeadlessMusicPlayer::Advance() {
    // Every query calls this first, so the position is brought up to date lazily. The ticks
    // elapsed since the last call are added to the position as milliseconds.
    uint32_t now = clock_.Ticks();
    // Unsigned subtraction still gives the right difference when Ticks wraps around.
    uint32_t elapsed = now - lastTick_;
    // The reference moves even when not playing, so paused or stopped time is never counted later.
    lastTick_ = now;
    if (mode_ != MusicMode::Playing) return;
    uint64_t pos = uint64_t{positionMs_} + elapsed;
    if (pos < lengthMs_) {
        positionMs_ = static_cast<uint32_t>(pos);
    } else if (repeat_ && seamlessRepeat_ && lengthMs_ > 0) {
        // Wraps past the end. For example, length 1000, position 900 and 250 elapsed give 1150 %
        // 1000 = 150.
        positionMs_ = static_cast<uint32_t>(pos % lengthMs_);
    } else {
        // A repeat that is not seamless also stops here, with completion_ set.
        positionMs_ = 0;  // automatic rewind
        mode_ = MusicMode::Stopped;
        completion_ = true;
    }
}

bool HeadlessMusicPlayer::Play(bool repeat, std::string* error) {
    Advance();
    if (mode_ == MusicMode::NotOpen) {
        if (error) *error = "no music file is open";
        return false;
    }
    repeat_ = repeat;
    // A fresh Play discards any completion not yet taken.
    completion_ = false;
    mode_ = MusicMode::Playing;
    return true;
}

bool HeadlessMusicPlayer::Pause(std::string* error) {
    Advance();
    if (mode_ == MusicMode::NotOpen) {
        if (error) *error = "no music file is open";
        return false;
    }
    if (mode_ == MusicMode::Playing) mode_ = MusicMode::Paused;
    return true;
}

MusicMode HeadlessMusicPlayer::Mode() {
    Advance();
    return mode_;
}

uint32_t HeadlessMusicPlayer::PositionMs() {
    Advance();
    return positionMs_;
}

// Reports the end once, then clears it, so each completion is seen by one caller.
bool HeadlessMusicPlayer::TakeCompletion() {
    Advance();
    bool c = completion_;
    completion_ = false;
    return c;
}
