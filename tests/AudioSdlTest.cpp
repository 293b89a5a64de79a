// The SDL2_mixer backend on SDL's dummy audio driver: waves from memory and MIDI
// through FluidSynth with the installed soundfont, the completion of a piece, and the
// silent fallback when no audio device can be opened.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "companion/Companion.h"
#include "media/scripted/VirtualClock.h"
#include "media/formats/MidiFile.h"
#include "media/formats/WaveFile.h"
#include "media/sdl/SdlAudio.h"
#include "support/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

// Restores SDL_AUDIODRIVER (the test suite runs on the dummy driver).
struct AudioDriver {
    // Keeps the current SDL_AUDIODRIVER value if one is set; otherwise saved stays "dummy", so the
    // destructor sets the variable to "dummy" instead of leaving it unset.
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    // Runs when the test scope ends, so the next test sees the driver it had before, even after an
    // ASSERT returns early.
    ~AudioDriver() { setenv("SDL_AUDIODRIVER", saved.c_str(), 1); }
    std::string saved = "dummy";
};

// Polls the player until it leaves Playing, for at most the given real time.
bool WaitForEnd(MusicPlayer& player, std::chrono::seconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (player.Mode() != MusicMode::Playing) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Needs SDL's dummy driver and an installed soundfont, because the MIDI part goes through the real
// mixer rather than the virtual clock.
TEST(SdlAudio, PlaysWavesAndMusicOnTheMixer) {
    AudioDriver driver("dummy");
    VirtualClock clock;
    AudioDevices audio = OpenSdlAudio(clock);
    // This is an ASSERT because every later step needs the mixer-backed devices; the silent ones
    // are covered by the next test.
    ASSERT_FALSE(audio.silent);
    EXPECT_FALSE(audio.soundFont.empty());
    EXPECT_TRUE(audio.sound->Available());

    // 22050 samples of 2 bytes each (16-bit mono) give 44100 zero bytes, which is one second of
    // silence at 22050 Hz.
    auto riff = WaveFile::Pcm(22050, 16, 1, std::vector<uint8_t>(22050 * 2, 0)).Write();  // one second
    std::string error;
    auto sound = audio.sound->CreateSound("tone", riff, &error);
    ASSERT_TRUE(sound) << error;
    auto voice = audio.sound->Play(*sound, false);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(audio.sound->Playing(*voice));
    // A restart hands out a new voice id, and the old id stops reporting Playing. Callers must
    // therefore keep the returned id.
    auto again = audio.sound->Restart(*voice, *sound, false);
    EXPECT_NE(again, *voice);
    EXPECT_FALSE(audio.sound->Playing(*voice));
    EXPECT_TRUE(audio.sound->Playing(again));
    audio.sound->Stop(again);
    EXPECT_FALSE(audio.sound->Playing(again));
    // Forty bytes of 'x' carry no RIFF header, so creation fails and fills error with the text
    // checked below.
    EXPECT_FALSE(audio.sound->CreateSound("junk", std::vector<uint8_t>(40, 'x'), &error));
    EXPECT_EQ(error, "Wave is invalid");

    std::string tune = std::string(ZOG_GAME_DIR) + "/title.mid";
    // Opening leaves the piece Stopped. Play(true) repeats it, and after a Pause, Play resumes it.
    // No completion is pending while a repeating piece is still playing.
    ASSERT_TRUE(audio.music->Open(tune, &error)) << error;
    EXPECT_EQ(audio.music->Mode(), MusicMode::Stopped);
    ASSERT_TRUE(audio.music->Play(true, &error)) << error;
    EXPECT_EQ(audio.music->Mode(), MusicMode::Playing);
    EXPECT_TRUE(audio.music->Pause(&error));
    EXPECT_EQ(audio.music->Mode(), MusicMode::Paused);
    EXPECT_TRUE(audio.music->Play(true, &error));
    EXPECT_EQ(audio.music->Mode(), MusicMode::Playing);
    EXPECT_FALSE(audio.music->TakeCompletion());

    // A piece of a tenth of a second, played once: it ends, rewinds and posts the notice.
    fs::path blip = fs::temp_directory_path() / ("zog-blip-" + std::to_string(::getpid()) + ".mid");
    MidiFile m;
    MidiTrack t;
    t.events = {MidiEvent::NoteOn(0, 0, 72, 100), MidiEvent::NoteOff(96, 0, 72)};
    t.endTick = 96;  // 0.1 s at 120 bpm
    m.tracks = {t};
    auto bytes = m.Write();
    // The temporary stream is flushed and closed at the end of this statement, before Open reads
    // the file. The pid in the name keeps parallel test runs from sharing a file.
    std::ofstream(blip, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ASSERT_TRUE(audio.music->Open(blip.string(), &error)) << error;
    ASSERT_TRUE(audio.music->Play(false, &error)) << error;
    // The 20 s is real time, since the dummy driver still mixes in real time.
    ASSERT_TRUE(WaitForEnd(*audio.music, std::chrono::seconds(20)));
    EXPECT_EQ(audio.music->Mode(), MusicMode::Stopped);
    // TakeCompletion reports the end once and then clears it, so the second call returns false.
    EXPECT_TRUE(audio.music->TakeCompletion());
    EXPECT_FALSE(audio.music->TakeCompletion());
    fs::remove(blip);

    // A failed Open drops the piece that was open before and leaves the player NotOpen, not
    // Stopped.
    EXPECT_FALSE(audio.music->Open("no-such-tune.mid", &error));
    EXPECT_EQ(audio.music->Mode(), MusicMode::NotOpen);
}

TEST(SdlAudio, WithoutAnAudioDeviceRunsSilentAndLogsOnce) {
    // A driver name SDL cannot open forces the silent fallback.
    AudioDriver driver("no-such-driver");
    // The count is taken first so that only messages from this test are counted; the log is shared
    // across the whole run.
    std::size_t before = companion::LoggedMessages().size();
    VirtualClock clock;
    AudioDevices audio = OpenSdlAudio(clock);
    EXPECT_TRUE(audio.silent);
    const auto& log = companion::LoggedMessages();
    ASSERT_EQ(log.size(), before + 1);
    // rfind at position 0 checks for a prefix. Whatever follows the prefix is SDL's own error
    // text.
    EXPECT_EQ(log.back().rfind("sound and music are silent: ", 0), 0u) << log.back();

    // The silent stand-ins still check what they are given and keep time.
    auto riff = WaveFile::Pcm(1000, 8, 1, std::vector<uint8_t>(100, 128)).Write();
    auto sound = audio.sound->CreateSound("tone", riff, nullptr);
    ASSERT_TRUE(sound);
    auto voice = audio.sound->Play(*sound, false);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(audio.sound->Playing(*voice));
    clock.Advance(100);
    EXPECT_FALSE(audio.sound->Playing(*voice));
    std::string error;
    ASSERT_TRUE(audio.music->Open(std::string(ZOG_GAME_DIR) + "/end.mid", &error)) << error;
    EXPECT_TRUE(audio.music->Play(false, &error));
    // The test expects end.mid, played once, to be over within 60000 ms of virtual time.
    clock.Advance(60000);
    EXPECT_EQ(audio.music->Mode(), MusicMode::Stopped);
    EXPECT_EQ(log.size(), before + 1);
}

TEST(SdlAudio, SoundFontComesFromTheEnvironmentOrTheSystem) {
    const char* old = std::getenv("ZOG_SOUNDFONT");
    std::string saved = old ? old : "";
    fs::path mine = fs::temp_directory_path() / ("zog-font-" + std::to_string(::getpid()) + ".sf2");
    // Only "RIFF" is written, so FindSoundFont is expected to accept a path that exists without
    // checking that it is a real soundfont.
    std::ofstream(mine) << "RIFF";
    setenv("ZOG_SOUNDFONT", mine.string().c_str(), 1);
    EXPECT_EQ(FindSoundFont(), mine.string());

    std::size_t before = companion::LoggedMessages().size();
    // A path that names no file is logged once, and the search falls back to the system font.
    setenv("ZOG_SOUNDFONT", "/no/such/font.sf2", 1);
    std::string system = FindSoundFont();  // falls back to the installed General MIDI font
    EXPECT_TRUE(fs::is_regular_file(system)) << system;
    EXPECT_EQ(companion::LoggedMessages().back(), "ZOG_SOUNDFONT names no file: /no/such/font.sf2");
    EXPECT_EQ(companion::LoggedMessages().size(), before + 1);

    // Restores the variable if it was set before and removes it if it was not, so later tests see
    // the environment unchanged.
    if (old) setenv("ZOG_SOUNDFONT", saved.c_str(), 1);
    else unsetenv("ZOG_SOUNDFONT");
    fs::remove(mine);
}

}  // namespace
