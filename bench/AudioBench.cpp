// Cost of the per-frame sound work: PlaySound on the headless device (lookup, voice
// bookkeeping, record) and reading a tune the way the headless player opens it.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "app/GameAudio.h"
#include "data/GameOptions.h"
#include "media/scripted/VirtualClock.h"
#include "media/platform/MenuModel.h"
#include "media/formats/MidiFile.h"
#include "media/formats/WaveFile.h"
#include "media/headless/HeadlessMusicPlayer.h"
#include "media/headless/HeadlessSoundDevice.h"

// Times one PlaySound per iteration with sound switched on, cycling through six names whose waves
// are all in the lookup.
static void BM_PlaySound(benchmark::State& state) {
    VirtualClock clock;
    HeadlessSoundDevice device(clock);
    HeadlessMusicPlayer player(clock);
    MenuModel menu;
    TOption sound;
    // The option is bound to a menu item and checked, so PlaySound treats sound as on.
    sound.Bind(&menu.Add(menu.Root(), "OptionSound", "Sound"));
    sound.SetChecked(true);
    std::map<std::string, std::vector<uint8_t>> waves;
    const char* names[] = {"jump", "coin", "bump", "fireball", "hit", "breakblock"};
    // Each wave is 4000 bytes of 8-bit mono PCM at 22050 Hz, every sample 128, the unsigned
    // midpoint.
    for (const char* n : names) waves[n] = WaveFile::Pcm(22050, 8, 1, std::vector<uint8_t>(4000, 128)).Write();
    // The lookup finds waves by name and returns nullopt for any name not in the map.
    GameAudio audio(device, player, sound, [&](std::string_view name) -> std::optional<WaveEntry> {
        auto it = waves.find(std::string(name));
        if (it == waves.end()) return std::nullopt;
        return WaveEntry{it->first, it->second, false, 4};
    });
    std::size_t i = 0;
    for (auto _ : state) {
        audio.PlaySound(names[i++ % 6]);
        // The virtual clock advances 5 between plays, so the device sees time pass as it would
        // between frames.
        clock.Advance(5);
    }
}
BENCHMARK(BM_PlaySound);

static void BM_ParseTune(benchmark::State& state) {
    // A piece the size of the overworld theme: five tracks of 200 eighth notes.
    MidiFile piece;
    // Each of the five tracks gets a tempo event and 200 note pairs. The notes are 240 ticks apart
    // and 200 long, with pitches cycling 60..71, and the track ends at tick 48000.
    for (int t = 0; t < 5; ++t) {
        MidiTrack track;
        track.events.push_back(MidiEvent::Tempo(0, 400000));
        for (uint32_t n = 0; n < 200; ++n) {
            track.events.push_back(MidiEvent::NoteOn(n * 240, t, 60 + n % 12, 90));
            track.events.push_back(MidiEvent::NoteOff(n * 240 + 200, t, 60 + n % 12));
        }
        track.endTick = 200 * 240;
        piece.tracks.push_back(track);
    }
    // The piece is written once, outside the loop, so only parsing is timed.
    const std::vector<uint8_t> bytes = piece.Write();
    for (auto _ : state) {
        auto m = MidiFile::Parse(bytes, nullptr);
        benchmark::DoNotOptimize(m);
    }
    // Throughput is reported as the number of iterations times the file size in bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseTune);
