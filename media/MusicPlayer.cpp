// Names of the music player's modes, for records and messages.
#include "media/MusicPlayer.h"

const char* MusicModeName(MusicMode mode) {
    switch (mode) {
        case MusicMode::NotOpen:
            return "not open";
        case MusicMode::Stopped:
            return "stopped";
        case MusicMode::Playing:
            return "playing";
        case MusicMode::Paused:
            return "paused";
    }
    return "?";
}
