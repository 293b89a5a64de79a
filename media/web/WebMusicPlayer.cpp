// The page's music player (see WebMusicPlayer.h).
#include "media/web/WebMusicPlayer.h"

#include "media/util/WholeFile.h"
#include "media/web/WebBridge.h"

bool WebMusicPlayer::Open(const std::string& path, std::string* error) {
    zogjs_music_pause();
    if (!state_.Open(path, error)) return false;
    // The state read and checked the file just now; the synthesizer gets the same bytes.
    constexpr std::uintmax_t kMaxBytes = 16u << 20;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path, kMaxBytes, nullptr);
    if (bytes) zogjs_music_open(bytes->data(), static_cast<int>(bytes->size()));
    return true;
}

bool WebMusicPlayer::Play(bool repeat, std::string* error) {
    if (!state_.Play(repeat, error)) return false;
    zogjs_music_play(static_cast<int>(state_.PositionMs()), repeat ? 1 : 0);
    return true;
}

bool WebMusicPlayer::Pause(std::string* error) {
    if (!state_.Pause(error)) return false;
    zogjs_music_pause();
    return true;
}
