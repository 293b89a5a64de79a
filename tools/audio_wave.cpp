// zogkit audio-wave: synthesises a sound effect from a text recipe into a PCM RIFF WAVE.
//
// A recipe is lines of "directive value" and layer lines; '#' starts a comment.
//   rate 22050          samples per second (8000..48000)
//   bits 8              8 (unsigned) or 16 (signed) bits per sample
//   gain 0.8            master gain applied to the mix
//   length 0.5          seconds; default: where the last layer ends
//   KIND key=value ...  one layer, mixed with the others. KIND is square, triangle,
//                       saw, sine or noise. Keys (times in seconds, pitches in Hz or
//                       note names such as c5, f#4, bb3):
//     start dur         when the layer sounds
//     from to sweep     pitch at its start and end; sweep lin or exp (default exp)
//     notes step        an arpeggio instead: notes=c5,e5,g5 each step seconds long
//     vol               peak level 0..1
//     attack decay sustain release   envelope (sustain is a level 0..1)
//     duty dutyto       square pulse width 0..1 at start and end (default 0.5)
//     vibrato vdepth    vibrato rate in Hz and depth in semitones
//     lp lpto           one-pole low-pass corner in Hz at start and end (noise bodies)
//     seed              noise generator seed
// For noise, the pitch is the rate at which the noise draws a new value.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "media/formats/WaveFile.h"
#include "tools/Command.h"
#include "tools/SourcePairs.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Layer {
    std::string kind;
    double start = 0, dur = 0.1;
    double from = 440, to = -1;  // to < 0: steady pitch
    bool expSweep = true;
    std::vector<double> notes;
    double step = 0.05;
    double vol = 0.5;
    double attack = 0.002, decay = 0, sustain = 1, release = 0.01;
    double duty = 0.5, dutyTo = -1;
    double vibrato = 0, vdepth = 0;
    double lp = 0, lpTo = -1;
    uint32_t seed = 1;
};

struct Recipe {
    int rate = 22050;
    int bits = 8;
    double gain = 1.0;
    double length = -1;
    std::vector<Layer> layers;
};

// "a4" = 440 Hz; letters a..g, optional # or b, octave digit. Plain numbers are Hz.
double Pitch(const std::string& text, int line) {
    if (text.empty()) throw std::runtime_error("line " + std::to_string(line) + ": empty pitch");
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    if (c >= 'a' && c <= 'g') {
        static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
        int semi = kSemis[c - 'a'];
        std::size_t i = 1;
        if (i < text.size() && text[i] == '#') ++semi, ++i;
        else if (i < text.size() && text[i] == 'b') --semi, ++i;
        if (i + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
            throw std::runtime_error("line " + std::to_string(line) + ": bad note '" + text + "'");
        int key = (text[i] - '0' + 1) * 12 + semi;  // MIDI key: c4 = 60
        return 440.0 * std::pow(2.0, (key - 69) / 12.0);
    }
    std::size_t used = 0;
    double hz = std::stod(text, &used);
    if (used != text.size() || hz <= 0) throw std::runtime_error("line " + std::to_string(line) + ": bad pitch '" + text + "'");
    return hz;
}

double Number(const std::string& text, int line, const std::string& key) {
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(text, &used);
    } catch (...) {
        used = 0;
    }
    if (used != text.size() || !std::isfinite(v))
        throw std::runtime_error("line " + std::to_string(line) + ": " + key + " wants a number, not '" + text + "'");
    return v;
}

Recipe ParseRecipe(std::istream& in) {
    Recipe r;
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        zogkit::StripComment(raw);
        std::istringstream words(raw);
        std::string head;
        if (!(words >> head)) continue;
        std::string value;
        if (head == "rate" || head == "bits" || head == "gain" || head == "length") {
            if (!(words >> value)) throw std::runtime_error("line " + std::to_string(line) + ": " + head + " needs a value");
            double v = Number(value, line, head);
            if (head == "rate") r.rate = static_cast<int>(v);
            if (head == "bits") r.bits = static_cast<int>(v);
            if (head == "gain") r.gain = v;
            if (head == "length") r.length = v;
            continue;
        }
        static const char* const kKinds[] = {"square", "triangle", "saw", "sine", "noise"};
        if (std::find(std::begin(kKinds), std::end(kKinds), head) == std::end(kKinds))
            throw std::runtime_error("line " + std::to_string(line) + ": unknown directive or layer '" + head + "'");
        Layer L;
        L.kind = head;
        std::string pair;
        while (words >> pair) {
            auto eq = pair.find('=');
            if (eq == std::string::npos) throw std::runtime_error("line " + std::to_string(line) + ": expected key=value, got '" + pair + "'");
            std::string key = pair.substr(0, eq), v = pair.substr(eq + 1);
            if (key == "from") L.from = Pitch(v, line);
            else if (key == "to") L.to = Pitch(v, line);
            else if (key == "sweep") {
                if (v != "lin" && v != "exp") throw std::runtime_error("line " + std::to_string(line) + ": sweep is lin or exp");
                L.expSweep = v == "exp";
            } else if (key == "notes") {
                std::stringstream list(v);
                std::string n;
                while (std::getline(list, n, ',')) L.notes.push_back(Pitch(n, line));
            } else if (key == "start") L.start = Number(v, line, key);
            else if (key == "dur") L.dur = Number(v, line, key);
            else if (key == "step") L.step = Number(v, line, key);
            else if (key == "vol") L.vol = Number(v, line, key);
            else if (key == "attack") L.attack = Number(v, line, key);
            else if (key == "decay") L.decay = Number(v, line, key);
            else if (key == "sustain") L.sustain = Number(v, line, key);
            else if (key == "release") L.release = Number(v, line, key);
            else if (key == "duty") L.duty = Number(v, line, key);
            else if (key == "dutyto") L.dutyTo = Number(v, line, key);
            else if (key == "vibrato") L.vibrato = Number(v, line, key);
            else if (key == "vdepth") L.vdepth = Number(v, line, key);
            else if (key == "lp") L.lp = Number(v, line, key);
            else if (key == "lpto") L.lpTo = Number(v, line, key);
            else if (key == "seed") L.seed = static_cast<uint32_t>(Number(v, line, key));
            else throw std::runtime_error("line " + std::to_string(line) + ": unknown key '" + key + "'");
        }
        if (L.dur <= 0 || L.dur > 10 || L.start < 0 || L.start > 10)
            throw std::runtime_error("line " + std::to_string(line) + ": start and dur must lie within 0..10 s");
        if (!L.notes.empty() && L.step <= 0) throw std::runtime_error("line " + std::to_string(line) + ": step must be positive");
        r.layers.push_back(L);
    }
    if (r.rate < 8000 || r.rate > 48000) throw std::runtime_error("rate must lie within 8000..48000");
    if (r.bits != 8 && r.bits != 16) throw std::runtime_error("bits must be 8 or 16");
    if (r.layers.empty()) throw std::runtime_error("the recipe has no layer");
    if (r.length > 10) throw std::runtime_error("length must not pass 10 s");
    return r;
}

// Band-limited step correction for a discontinuity at phase 0 (PolyBLEP).
double Blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Envelope(const Layer& L, double t) {
    double e = 1.0;
    if (t < L.attack) {
        e = t / L.attack;
    } else if (L.decay > 0 && t < L.attack + L.decay) {
        double k = (t - L.attack) / L.decay;
        e = 1.0 + (L.sustain - 1.0) * k;
    } else {
        e = L.decay > 0 ? L.sustain : 1.0;
    }
    double untilEnd = L.dur - t;
    if (L.release > 0 && untilEnd < L.release) e *= std::max(0.0, untilEnd / L.release);
    return e;
}

void Render(const Layer& L, int rate, std::vector<double>& mix) {
    std::size_t first = static_cast<std::size_t>(L.start * rate);
    std::size_t count = static_cast<std::size_t>(L.dur * rate);
    double phase = 0, noiseValue = 0, filtered = 0;
    // The seed is spread over the register: a start state with few bits set would open
    // the sequence on a long run of equal values, i.e. a lopsided burst.
    uint32_t lfsr = (L.seed * 2654435761u >> 7) & 0x7FFF;
    if (!lfsr) lfsr = 0x5A5A;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double k = L.dur > 0 ? t / L.dur : 0;
        double hz;
        if (!L.notes.empty()) {
            std::size_t n = std::min(L.notes.size() - 1, static_cast<std::size_t>(t / L.step));
            hz = L.notes[n];
        } else if (L.to > 0) {
            hz = L.expSweep ? L.from * std::pow(L.to / L.from, k) : L.from + (L.to - L.from) * k;
        } else {
            hz = L.from;
        }
        if (L.vibrato > 0) hz *= std::pow(2.0, L.vdepth / 12.0 * std::sin(2 * kPi * L.vibrato * t));
        double dt = std::min(hz / rate, 0.5);
        double duty = L.dutyTo >= 0 ? L.duty + (L.dutyTo - L.duty) * k : L.duty;
        duty = std::clamp(duty, 0.02, 0.98);

        double s = 0;
        if (L.kind == "sine") {
            s = std::sin(2 * kPi * phase);
        } else if (L.kind == "triangle") {
            s = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        } else if (L.kind == "saw") {
            s = 2 * phase - 1 - Blep(phase, dt);
        } else if (L.kind == "square") {
            s = (phase < duty ? 1.0 : -1.0) + Blep(phase, dt) - Blep(std::fmod(phase + 1 - duty, 1.0), dt);
            s -= 2 * duty - 1;  // a narrow pulse is off-centre; without this the envelope thumps
        } else {  // noise: a new value from a 15-bit shift register at each period
            if (i == 0) noiseValue = (lfsr & 1) ? 1.0 : -1.0;
            s = noiseValue;
        }
        phase += hz / rate;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            if (L.kind == "noise") {
                uint32_t bit = (lfsr ^ (lfsr >> 1)) & 1;
                lfsr = (lfsr >> 1) | (bit << 14);
                noiseValue = (lfsr & 1) ? 1.0 : -1.0;
            }
        }
        double corner = L.lpTo >= 0 ? L.lp + (L.lpTo - L.lp) * k : L.lp;
        if (corner > 0) {
            double a = 1.0 - std::exp(-2 * kPi * corner / rate);
            filtered += a * (s - filtered);
            s = filtered;
        }
        mix[first + i] += s * L.vol * Envelope(L, t);
    }
}

std::vector<uint8_t> Synthesise(const Recipe& r) {
    double length = r.length;
    if (length <= 0)
        for (const auto& L : r.layers) length = std::max(length, L.start + L.dur);
    std::vector<double> mix(static_cast<std::size_t>(std::ceil(length * r.rate)), 0.0);
    for (const auto& L : r.layers) Render(L, r.rate, mix);
    // A DC blocker (one-pole high-pass near 20 Hz): a sound that does not centre on
    // zero thumps when the mixer starts and stops it.
    double lastIn = 0, lastOut = 0, pole = 1.0 - 2 * kPi * 20.0 / r.rate;
    for (double& v : mix) {
        double out = v - lastIn + pole * lastOut;
        lastIn = v;
        lastOut = out;
        v = out;
    }
    // A 2 ms fade at the very end, so a cut-off layer never ends on a click.
    std::size_t fade = std::min<std::size_t>(mix.size(), static_cast<std::size_t>(r.rate / 500));
    for (std::size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<double>(i) / fade;

    std::vector<uint8_t> pcm;
    pcm.reserve(mix.size() * (r.bits / 8));
    for (double v : mix) {
        v = std::clamp(v * r.gain, -1.0, 1.0);
        if (r.bits == 8) {
            pcm.push_back(static_cast<uint8_t>(std::lround(128 + v * 127)));
        } else {
            auto s = static_cast<int16_t>(std::lround(v * 32767));
            pcm.push_back(static_cast<uint8_t>(s & 0xFF));
            pcm.push_back(static_cast<uint8_t>((s >> 8) & 0xFF));
        }
    }
    return WaveFile::Pcm(static_cast<uint32_t>(r.rate), static_cast<uint16_t>(r.bits), 1, std::move(pcm)).Write();
}

int Run(const std::vector<std::string>& args) {
    return zogkit::ConvertSourcePairs("audio-wave", "audio-wave RECIPE OUT.wav [RECIPE OUT.wav ...]", args,
                                      [](std::istream& in) { return Synthesise(ParseRecipe(in)); });
}

zogkit::Registrar reg{{"audio-wave", "audio-wave RECIPE OUT.wav [...]",
                       "synthesise sound effects from text recipes into PCM RIFF WAVE files", Run}};

}  // namespace
