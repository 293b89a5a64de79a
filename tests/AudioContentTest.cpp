// The game's own waves and tunes as the build makes them: every name the game plays is
// there, every wave is playable and audible, every tune parses and lasts exactly what
// its score says; and the score and recipe compilers of zogkit on small fixtures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/ResPack.h"
#include "media/formats/MidiFile.h"
#include "media/formats/WaveFile.h"
#include "support/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const char* const kWaveNames[] = {
    "SceneMov", "GameOver", "coin from brick", "click_keypress", "click_KEYpress2", "click_enter",
    "Jump",     "TavioDie", "PowerUp",         "PowerDown",      "pipe",            "fireball",
    "laser",    "Arrow",    "get",             "hit_or_kick",    "kickboss",        "BossFire",
    "bump",     "breakblock", "mushroom",      "1up",            "cannon",          "bossfall",
};
const char* const kTuneNames[] = {"back1", "back2", "back4", "water", "flag", "title", "end", "highscore"};

TEST(AudioContent, EveryWaveTheGamePlaysIsBuiltPlayableAndAudible) {
    fs::path dir = fs::path(ZOG_BINARY_DIR) / "waves";
    std::set<std::string> built;
    for (const auto& entry : fs::directory_iterator(dir)) built.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (const char* name : kWaveNames) expected.insert(std::string(name) + ".wav");
    EXPECT_EQ(built, expected);  // no stale or misnamed file goes into the pack

    for (const char* name : kWaveNames) {
        std::string error;
        auto wave = WaveFile::Parse(ReadFile(dir / (std::string(name) + ".wav")), &error);
        ASSERT_TRUE(wave) << name << ": " << error;
        EXPECT_TRUE(wave->Playable(&error)) << name << ": " << error;
        EXPECT_GE(wave->DurationMs(), 20u) << name;
        EXPECT_LE(wave->DurationMs(), 2000u) << name;
        // Audible but not crushed: a healthy peak and almost no samples at full scale.
        double peak = 0, sum = 0;
        uint32_t clipped = 0, frames = wave->FrameCount();
        for (uint32_t i = 0; i < frames; ++i) {
            std::size_t at = std::size_t{i} * wave->format.blockAlign;
            double v = wave->format.bitsPerSample == 8
                           ? (wave->samples[at] - 128) / 127.0
                           : static_cast<int16_t>(wave->samples[at] | (wave->samples[at + 1] << 8)) / 32767.0;
            peak = std::max(peak, std::abs(v));
            clipped += std::abs(v) >= 0.999 ? 1 : 0;
            sum += v;
        }
        EXPECT_LT(std::abs(sum / frames), 0.02) << name << ": off-centre (a thump when it starts and stops)";
        EXPECT_GE(peak, 0.25) << name;
        EXPECT_LE(clipped, frames / 200) << name;
    }
}

// The wave's samples as -1..1 (first channel).
std::vector<double> Samples(const WaveFile& wave) {
    std::vector<double> out;
    for (uint32_t i = 0; i < wave.FrameCount(); ++i) {
        std::size_t at = std::size_t{i} * wave.format.blockAlign;
        out.push_back(wave.format.bitsPerSample == 8
                          ? (wave.samples[at] - 128) / 127.0
                          : static_cast<int16_t>(wave.samples[at] | (wave.samples[at + 1] << 8)) / 32767.0);
    }
    return out;
}

// The strongest pitch in [from, to) seconds, in Hz, by autocorrelation over lags of 50 Hz
// to 1200 Hz; 0 for silence.
double PitchAt(const std::vector<double>& v, int rate, double from, double to) {
    std::size_t a = static_cast<std::size_t>(from * rate), b = std::min(v.size(), static_cast<std::size_t>(to * rate));
    double best = 0;
    int bestLag = 0;
    for (int lag = rate / 1200; lag <= rate / 50; ++lag) {
        double sum = 0, energy = 0;
        for (std::size_t i = a; i + lag < b; ++i) sum += v[i] * v[i + lag], energy += v[i] * v[i];
        if (energy > 0 && sum / energy > best) best = sum / energy, bestLag = lag;
    }
    return bestLag ? static_cast<double>(rate) / bestLag : 0;
}

// "GameOver" plays whenever a level is left, cleared or not: a short sting that ends
// higher than it starts, not a long falling lament.
// The time tally plays its chime on every frame it counts: the pack gives that wave one
// voice, so each play starts it over (a run of ticks), and no other wave is limited.
TEST(AudioContent, TheTallyChimeHasOneVoiceInThePack) {
    const std::vector<uint8_t> bytes = ReadFile(fs::path(ZOG_GAME_DIR) / "zog.pak");
    auto lists = CreateResLists();
    ReadResPack(*lists, bytes);
    const TDXWaveList& waves = lists->WaveList;
    ASSERT_EQ(waves.Count(), static_cast<int>(std::size(kWaveNames)));
    for (int i = 0; i < waves.Count(); ++i)
        EXPECT_EQ(waves[i].MaxPlayingCount, waves[i].Name == "coin from brick" ? 1 : 0) << waves[i].Name;
}

TEST(AudioContent, TheLevelLeavingStingIsShortAndRises) {
    std::string error;
    auto wave = WaveFile::Parse(ReadFile(fs::path(ZOG_BINARY_DIR) / "waves" / "GameOver.wav"), &error);
    ASSERT_TRUE(wave) << error;
    EXPECT_GE(wave->DurationMs(), 500u);
    EXPECT_LE(wave->DurationMs(), 1000u);
    std::vector<double> v = Samples(*wave);
    const int rate = static_cast<int>(wave->format.samplesPerSec);
    const double early = PitchAt(v, rate, 0.02, 0.1), late = PitchAt(v, rate, 0.2, 0.4);
    EXPECT_GT(early, 0);
    EXPECT_GT(late, early * 1.1) << "early " << early << " Hz, late " << late << " Hz";
}

struct ScoreHeader {
    int tempo = 0, numerator = 0, denominator = 0, division = 0, bars = 0;
};

// Reads the score's own statement of its length, independently of the compiler.
ScoreHeader ReadHeader(const std::string& text) {
    ScoreHeader h;
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"(\ntempo (\d+))"))) h.tempo = std::stoi(m[1]);
    if (std::regex_search(text, m, std::regex(R"(\ntime (\d+)/(\d+))")))
        h.numerator = std::stoi(m[1]), h.denominator = std::stoi(m[2]);
    if (std::regex_search(text, m, std::regex(R"(\ndivision (\d+))"))) h.division = std::stoi(m[1]);
    if (std::regex_search(text, m, std::regex(R"(\nbars (\d+))"))) h.bars = std::stoi(m[1]);
    return h;
}

TEST(AudioContent, EveryTuneParsesAndLastsWhatItsScoreSays) {
    for (const char* name : kTuneNames) {
        SCOPED_TRACE(name);
        ScoreHeader h = ReadHeader(ReadText(fs::path(ZOG_SOURCE_DIR) / "assets/audio/tunes" / (std::string(name) + ".score")));
        ASSERT_GT(h.bars, 0);
        ASSERT_GT(h.tempo, 0);
        std::string error;
        auto midi = MidiFile::Parse(ReadFile(fs::path(ZOG_GAME_DIR) / (std::string(name) + ".mid")), &error);
        ASSERT_TRUE(midi) << error;
        uint32_t length = static_cast<uint32_t>(h.bars * h.numerator * h.division * 4 / h.denominator);
        EXPECT_EQ(midi->division, h.division);
        EXPECT_EQ(midi->LengthTicks(), length);
        uint64_t usPerQuarter = 60000000 / h.tempo;
        EXPECT_EQ(midi->DurationMicroseconds(), uint64_t{length} * usPerQuarter / h.division);

        // Every track ends on the piece's last tick, and every note that starts also stops
        // by then, so a looping piece wraps round with nothing left hanging.
        int notes = 0;
        for (const auto& track : midi->tracks) {
            EXPECT_EQ(track.endTick, length);
            std::map<int, int> held;  // (channel << 8 | key) -> count
            for (const auto& e : track.events) {
                int kind = e.data[0] & 0xF0;
                if (kind == 0x90 && e.data[2] > 0) {
                    ++held[(e.data[0] & 0x0F) << 8 | e.data[1]];
                    ++notes;
                    EXPECT_LT(e.tick, length);
                } else if (kind == 0x80 || kind == 0x90) {
                    --held[(e.data[0] & 0x0F) << 8 | e.data[1]];
                }
            }
            for (auto [key, count] : held) EXPECT_EQ(count, 0) << "key " << (key & 0xFF) << " left sounding";
        }
        EXPECT_GT(notes, 20);
    }
}

// Runs zogkit with the arguments; returns its exit status and what it wrote to stderr.
std::pair<int, std::string> Zogkit(const std::string& args) {
    fs::path err = fs::temp_directory_path() / ("zog-kit-" + std::to_string(::getpid()) + ".err");
    std::string command = std::string("\"") + ZOGKIT_EXE + "\" " + args + " 2>\"" + err.string() + "\"";
    int status = std::system(command.c_str());
    std::string text = ReadText(err);
    fs::remove(err);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

struct TempFile {
    explicit TempFile(const std::string& name, const std::string& text = "")
        : path(fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + name)) {
        if (!text.empty()) std::ofstream(path) << text;
    }
    ~TempFile() { fs::remove(path); }
    std::string Quoted() const { return "\"" + path.string() + "\""; }
    fs::path path;
};

TEST(AudioMidiCommand, ComposesTheScoreIntoTimedEvents) {
    TempFile score("fixture.score",
                   "# two bars in 3/4\n"
                   "tempo 100\ntime 3/4\ndivision 96\nbars 2\n"
                   "track Tune program=73 channel=4 volume=90 velocity=80 gate=50\n"
                   "| c5:4 (e5:8 f#5)x2 | [g4 b4]:2. |\n");
    TempFile mid("fixture.mid");
    auto [status, err] = Zogkit("audio-midi " + score.Quoted() + " " + mid.Quoted());
    ASSERT_EQ(status, 0) << err;
    std::string error;
    auto m = MidiFile::Parse(ReadFile(mid.path), &error);
    ASSERT_TRUE(m) << error;
    ASSERT_EQ(m->tracks.size(), 2u);
    EXPECT_EQ(m->LengthTicks(), 576u);  // 2 bars of 3 quarters of 96 ticks
    bool tempo = false;
    for (const auto& e : m->tracks[0].events)
        if (e.IsMeta(0x51)) tempo = e.data == std::vector<uint8_t>{0xFF, 0x51, 0x09, 0x27, 0xC0};  // 600000 us
    EXPECT_TRUE(tempo);

    std::vector<std::tuple<uint32_t, int, int>> sounding;  // (tick, status, key) of notes
    bool program = false;
    for (const auto& e : m->tracks[1].events) {
        if (e.data == std::vector<uint8_t>{0xC4, 73}) program = true;
        int kind = e.data[0] & 0xF0;
        if (kind == 0x80 || kind == 0x90) sounding.emplace_back(e.tick, e.data[0], e.data[1]);
    }
    EXPECT_TRUE(program);
    const std::vector<std::tuple<uint32_t, int, int>> expected = {
        {0, 0x94, 72},   {48, 0x84, 72},                      // a quarter at half gate
        {96, 0x94, 76},  {120, 0x84, 76}, {144, 0x94, 78}, {168, 0x84, 78},  // the group, twice
        {192, 0x94, 76}, {216, 0x84, 76}, {240, 0x94, 78}, {264, 0x84, 78},  //
        {288, 0x94, 67}, {288, 0x94, 71}, {432, 0x84, 67}, {432, 0x84, 71},  // the chord
    };
    EXPECT_EQ(sounding, expected);
}

TEST(AudioMidiCommand, RefusesScoresThatDoNotAddUp) {
    struct Case {
        const char* body;
        const char* message;
    };
    const Case cases[] = {
        {"| c5:4 d5 e5 | f5:1 |", "line 3 (track T): bar line at bar 1 beat 4"},
        {"| c5:1 | d5:2", "track T lasts bar 2 beat 3 but the piece is 2 bars"},
        {"| c5:3 |", "line 3 (track T): bad duration ':3'"},
        {"| x5:1 |", "line 3 (track T): unknown token 'x5:1'"},
        {"| (c5:4 d5", "'(' without ')'"},
    };
    for (const auto& c : cases) {
        TempFile score("bad.score", std::string("bars 2\ntrack T\n") + c.body + "\n");
        TempFile mid("bad.mid");
        auto [status, err] = Zogkit("audio-midi " + score.Quoted() + " " + mid.Quoted());
        EXPECT_EQ(status, 1) << c.body;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.body << " gave: " << err;
        EXPECT_FALSE(fs::exists(mid.path)) << c.body;
    }
}

TEST(AudioWaveCommand, SynthesisesTheRecipeAtItsRateDepthAndLength) {
    TempFile recipe("fixture.wave",
                    "# a test blip\nrate 8000\nbits 16\nlength 0.1\n"
                    "square from=a4 to=a5 dur=0.05 vol=0.5\nnoise from=4000 start=0.05 dur=0.05 vol=0.5 lp=1000\n");
    TempFile wav("fixture.wav");
    auto [status, err] = Zogkit("audio-wave " + recipe.Quoted() + " " + wav.Quoted());
    ASSERT_EQ(status, 0) << err;
    std::string error;
    auto w = WaveFile::Parse(ReadFile(wav.path), &error);
    ASSERT_TRUE(w) << error;
    EXPECT_EQ(w->format.samplesPerSec, 8000u);
    EXPECT_EQ(w->format.bitsPerSample, 16);
    EXPECT_EQ(w->format.channels, 1);
    EXPECT_EQ(w->FrameCount(), 800u);
    auto sample = [&](uint32_t i) { return static_cast<int16_t>(w->samples[2 * i] | (w->samples[2 * i + 1] << 8)); };
    int loudFirst = 0, loudSecond = 0;
    for (uint32_t i = 0; i < 400; ++i) loudFirst += std::abs(sample(i)) > 8000;
    for (uint32_t i = 400; i < 800; ++i) loudSecond += std::abs(sample(i)) > 2000;
    EXPECT_GT(loudFirst, 200);   // the square sounds in the first half
    EXPECT_GT(loudSecond, 100);  // the noise in the second

    TempFile bad("bad.wave", "rate 8000\nsquare from=a4 dur=abc\n");
    auto [badStatus, badErr] = Zogkit("audio-wave " + bad.Quoted() + " " + wav.Quoted());
    EXPECT_EQ(badStatus, 1);
    EXPECT_NE(badErr.find("line 2: dur wants a number, not 'abc'"), std::string::npos) << badErr;
}

}  // namespace
