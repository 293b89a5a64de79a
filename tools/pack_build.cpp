// zogkit pack-build SRC_DIR OUT [--waves DIR]: builds "zog.pak" from the text picture sources
// (palette.txt and ImageList1..6/*.pic) and the synthesised .wav files.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "data/ResPack.h"
#include "tools/Command.h"
#include "tools/PackArt.h"
#include "tools/PackFiles.h"

namespace fs = std::filesystem;

namespace {

using Legend = std::map<char, TColor>;

// One .pic source as read: header settings, its legend (the shared palette plus its own "color"
// lines) and its frames, each a list of equal-width rows of legend letters.
struct PicSource {
    std::string file;
    std::string name;
    // With -1 AddPicture picks the size: the frame's size when there are several frames, 0 for a
    // single frame.
    int patternWidth = -1, patternHeight = -1;  // -1: not given
    int skipWidth = 0, skipHeight = 0;
    bool transparent = true;
    bool systemMemory = false;
    char keyChar = '.';
    std::string mirror;  // name of a left-facing copy to add, or empty
    Legend legend;
    std::vector<std::vector<std::string>> frames;
};

// Every parse error is thrown as std::runtime_error with "file:line: " in front of its text.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

TColor ParseColor(const std::string& file, int line, const std::string& text) {
    // Exactly '#' plus six hex digits: "#FF8000" gives v = 0xFF8000, so red 255, green 128, blue
    // 0.
    if (text.size() != 7 || text[0] != '#') Fail(file, line, "colour must be #RRGGBB: " + text);
    unsigned v = 0;
    for (size_t i = 1; i < 7; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) Fail(file, line, "colour must be #RRGGBB: " + text);
        // Each digit was checked by isxdigit first, so this one-character stoi cannot fail.
        v = v * 16 + static_cast<unsigned>(std::stoi(std::string(1, text[i]), nullptr, 16));
    }
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// Lines starting with '#' are comments; " # " starts a trailing comment (so that
// "color q #RRGGBB" keeps its colour).
std::string StripComment(const std::string& line) {
    if (line.rfind("#", 0) == 0) return "";
    size_t c = line.find(" # ");
    std::string s = c == std::string::npos ? line : line.substr(0, c);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

Legend ReadPalette(const fs::path& path) {
    std::ifstream f(path);
    if (!f) throw std::runtime_error("cannot open " + path.string());
    Legend legend;
    std::string line;
    int n = 0;
    while (std::getline(f, line)) {
        ++n;
        std::string s = StripComment(line);
        if (s.empty()) continue;
        std::istringstream in(s);
        std::string key, color;
        in >> key >> color;
        if (key.size() != 1) Fail(path.string(), n, "palette letter must be one character");
        // A letter may be given only once in palette.txt; a .pic file can still override it with
        // its own "color" line.
        if (legend.count(key[0])) Fail(path.string(), n, std::string("letter used twice: ") + key);
        legend[key[0]] = ParseColor(path.string(), n, color);
    }
    return legend;
}

PicSource ReadPic(const fs::path& path, const Legend& palette) {
    PicSource p;
    p.file = path.string();
    p.legend = palette;
    std::ifstream f(path);
    if (!f) throw std::runtime_error("cannot open " + p.file);
    std::string line;
    int n = 0;
    bool inFrame = false;
    while (std::getline(f, line)) {
        ++n;
        // The CR of a CRLF line is removed before the frame test, since frame rows are taken raw,
        // without StripComment.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (inFrame) {
            if (line.empty()) {
                inFrame = false;
                continue;
            }
            // Inside a frame, a row is any non-blank line with no space that does not start with
            // "frame"; rows are taken raw, so '#' works as a legend letter there.
            if (line.find_first_not_of(" \t") != std::string::npos && line.rfind("frame", 0) != 0 &&
                line.find(' ') == std::string::npos) {
                p.frames.back().push_back(line);
                continue;
            }
            // Any other line ends the frame and falls through to be read as a header line, so
            // "frame" straight after rows starts the next frame without a blank line.
            inFrame = false;
        }
        std::string s = StripComment(line);
        if (s.empty()) continue;
        std::istringstream in(s);
        std::string word;
        in >> word;
        if (word == "name") {
            // The name is the rest of the line after the leading blanks, so it may contain spaces.
            std::getline(in >> std::ws, p.name);
        } else if (word == "pattern") {
            if (!(in >> p.patternWidth >> p.patternHeight)) Fail(p.file, n, "pattern W H");
        } else if (word == "skip") {
            if (!(in >> p.skipWidth >> p.skipHeight)) Fail(p.file, n, "skip W H");
        } else if (word == "key") {
            std::string k;
            in >> k;
            // "key none" makes the picture opaque; otherwise the key letter defaults to '.' unless
            // a single letter is given.
            if (k == "none") p.transparent = false;
            else if (k.size() == 1) p.keyChar = k[0];
            else Fail(p.file, n, "key LETTER or key none");
        } else if (word == "mirror") {
            std::getline(in >> std::ws, p.mirror);
        } else if (word == "system-memory") {
            p.systemMemory = true;
        } else if (word == "color") {
            std::string k, c;
            in >> k >> c;
            if (k.size() != 1) Fail(p.file, n, "color LETTER #RRGGBB");
            // A "color" line adds or overrides a letter for this picture only; the shared palette
            // is unchanged.
            p.legend[k[0]] = ParseColor(p.file, n, c);
        } else if (word == "frame") {
            // The frame's rows follow on the next lines and are collected by the inFrame branch
            // above.
            p.frames.emplace_back();
            inFrame = true;
        } else if (word == "generate") {
            std::string gen;
            in >> gen;
            std::vector<std::string> args;
            for (std::string a; in >> a;) args.push_back(a);
            try {
                // A generated picture is added as one whole frame; its error is thrown again with
                // this file and line in front.
                p.frames.push_back(zogkit::GeneratePicture(gen, args));
            } catch (const std::exception& e) {
                Fail(p.file, n, std::string("generate ") + gen + ": " + e.what());
            }
        } else {
            Fail(p.file, n, "unknown line: " + s);
        }
    }
    // n is the last line read, so these errors point at the end of the file.
    if (p.name.empty()) Fail(p.file, n, "no name");
    // Assemble reads frames[0][0] for the frame width, so the first frame must have at least one
    // row.
    if (p.frames.empty() || p.frames[0].empty()) Fail(p.file, n, "no frame");
    return p;
}

// Lays the frames side by side and turns letters into colours.
void Assemble(const PicSource& p, int& width, int& height, std::vector<TColor>& pixels) {
    // Every frame must match the first frame's size; three 16 x 12 frames give a 48 x 12 picture.
    const size_t fw = p.frames[0][0].size(), fh = p.frames[0].size();
    for (const auto& fr : p.frames) {
        if (fr.size() != fh) throw std::runtime_error(p.file + ": frames differ in height");
        for (const auto& row : fr)
            if (row.size() != fw) throw std::runtime_error(p.file + ": rows differ in width: \"" + row + "\"");
    }
    width = static_cast<int>(fw * p.frames.size());
    height = static_cast<int>(fh);
    pixels.assign(static_cast<size_t>(width) * height, 0);
    for (size_t f = 0; f < p.frames.size(); ++f)
        for (size_t y = 0; y < fh; ++y)
            for (size_t x = 0; x < fw; ++x) {
                char ch = p.frames[f][y][x];
                auto it = p.legend.find(ch);
                if (it == p.legend.end())
                    throw std::runtime_error(p.file + ": letter '" + std::string(1, ch) + "' is not in the palette");
                // Frame f fills columns f*fw to f*fw+fw-1 of each row.
                pixels[y * width + f * fw + x] = it->second;
            }
}

// The smallest palette picture holding the colours; the key colour comes first.
TDIB ToDib(int width, int height, const std::vector<TColor>& pixels, std::optional<TColor> key) {
    std::vector<TColor> palette;
    // The key colour, when given, takes palette index 0.
    if (key) palette.push_back(*key);
    std::map<TColor, uint8_t> index;
    for (size_t i = 0; i < palette.size(); ++i) index[palette[i]] = static_cast<uint8_t>(i);
    for (TColor c : pixels)
        if (!index.count(c)) {
            // More than 256 distinct colours cannot be indexed in 8 bits, so the picture is stored
            // from its full colours instead.
            if (palette.size() == 256) return TDIB::FromColors(width, height, pixels);
            index[c] = static_cast<uint8_t>(palette.size());
            palette.push_back(c);
        }
    std::vector<uint8_t> idx(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) idx[i] = index[pixels[i]];
    // Bit depth follows the colour count: a key plus five colours (6) gives 4 bits, 17 colours
    // give 8.
    int bits = palette.size() <= 2 ? 1 : palette.size() <= 16 ? 4 : 8;
    return TDIB::FromIndexed(width, height, idx, palette, bits);
}

void AddPicture(TDXImageListEX& list, const PicSource& p) {
    int w, h;
    std::vector<TColor> px;
    Assemble(p, w, h, px);
    // All frames share one width, so this division is exact.
    int fw = w / static_cast<int>(p.frames.size());
    int pw = p.patternWidth >= 0 ? p.patternWidth : (p.frames.size() > 1 ? fw : 0);
    int ph = p.patternHeight >= 0 ? p.patternHeight : (p.frames.size() > 1 ? h : 0);
    std::optional<TColor> key;
    if (p.transparent) {
        auto it = p.legend.find(p.keyChar);
        // The key letter, even the default '.', must be in the legend whenever the picture is
        // transparent.
        if (it == p.legend.end()) throw std::runtime_error(p.file + ": key letter is not in the palette");
        key = it->second;
    }
    auto add = [&](const std::string& name, const std::vector<TColor>& pixels) {
        TPictureCollectionItem& item = list.Add();
        item.Name = name;
        item.PatternWidth = pw;
        item.PatternHeight = ph;
        item.SkipWidth = p.skipWidth;
        item.SkipHeight = p.skipHeight;
        item.SystemMemory = p.systemMemory;
        item.Transparent = p.transparent;
        // An opaque picture stores 0 as its transparent colour.
        item.TransparentColor = key.value_or(0);
        item.SetPicture(TPicture::FromDib(ToDib(w, h, pixels, key)));
        return &item;
    };
    TPictureCollectionItem* item = add(p.name, px);
    if (!p.mirror.empty()) {
        // Each pattern is mirrored where it stands, so frame numbers keep their meaning.
        std::vector<TColor> m = px;
        // Each pattern rectangle is flipped left to right in place.
        for (int i = 0; i < item->PatternCount(); ++i) {
            TRect r = item->PatternRect(i);
            for (int y = r.Top; y < r.Bottom; ++y)
                for (int x = r.Left; x < r.Right; ++x)
                    m[static_cast<size_t>(y) * w + x] = px[static_cast<size_t>(y) * w + (r.Right - 1 - (x - r.Left))];
        }
        // The mirrored copy shares the pattern sizes, skips and key of the original, through the
        // same add lambda.
        add(p.mirror, m);
    }
}

void AddWaves(TDXWaveList& waves, const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".wav") files.push_back(e.path());
    // Sorting makes the wave order independent of directory listing order.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::vector<uint8_t> bytes = zogkit::ReadWholeFile(f.string());
        TWaveCollectionItem& item = waves.Add();
        item.Name = f.stem().string();
        try {
            // A file that does not parse as RIFF fails the whole build with the file's path in the
            // message.
            item.Wave = TWave::ReadRiff(bytes);
        } catch (const std::exception& e) {
            throw std::runtime_error(f.string() + ": " + e.what());
        }
    }
}

// SRC_DIR/waves.txt, optional: "voices N NAME" gives the wave NAME (blanks and all, the rest
// of the line) at most N voices at once; '#' starts a comment line. A name no wave has is an
// error, so a renamed wave cannot silently lose its limit.
void ApplyWaveVoices(TDXWaveList& waves, const fs::path& file) {
    std::ifstream in(file);
    // Without a waves.txt no wave gets a limit, and this is not an error.
    if (!in) return;
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        std::istringstream words(raw);
        std::string head;
        // Blank lines are skipped, and so are lines whose first word starts with '#'.
        if (!(words >> head) || head[0] == '#') continue;
        int n = -1;
        std::string name;
        // Any other line must read "voices", a count from 0 to 32 and a non-empty name.
        if (head != "voices" || !(words >> n) || n < 0 || n > 32 || !std::getline(words >> std::ws, name) || name.empty())
            throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": expected \"voices N NAME\" (N 0..32)");
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
        bool found = false;
        // The search covers all waves, so every wave with that name gets the limit, duplicates
        // included.
        for (int i = 0; i < waves.Count(); ++i)
            if (waves[i].Name == name) {
                waves[i].SetMaxPlayingCount(n);
                found = true;
            }
        if (!found) throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": no wave named \"" + name + "\"");
    }
}

int Run(const std::vector<std::string>& args) {
    std::vector<std::string> pos;
    std::string waveDir;
    for (size_t i = 0; i < args.size(); ++i) {
        // "--waves DIR" may stand anywhere; a trailing "--waves" without a directory becomes a
        // positional argument and fails the count check.
        if (args[i] == "--waves" && i + 1 < args.size()) waveDir = args[++i];
        else pos.push_back(args[i]);
    }
    if (pos.size() != 2) {
        std::fprintf(stderr, "usage: zogkit pack-build SRC_DIR OUT [--waves DIR]\n");
        return 2;
    }
    fs::path src(pos[0]);
    Legend palette = ReadPalette(src / "palette.txt");
    TResLists lists;
    int pictures = 0;
    // Only ImageList1 to ImageList6 are read; a missing directory is skipped and leaves that list
    // empty.
    for (int n = 1; n <= 6; ++n) {
        fs::path dir = src / ("ImageList" + std::to_string(n));
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file() && e.path().extension() == ".pic") files.push_back(e.path());
        // Sorting fixes the picture order inside each list, whatever order the directory lists its
        // files in.
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            AddPicture(lists.ImageList(n), ReadPic(f, palette));
            ++pictures;
        }
    }
    // Every list carries the table the game hands to the surface as its palette.
    for (int n = 1; n <= 6; ++n) lists.ImageList(n).RebuildColorTable();
    if (!waveDir.empty()) {
        AddWaves(lists.WaveList, waveDir);
        // Voice limits are applied after the waves are loaded, since each named wave must already
        // exist.
        ApplyWaveVoices(lists.WaveList, src / "waves.txt");
    }
    std::vector<uint8_t> bytes = WriteResPack(lists);
    // Check the result the way the game will read it before replacing the old pack.
    TResLists check;
    // The bytes are read back into a separate set of lists, so the lists just built are not
    // touched.
    PackReadResult res = ReadResPack(check, bytes);
    for (const std::string& m : res.messages) std::fprintf(stderr, "pack-build: the pack would show \"%s\"\n", m.c_str());
    // A pack the game cannot read is never written; a content warning ("res load failed!"
    // for a pack without a 16-pixel "Coin") is shown but does not stop a test pack.
    if (res.failed || !res.trailerOk) return 1;
    zogkit::WriteWholeFile(pos[1], bytes);
    // pictures counts .pic files; a mirrored picture adds two list items but is counted once.
    std::printf("%s: %d pictures, %d waves, %zu bytes\n", pos[1].c_str(), pictures, lists.WaveList.Count(), bytes.size());
    return 0;
}

zogkit::Registrar reg{{"pack-build", "pack-build SRC_DIR OUT [--waves DIR]", "build a resource pack from its text sources", Run}};

}  // namespace
