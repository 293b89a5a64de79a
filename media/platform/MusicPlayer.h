// The music player: one MIDI file at a time from disk, played, paused and resumed,
// with its mode and a completion notice when a piece has played to its end.
#pragma once

#include <string>

enum class MusicMode {
    NotOpen,  // no file opened yet (or the last open failed)
    Stopped,  // opened, not sounding: before the first play or after the piece ended
    Playing,
    Paused,
};

class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;

    // Closes the current file and opens path. On failure nothing is open and error
    // says why.
    virtual bool Open(const std::string& path, std::string* error) = 0;
    // Plays the open file: from where it was paused, or from the beginning when it
    // had stopped (automatic rewind). With repeat the player wraps round to the
    // beginning by itself, with no gap, and posts no completion notice; without it,
    // the piece stops at its end, rewinds and posts one completion notice. A player
    // that cannot wrap by itself treats repeat as absent; the game's completion
    // handler then starts the piece again.
    virtual bool Play(bool repeat, std::string* error) = 0;
    virtual bool Pause(std::string* error) = 0;
    virtual MusicMode Mode() = 0;
    virtual std::string FileName() const = 0;  // the file last opened ("" when none)
    virtual bool Repeating() const = 0;        // the repeat flag of the last Play

    // Takes the completion notice posted since the last call, if any.
    virtual bool TakeCompletion() = 0;
};
