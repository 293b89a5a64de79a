// Reads the level sources of assets/maps into a map library.
//
// levels.txt      notice TEXT | tileset FILE | objects FILE | level FILE (one per level, in index order)
// a level file    name, music, background, sky 0xBBGGRR, start C R, further C R C R, rowskins (20),
//                 then "tile-legend" / "object-legend" blocks of "CHAR NUMBER [comment]" lines and
//                 "tile-grid" / "object-grid" / "layer2-grid" blocks of equal-length rows, each ended by "end"
// tileset file    "attributes" block (rows of '.' free, '#' solid or a digit 0..9), then ten
//                 lines: skin NAME v0 .. v19
// objects file    object NAME W H, then H rows of W numbers, then "end"
#include "tools/MapSource.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "data/GbkText.h"

namespace {

// One source line with its 1-based number in the file, kept so every error can name the line it
// came from.
struct Line {
    int number;
    std::string text;
};

// Holds a whole source file in memory as numbered lines with one read position; Next and Block
// both advance pos_, so a caller reads keyword lines with Next and hands a block keyword's line to
// Block, which takes the raw lines that follow it.
class SourceFile {
public:
    // Throws MapSourceError when the file cannot be opened; numbering counts every physical line,
    // blanks included, so numbers match the file as seen in an editor.
    explicit SourceFile(const std::filesystem::path& path) : path_(path) {
        std::ifstream in(path);
        if (!in) throw MapSourceError(path.string() + ": cannot be read");
        std::string text;
        int n = 0;
        while (std::getline(in, text)) {
            ++n;
            // A trailing carriage return is dropped so files with CRLF endings parse the same as
            // LF files and their "end" lines still match.
            if (!text.empty() && text.back() == '\r') text.pop_back();
            lines_.push_back({n, text});
        }
    }

    // The next line that is neither blank nor a comment, or nothing at the end.
    std::optional<Line> Next() {
        while (pos_ < lines_.size()) {
            const Line& l = lines_[pos_++];
            size_t first = l.text.find_first_not_of(" \t");
            // Only a '#' as the first non-blank character makes a comment; a '#' later in a line
            // stays part of its text.
            if (first == std::string::npos || l.text[first] == '#') continue;
            return l;
        }
        return std::nullopt;
    }
    // Grid rows are taken raw ('#' is a grid character there), up to the line "end".
    std::vector<Line> Block(const Line& opener) {
        std::vector<Line> rows;
        while (pos_ < lines_.size()) {
            const Line& l = lines_[pos_++];
            // The terminator is matched after trimming, so "  end  " closes a block; blank lines
            // inside a block are kept as rows.
            if (Trim(l.text) == "end") return rows;
            rows.push_back(l);
        }
        // Reaching the end of the file without "end" is reported at the opening keyword's line,
        // where the unclosed block began.
        Fail(opener, "block has no \"end\"");
    }
    // Every parse error goes through here as "path:line: problem"; being noreturn lets callers use
    // a value right after a check without an else branch.
    [[noreturn]] void Fail(const Line& l, const std::string& problem) const {
        throw MapSourceError(path_.string() + ":" + std::to_string(l.number) + ": " + problem);
    }
    static std::string Trim(const std::string& s) {
        // Only spaces and tabs are stripped, and an all-blank string gives "".
        size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
        return a == std::string::npos ? "" : s.substr(a, b - a + 1);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::vector<Line> lines_;
    size_t pos_ = 0;
};

// Splits "keyword rest of line".
std::pair<std::string, std::string> KeyValue(const std::string& text) {
    // Example: "  start  3 4 " gives {"start", "3 4"}; a lone keyword gives an empty rest.
    std::string t = SourceFile::Trim(text);
    size_t sp = t.find_first_of(" \t");
    if (sp == std::string::npos) return {t, ""};
    return {t.substr(0, sp), SourceFile::Trim(t.substr(sp + 1))};
}

long Number(SourceFile& f, const Line& l, const std::string& word, long lo, long hi) {
    size_t used = 0;
    long v = 0;
    try {
        // Base 0 lets stol read "0x" as hex and a leading 0 as octal, e.g. "0xFF" gives 255 and
        // "010" gives 8; stol's own exceptions (no digits, beyond long) become "not a number".
        v = std::stol(word, &used, 0);
    } catch (const std::exception&) {
        f.Fail(l, "\"" + word + "\" is not a number");
    }
    // Leftover characters such as "12ab" fail the same way, so a word must be a number from end to
    // end.
    if (used != word.size()) f.Fail(l, "\"" + word + "\" is not a number");
    // Both bounds are inclusive.
    if (v < lo || v > hi) f.Fail(l, word + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

std::vector<long> Numbers(SourceFile& f, const Line& l, const std::string& rest, size_t count, long lo, long hi) {
    std::istringstream in(rest);
    std::vector<long> values;
    std::string word;
    while (in >> word) values.push_back(Number(f, l, word, lo, hi));
    if (values.size() != count)
        f.Fail(l, "expected " + std::to_string(count) + " numbers, found " + std::to_string(values.size()));
    return values;
}

std::string GbkField(SourceFile& f, const Line& l, const std::string& utf8, size_t width) {
    // The width is a byte limit on the GBK form, not a character count: a Chinese character takes
    // two GBK bytes, so 32 bytes hold 16 of them.
    std::string gbk = Utf8ToGbk(utf8);
    if (gbk.size() > width) f.Fail(l, "\"" + utf8 + "\" is longer than " + std::to_string(width) + " bytes");
    // Text whose characters GBK cannot represent does not survive the round trip back to UTF-8, so
    // comparing catches it.
    if (GbkToUtf8(gbk) != utf8) f.Fail(l, "\"" + utf8 + "\" has characters the game's text cannot hold");
    return gbk;
}

using Legend = std::map<char, int>;

// Each non-blank line is "CHAR NUMBER"; words after the number are ignored as a comment, and a
// missing number reaches Number as an empty word and fails as not a number.
Legend ReadLegend(SourceFile& f, const Line& opener) {
    Legend legend;
    for (const Line& l : f.Block(opener)) {
        std::string t = SourceFile::Trim(l.text);
        if (t.empty()) continue;
        std::istringstream in(t);
        std::string ch, value;
        in >> ch >> value;
        if (ch.size() != 1) f.Fail(l, "a legend entry is one character, a number and an optional comment");
        // A repeated character is an error, not an override of the earlier value.
        if (legend.count(ch[0])) f.Fail(l, std::string("'") + ch + "' is defined twice");
        legend[ch[0]] = static_cast<int>(Number(f, l, value, 0, 65535));
    }
    return legend;
}

// Cells hold legend values, not characters; width is the common length of every row.
struct Grid {
    int width = 0;
    std::vector<std::vector<int>> rows;  // [row][column]
};

// Cells are translated through the legend as they are read, so a legend must come before the grids
// that use it; a later legend does not change a grid already read.
Grid ReadGrid(SourceFile& f, const Line& opener, const Legend& legend, const char* legendName) {
    Grid g;
    for (const Line& l : f.Block(opener)) {
        std::string row = l.text;
        while (!row.empty() && (row.back() == ' ' || row.back() == '\t')) row.pop_back();
        // The first row fixes the width every later row must match.
        if (g.rows.empty()) g.width = static_cast<int>(row.size());
        if (static_cast<int>(row.size()) != g.width)
            f.Fail(l, "row is " + std::to_string(row.size()) + " wide, the first row " + std::to_string(g.width));
        std::vector<int> cells;
        for (size_t c = 0; c < row.size(); ++c) {
            auto it = legend.find(row[c]);
            if (it == legend.end())
                f.Fail(l, std::string("column ") + std::to_string(c) + ": '" + row[c] + "' is not in the " +
                              legendName);
            cells.push_back(it->second);
        }
        g.rows.push_back(std::move(cells));
    }
    if (g.rows.empty()) f.Fail(opener, "grid has no rows");
    if (g.width > 65535 || g.rows.size() > 65535) f.Fail(opener, "grid is larger than 65535 cells a side");
    return g;
}

// Cell (row r, column c) goes to Set(column, row), x first; the layer must already have the grid's
// size.
void Fill(TDynamicArray& layer, const Grid& g) {
    for (size_t r = 0; r < g.rows.size(); ++r)
        for (int c = 0; c < g.width; ++c) layer.Set(c, static_cast<int>(r), g.rows[r][static_cast<size_t>(c)]);
}

// The map is added before parsing; keyword lines may come in any order (legends before their
// grids), and layers are sized and filled only after the whole file is read, when every grid can
// be compared with the tile grid.
void ReadLevel(const std::filesystem::path& path, TMapLib& maps) {
    SourceFile f(path);
    TMap& map = maps.AddMap(0, 0);
    Legend tileLegend, objectLegend;
    std::optional<Grid> tiles, objects, layer2;
    bool named = false;
    while (auto l = f.Next()) {
        auto [key, rest] = KeyValue(l->text);
        if (key == "name") {
            map.LevelName = GbkField(f, *l, rest, 32);
            // A name keyword with nothing after it does not count as a name.
            named = !rest.empty();
        } else if (key == "music") {
            map.BackMusic = GbkField(f, *l, rest, 32);
        } else if (key == "background") {
            map.BackGround = GbkField(f, *l, rest, 32);
        } else if (key == "sky") {
            map.SkyColour = static_cast<int32_t>(Number(f, *l, rest, 0, 0xFFFFFF));
        } else if (key == "start") {
            auto v = Numbers(f, *l, rest, 2, 0, 65535);
            map.StartCol = static_cast<int32_t>(v[0]);
            map.StartRow = static_cast<int32_t>(v[1]);
        } else if (key == "further") {
            auto v = Numbers(f, *l, rest, 4, 0, 65535);
            for (size_t i = 0; i < 4; ++i) map.Further[i] = static_cast<int32_t>(v[i]);
        } else if (key == "rowskins") {
            auto v = Numbers(f, *l, rest, 20, 0, 9);
            for (size_t i = 0; i < 20; ++i) map.RowSkins[i] = static_cast<int32_t>(v[i]);
        } else if (key == "tile-legend") {
            tileLegend = ReadLegend(f, *l);
        } else if (key == "object-legend") {
            objectLegend = ReadLegend(f, *l);
        } else if (key == "tile-grid") {
            tiles = ReadGrid(f, *l, tileLegend, "tile legend");
        } else if (key == "object-grid") {
            objects = ReadGrid(f, *l, objectLegend, "object legend");
        } else if (key == "layer2-grid") {
            // The third layer is translated through the tile legend, not the object legend.
            layer2 = ReadGrid(f, *l, tileLegend, "tile legend");
        } else {
            f.Fail(*l, "unknown keyword \"" + key + "\"");
        }
    }
    Line top{1, ""};
    if (!named) f.Fail(top, "the level has no name");
    if (!tiles) f.Fail(top, "the level has no tile-grid");
    int width = tiles->width, height = static_cast<int>(tiles->rows.size());
    // Object and layer2 grids are optional but, when present, must match the tile grid exactly: a
    // 40 x 12 tile grid needs 12 object rows of 40 cells.
    for (const auto* g : {&objects, &layer2})
        if (*g && ((*g)->width != width || static_cast<int>((*g)->rows.size()) != height))
            f.Fail(top, "every grid must be " + std::to_string(width) + " x " + std::to_string(height));
    // Size is set before Fill so every Set lands inside the layers.
    map.SetWidth(width);
    map.SetHeight(height);
    Fill(map.Layers[0], *tiles);
    if (objects) Fill(map.Layers[1], *objects);
    if (layer2) Fill(map.Layers[2], *layer2);
    // After all levels are read these hold the size of the last level.
    maps.LastWidth = width;
    maps.LastHeight = height;
}

// Needs an attributes block and exactly TTileSet::kSkinSets skin lines; skins fill Skins in the
// order they appear.
void ReadTileSet(const std::filesystem::path& path, TTileSet& tiles) {
    SourceFile f(path);
    int skins = 0;
    bool haveGrid = false;
    while (auto l = f.Next()) {
        auto [key, rest] = KeyValue(l->text);
        if (key == "attributes") {
            // '#' and '1' both give attribute 1, '.' and '0' both give 0.
            Legend attr{{'.', 0}, {'#', 1}};
            for (char d = '0'; d <= '9'; ++d) attr[d] = d - '0';
            Grid g = ReadGrid(f, *l, attr, "attribute characters (. # 0-9)");
            auto& list = *tiles.TileList;
            list.SetWidth(g.width);
            list.SetHeight(static_cast<int>(g.rows.size()));
            for (size_t r = 0; r < g.rows.size(); ++r)
                for (int c = 0; c < g.width; ++c) list.Set(c, static_cast<int>(r), g.rows[r][static_cast<size_t>(c)]);
            haveGrid = true;
        } else if (key == "skin") {
            // A skin line beyond the last slot fails at that line instead of writing past Skins.
            if (skins == TTileSet::kSkinSets) f.Fail(*l, "there are ten skin sets");
            // The name is the first word after "skin", so a skin name cannot contain blanks; the
            // remaining words must be 20 numbers.
            auto [name, values] = KeyValue(rest);
            auto& skin = tiles.Skins[static_cast<size_t>(skins++)];
            skin.SkinName = GbkField(f, *l, name, 32);
            auto v = Numbers(f, *l, values, 20, 0, 65535);
            for (size_t i = 0; i < 20; ++i) skin.SkinRows[i] = static_cast<int32_t>(v[i]);
        } else {
            f.Fail(*l, "unknown keyword \"" + key + "\"");
        }
    }
    Line top{1, ""};
    if (!haveGrid) f.Fail(top, "the tile set has no attributes block");
    if (skins != TTileSet::kSkinSets) f.Fail(top, "the tile set needs ten skin lines, found " + std::to_string(skins));
}

// Every keyword line must be "object NAME W H", followed by exactly H rows of W numbers and "end";
// rows are raw Block lines, so a '#' comment inside an object counts as a row and fails as
// numbers.
void ReadObjects(const std::filesystem::path& path, TObjLib& objects) {
    SourceFile f(path);
    while (auto l = f.Next()) {
        auto [key, rest] = KeyValue(l->text);
        if (key != "object") f.Fail(*l, "expected \"object NAME W H\"");
        std::istringstream in(rest);
        std::string name, w, h;
        in >> name >> w >> h;
        int width = static_cast<int>(Number(f, *l, w, 0, 65535));
        int height = static_cast<int>(Number(f, *l, h, 0, 65535));
        // The object is added with its size before its name and rows are checked.
        TObj& obj = objects.AddObj(width, height);
        obj.ObjName = GbkField(f, *l, name, 32);
        auto rows = f.Block(*l);
        if (static_cast<int>(rows.size()) != height)
            f.Fail(*l, "expected " + std::to_string(height) + " rows, found " + std::to_string(rows.size()));
        for (int r = 0; r < height; ++r) {
            auto v = Numbers(f, rows[static_cast<size_t>(r)], rows[static_cast<size_t>(r)].text,
                             static_cast<size_t>(width), 0, 65535);
            for (int c = 0; c < width; ++c) obj.Set(c, r, static_cast<int32_t>(v[static_cast<size_t>(c)]));
        }
    }
}

}  // namespace

// File names in levels.txt are relative to dir; levels are appended in listing order, so a level's
// index is its position among the level lines.
MapSource ReadMapSource(const std::filesystem::path& dir) {
    MapSource src;
    SourceFile list(dir / "levels.txt");
    bool haveTiles = false;
    while (auto l = list.Next()) {
        auto [key, rest] = KeyValue(l->text);
        if (key == "notice") {
            src.Notice = GbkField(list, *l, rest, 16);
        } else if (key == "level") {
            // Checking before reading lets the 255th level in and stops a 256th.
            if (src.Maps.Count() == 255) list.Fail(*l, "the library holds at most 255 levels");
            ReadLevel(dir / rest, src.Maps);
        } else if (key == "tileset") {
            ReadTileSet(dir / rest, src.Tiles);
            haveTiles = true;
        } else if (key == "objects") {
            ReadObjects(dir / rest, src.Objects);
            // Checked after the whole objects file is read, against the total of every objects
            // line so far.
            if (src.Objects.Count() > 255) list.Fail(*l, "the library holds at most 255 objects");
        } else {
            list.Fail(*l, "unknown keyword \"" + key + "\"");
        }
    }
    Line top{1, ""};
    if (src.Maps.Count() == 0) list.Fail(top, "no level is listed");
    if (!haveTiles) list.Fail(top, "no tileset is listed");
    return src;
}
