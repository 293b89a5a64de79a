// zogkit audio-info: describes RIFF WAVE and Standard MIDI files as JSON (format,
// length, level or tracks), so a sound can be checked without playing it.
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "media/formats/MidiFile.h"
#include "media/formats/WaveFile.h"
#include "media/util/WholeFile.h"
#include "tools/Command.h"

namespace {

// Reads one sample per frame at frame * blockAlign, so only the first channel of a multi-channel
// file is measured. 8-bit samples are unsigned around 128, so byte 192 gives 0.5. Other depths are
// read as a little-endian signed 16-bit value from the frame's first two bytes, over 32768.
nlohmann::json DescribeWave(const WaveFile& w) {
    double peak = 0, sum = 0;
    uint32_t frames = w.FrameCount();
    std::size_t n = 0;
    for (uint32_t i = 0; i < frames; ++i) {
        std::size_t at = static_cast<std::size_t>(i) * w.format.blockAlign;
        double v = w.format.bitsPerSample == 8 ? (w.samples[at] - 128) / 128.0
                                               : static_cast<int16_t>(w.samples[at] | (w.samples[at + 1] << 8)) / 32768.0;
        peak = std::max(peak, std::abs(v));
        sum += v * v;
        ++n;
    }
    // Peak and rms are rounded to three decimals. rms is 0 when there are no frames, which keeps
    // the sum / n division away from n = 0.
    return {{"kind", "wave"},
            {"format_tag", w.format.formatTag},
            {"channels", w.format.channels},
            {"rate", w.format.samplesPerSec},
            {"bits", w.format.bitsPerSample},
            {"frames", frames},
            {"duration_ms", w.DurationMs()},
            {"peak", std::round(peak * 1000) / 1000},
            {"rms", n ? std::round(std::sqrt(sum / n) * 1000) / 1000 : 0.0}};
}

// For each track, the name comes from the last 0x03 meta event, taken as the text after the
// event's first two data bytes. Notes count note-on events, and channels are the low nibble of
// their status byte. Programs come from two-byte events with status 0xC0–0xCF, and their second
// byte is the program. The sets list each channel and program once, in ascending order.
nlohmann::json DescribeMidi(const MidiFile& m) {
    nlohmann::json tracks = nlohmann::json::array();
    for (const auto& t : m.tracks) {
        std::string name;
        int notes = 0;
        std::set<int> channels, programs;
        for (const auto& e : t.events) {
            if (e.IsMeta(0x03)) name.assign(e.data.begin() + 2, e.data.end());
            if (e.IsNoteOn()) ++notes, channels.insert(e.data[0] & 0x0F);
            if (e.data.size() == 2 && (e.data[0] & 0xF0) == 0xC0) programs.insert(e.data[1]);
        }
        tracks.push_back({{"name", name}, {"events", t.events.size()}, {"notes", notes}, {"channels", channels},
                          {"programs", programs}, {"end_tick", t.endTick}});
    }
    return {{"kind", "midi"},
            {"format", m.format},
            {"division", m.division},
            {"length_ticks", m.LengthTicks()},
            {"duration_ms", m.DurationMicroseconds() / 1000},
            {"tracks", tracks}};
}

// Each file is handled on its own: one that fails sets the exit status to 1 and the rest are still
// described. Each success prints one JSON object per line.
int Run(const std::vector<std::string>& args) {
    if (args.empty()) {
        std::fprintf(stderr, "usage: zogkit audio-info FILE...\n");
        return 2;
    }
    int status = 0;
    for (const auto& path : args) {
        std::optional<std::vector<uint8_t>> file = ReadWholeFile(path);
        if (!file) {
            std::fprintf(stderr, "zogkit audio-info: cannot read %s\n", path.c_str());
            status = 1;
            continue;
        }
        const std::vector<uint8_t>& bytes = *file;
        nlohmann::json out;
        std::string error;
        // Only the "MThd" magic selects MIDI; every other file is tried as WAVE, and its parser's
        // error is what gets reported.
        if (bytes.size() >= 4 && std::string(bytes.begin(), bytes.begin() + 4) == "MThd") {
            if (auto m = MidiFile::Parse(bytes, &error)) out = DescribeMidi(*m);
        } else if (auto w = WaveFile::Parse(bytes, &error)) {
            out = DescribeWave(*w);
            std::string why;
            // A file that parses but can't be played is still printed with its reason and leaves
            // the status unchanged.
            if (!w->Playable(&why)) out["unplayable"] = why;
        }
        // A null object means the chosen parser failed and filled error.
        if (out.is_null()) {
            std::fprintf(stderr, "zogkit audio-info: %s: %s\n", path.c_str(), error.c_str());
            status = 1;
            continue;
        }
        out["file"] = path;
        std::printf("%s\n", out.dump().c_str());
    }
    return status;
}

zogkit::Registrar reg{{"audio-info", "audio-info FILE...", "describe WAVE and MIDI files as JSON", Run}};

}  // namespace
