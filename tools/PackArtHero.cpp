// The hero's pictures: a small hooded wanderer with a leaf sprout, in two portrait styles.
// Frames are drawn in role letters and coloured per style and power; facing right.
#include <algorithm>
#include <map>
#include <stdexcept>

#include "tools/PackArtParts.h"

namespace zogkit::art {

namespace {

// Role letters: k outline, H/h/D hood (mid, lit, shaded), F/f face (lit, shaded), w eye glint,
// L/l sprout (lit, shaded), S/s scarf (mid, shaded), T/t/U tunic (mid, lit, shaded), B/b boots.
using Rows = std::vector<std::string>;

const Rows kSmallHead = {
    ".......kk.......",
    "......kLlk......",
    ".....kkklkk.....",
    "....khhHHHHk....",
    "...khHHHHHHHk...",
    "..khHHHHHHHHDk..",
    "..kHHkkkkkkkDk..",
    "..kHkFFFFFFFFk..",
    "..kHkFFFFwkFFk..",
    "..kDkFFFFFkFfk..",
    "...kkfFFFFFffk..",
    "...kSSSSSSSSsk..",
};

// Rows 12..15 of the small hero, per pose.
const std::map<std::string, Rows> kSmallLegs = {
    {"rest", {"..kTtSSsTTTTUk..", "...kTTTkTTTUk...", "...kBBbk.kBBk...", "...kkkkk.kkkk..."}},
    {"move0", {"..kTtSSsTTTTUk..", "..kTTTk..kTTUk..", ".kBBbk....kBBbk.", ".kkkkk....kkkkk."}},
    {"move1", {"..kTtSSsTTTTUk..", "...kTTTTTTUk....", "....kBBbBBk.....", "....kkkkkkk....."}},
    {"move2", {"..kTtSSsTTTTUk..", "...kTTkkTTUk....", "..kBBbkkBBbk....", "..kkkkkkkkkk...."}},
    {"jump", {"kFkTtSSsTTTTUkFk", ".kkTTTTTTTTUkk..", "..kBBbk.kBBbk...", "...kkk...kkk...."}},
    {"swim0", {"kFkTtSSsTTTTUkFk", ".kkTTTTTTTTUkk..", ".kBBbk....kBBbk.", ".kkkk......kkkk."}},
    {"swim1", {".kFTtSSsTTTTUFk.", "..kTTTTTTTTUk...", "...kBBbkBBbk....", "...kkkkkkkkk...."}},
    {"swim2", {"FkkTtSSsTTTTUkkF", ".kkTTTTTTTTUkk..", "..kBBbk..kBBbk..", "..kkkk....kkkk.."}},
    // The death: arms flung up beside the head, legs kicking apart and together.
    {"die0", {"..kTtSSsTTTTUk..", ".kkTTTTTTTTUkk..", "kBBbk......kBBbk", "kkkk........kkkk"}},
    {"die1", {"..kTtSSsTTTTUk..", "..kTTTTTTTTUk...", "...kBBbkBBbk....", "...kkkkkkkkk...."}},
};

const Rows kBigHead = {
    ".......kk.......",
    "......kLlk......",
    ".....kLlkk......",
    ".....kklkkk.....",
    "....kkhhhHHkk...",
    "...khhHHHHHHHk..",
    "..khHHHHHHHHHDk.",
    "..khHHHHHHHHHDk.",
    "..kHHHkkkkkkkDk.",
    "..kHHkFFFFFFFFk.",
    "..kHkFFFFFwkFFk.",
    "..kHkFFFFFkkFFk.",
    "..kDkFFFFFFFFfk.",
    "..kDkfFFFFFFffk.",
    "...kkkfffffffk..",
    "...kSSSSSSSSSk..",
    "..kSSSSSSSSSssk.",
    "..kTtSSssTTTTUk.",
};

// Rows 18..31 of the big hero, per pose.
const std::map<std::string, Rows> kBigBody = {
    {"rest",
     {".kTtTtTTTTTTTUUk", ".kTtkTTTTTTTkUUk", ".kFkTtTTTTTTkFFk", ".kkkTtTTTTTTUkk.", "...kUUUUUUUUUk..",
      "...kTtTTkTTTUk..", "...kTtTTkTTTUk..", "...kTtTTkTTTUk..", "...kTTTk.kTTUk..", "...kTTTk.kTTUk..",
      "...kTTTk.kTTUk..", "...kBBbk.kBBbk..", "..kBBBbk.kBBBbk.", "..kkkkkk.kkkkkk."}},
    {"move0",
     {".kTtTtTTTTTTTUUk", ".kTtkTTTTTTTkUUk", ".kFkTtTTTTTTkFFk", ".kkkTtTTTTTTUkk.", "...kUUUUUUUUUk..",
      "...kTtTTkTTTUk..", "..kTtTk..kTTUk..", "..kTtTk...kTTUk.", ".kTTTk....kTTUk.", ".kTTTk.....kTTk.",
      ".kTTk......kTTk.", "kBBbk......kBBbk", "kBBbk......kBBbk", "kkkkk......kkkkk"}},
    {"move1",
     {".kTtTtTTTTTTTUUk", ".kTtkTTTTTTTkUUk", "..kFTtTTTTTTFk..", "..kkTtTTTTTTUk..", "...kUUUUUUUUUk..",
      "...kTtTTTTTTUk..", "....kTtTTTTUk...", "....kTtTTTTUk...", "....kTTTkTTk....", "....kTTTkTTk....",
      "....kTTTkTTk....", "....kBBbBBbk....", "...kBBBbBBBbk...", "...kkkkkkkkkk..."}},
    {"move2",
     {".kTtTtTTTTTTTUUk", ".kTtkTTTTTTTkUUk", ".kFkTtTTTTTTkFFk", ".kkkTtTTTTTTUkk.", "...kUUUUUUUUUk..",
      "...kTtTTkTTTUk..", "...kTtTkkTTUk...", "...kTtTkkTTUk...", "..kTTTk.kTTUk...", "..kTTk...kTTk...",
      "..kTTk...kTTk...", ".kBBbk...kBBbk..", ".kBBbk...kBBbk..", ".kkkkk...kkkkk.."}},
    {"jump",
     {"kFkTtTTTTTTTUUkF", "kFkTkTTTTTTTkUkF", ".kkkTtTTTTTTkkk.", "...kTtTTTTTTUk..", "...kUUUUUUUUUk..",
      "...kTtTTkTTTUk..", "..kTtTk..kTTUk..", "..kTtk....kTTk..", "..kTTk....kTTk..", "..kBBbk..kBBbk..",
      "..kBBbk..kBBbk..", "..kkkkk..kkkkk..", "................", "................"}},
    {"swim0",
     {"kFkTtTTTTTTTUUkF", ".kkTkTTTTTTTkUk.", "...kTtTTTTTTkk..", "...kTtTTTTTTUk..", "...kUUUUUUUUUk..",
      "...kTtTTkTTTUk..", "..kTtTk..kTTUk..", ".kTtTk....kTTUk.", ".kTTk......kTTk.", "kBBbk......kBBbk",
      "kkkkk......kkkkk", "................", "................", "................"}},
    {"swim1",
     {".kTtTtTTTTTTTUUk", ".kTtkTTTTTTTkUUk", ".kFkTtTTTTTTkFFk", ".kkkTtTTTTTTUkk.", "...kUUUUUUUUUk..",
      "...kTtTTkTTTUk..", "...kTtTTkTTTUk..", "...kTtTkkTTUk...", "....kTTkkTTk....", "....kBBkBBbk....",
      "....kkkkkkkk....", "................", "................", "................"}},
    {"swim2",
     {"FkkTtTTTTTTTUkkF", "..kTkTTTTTTTkUk..", "...kTtTTTTTTkk..", "...kTtTTTTTTUk..", "...kUUUUUUUUUk..",
      "...kTtTTkTTTUk..", "...kTtTk.kTTUk..", "..kTtTk...kTTUk.", "..kTTk.....kTTk.", ".kBBbk.....kBBbk",
      ".kkkkk.....kkkkk", "................", "................", "................"}},
};

// The big hero crouching: the head over a folded body, 16 x 22.
const Rows kBigSquatBody = {
    ".kTtTtTTTTTTTUUk", ".kFkTtTTTTTTkFFk", ".kkkUUUUUUUUUkk.", "..kBBbTTkTTkBBbk", ".kBBBbkkkkkkBBBk",
    ".kkkkkk....kkkkk",
};

// The death face: the eye shut as a cross, and the arms thrown up beside the head.
// `eyeRow` is the row of the eye's glint, `eyeCol` its column; `armRows` the head rows
// the raised hands fill at both edges.
Rows DeadFace(Rows r, int eyeRow, int eyeCol, int armTop) {
    auto set = [&](int y, int x, char c) {
        if (y >= 0 && y < static_cast<int>(r.size()) && x >= 0 && x < static_cast<int>(r[static_cast<size_t>(y)].size()))
            r[static_cast<size_t>(y)][static_cast<size_t>(x)] = c;
    };
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) set(eyeRow + dy, eyeCol + 1 + dx, (dx == 0) != (dy == 0) ? 'F' : 'k');
    set(eyeRow, eyeCol + 1, 'k');
    // Raised hands: a skin fist in an outline at each side, the sleeve under it.
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 0 : 14;
        set(armTop, x, 'k');
        set(armTop, x + 1, 'k');
        set(armTop + 1, x, 'F');
        set(armTop + 1, x + 1, 'k');
        set(armTop + 2, x, 'T');
        set(armTop + 2, x + 1, 'k');
        set(armTop + 3, x, 'T');
        set(armTop + 3, x + 1, 'k');
    }
    return r;
}

struct Colours {
    std::map<char, char> of;
};

Colours Style(int style, bool fire) {
    Colours c;
    // Hood, face, sprout, scarf, tunic, boots.
    if (fire)
        c.of = {{'H', 'r'}, {'h', 'p'}, {'D', 'R'}, {'F', 's'}, {'f', 'p'}, {'L', 'y'}, {'l', 'Y'},
                {'S', 'Y'}, {'s', 'o'}, {'T', 'W'}, {'t', 'w'}, {'U', 'g'}, {'B', 'R'}, {'b', 'r'}};
    else if (style == 2)
        c.of = {{'H', 'u'}, {'h', 'c'}, {'D', 'U'}, {'F', 's'}, {'f', 'p'}, {'L', 'q'}, {'l', 'Q'},
                {'S', 'q'}, {'s', 'Q'}, {'T', 'e'}, {'t', 'l'}, {'U', 'E'}, {'B', 'M'}, {'b', 'm'}};
    else
        c.of = {{'H', 'B'}, {'h', 'b'}, {'D', 'n'}, {'F', 's'}, {'f', 'p'}, {'L', 'e'}, {'l', 'E'},
                {'S', 'r'}, {'s', 'R'}, {'T', 'Y'}, {'t', 'y'}, {'U', 'o'}, {'B', 'M'}, {'b', 'm'}};
    return c;
}

Rows Paint(Rows rows, const Colours& c, int width) {
    for (auto& r : rows) {
        r.resize(static_cast<size_t>(width), '.');
        for (char& ch : r) {
            auto it = c.of.find(ch);
            if (it != c.of.end()) ch = it->second;
        }
    }
    return rows;
}

Rows SmallFrame(const std::string& pose) {
    Rows r = kSmallHead;
    const Rows& legs = kSmallLegs.at(pose);
    r.insert(r.end(), legs.begin(), legs.end());
    return r;
}

// The second portrait is stockier: its big frames drop six rows (26 high), and a round bobble
// sits where the sprout grows.
Rows Stocky(const Rows& big) {
    static const int kDrop[] = {2, 7, 13, 16, 24, 26};
    Rows out;
    for (int y = 0; y < static_cast<int>(big.size()); ++y) {
        bool drop = false;
        for (int d : kDrop) drop = drop || d == y;
        if (!drop || big.size() < 27) out.push_back(big[static_cast<size_t>(y)]);
    }
    return out;
}

Rows BigFrame(const std::string& pose, int style) {
    Rows r = kBigHead;
    const Rows& body = kBigBody.at(pose);
    r.insert(r.end(), body.begin(), body.end());
    for (auto& row : r) row.resize(16, '.');
    if (style == 2) {
        r = Stocky(r);
        r[0] = "......kkk.......";
        r[1] = ".....kLLlk......";
    }
    return r;
}

Rows SquatFrame(int style) {
    Rows r = kBigHead;
    r.insert(r.end(), kBigSquatBody.begin(), kBigSquatBody.end());
    if (style == 2) {
        r.erase(r.begin() + 13);
        r.erase(r.begin() + 7);
        r[0] = "......kkk.......";
        r[1] = ".....kLLlk......";
    }
    return r;
}

// Climbing, seen from behind: the left hand reaches up, the right one holds lower and the
// right foot is raised; the second frame is the first mirrored.
const Rows kSmallClimb = {
    ".......kk.......",
    ".kk...kLlk......",
    "kFFk.kkklkk.....",
    "kFFkkhhHHHHk....",
    ".kTkhHHHHHHHk...",
    ".kTkHHHHHHHHDk..",
    ".kTkHHHHHHHHDk..",
    ".kTkHHHHHHHHDkk.",
    ".kTkHHHHHHHHDkFk",
    "..kDHHHHHHHDDkFk",
    "...kDDDDDDDDkTk.",
    "..kSSSSSSSSSsTk.",
    "..kTtTTTTTTTUkk.",
    "...kTTk..kBBbk..",
    "...kBBbk.kkkkk..",
    "...kkkkk........",
};

const Rows kBigClimb = {
    ".kk....kk.......",
    "kFFk..kLlk......",
    "kFFk.kLlkk......",
    ".kTk.kklkkk.....",
    ".kTkkkhhhHHkk...",
    ".kTkhhHHHHHHHk..",
    ".kTkHHHHHHHHHDk.",
    ".kTkHHHHHHHHHDk.",
    ".kTkHHHHHHHHHDk.",
    ".kTkHHHHHHHHHDk.",
    ".kTkHHHHHHHHHDk.",
    ".kTkHHHHHHHHDDkk",
    ".kTkDHHHHHHHDDFk",
    "..kkDDHHHHHDDkFk",
    "...kkDDDDDDDkTk.",
    "...kSSSSSSSSkTk.",
    "..kSSSSSSSSSsTk.",
    "..kTtSSssTTTTUk.",
    "..kTtTTTTTTTTUk.",
    "..kTtTTTTTTTTUk.",
    "..kTtTTTTTTTTUk.",
    "...kUUUUUUUUUk..",
    "...kTtTTkTTTUk..",
    "...kTtTTkTTTUk..",
    "...kTtTTkBBBbk..",
    "...kTTTkkBBBbk..",
    "...kTTTk.kkkkk..",
    "...kTTTk........",
    "...kTTTk........",
    "...kBBbk........",
    "..kBBBbk........",
    "..kkkkkk........",
};

Rows Mirrored(Rows r) {
    for (auto& row : r) std::reverse(row.begin(), row.end());
    return r;
}

// The climbing frame of a size and style; the second style's big hero is stockier and wears
// its bobble, the raised hand beside it.
Rows ClimbFrame(bool big, int style) {
    if (!big) return kSmallClimb;
    Rows r = kBigClimb;
    if (style == 2) {
        r = Stocky(r);
        r[0] = ".kk...kkk.......";
        r[1] = "kFFk.kLLlk......";
    }
    return r;
}

// Lays frames side by side; a shorter frame stands on the strip's bottom line.
Grid Strip(const std::vector<Rows>& frames, int height) {
    int w = 16 * static_cast<int>(frames.size());
    Grid g = Blank(w, height);
    for (size_t f = 0; f < frames.size(); ++f) {
        int top = height - static_cast<int>(frames[f].size());
        for (size_t y = 0; y < frames[f].size(); ++y)
            for (size_t x = 0; x < 16 && x < frames[f][y].size(); ++x)
                if (top + static_cast<int>(y) >= 0) g[static_cast<size_t>(top) + y][f * 16 + x] = frames[f][y][x];
    }
    return g;
}

// Little wings beating on the hero's back: frame 0 up, frame 1 down.
Rows Winged(Rows r, int beat) {
    const char* up[] = {"kW", "kWWk", "kWwWk", ".kWWk"};
    const char* down[] = {".kWWk", "kWwWk", "kWWk", "kW"};
    const char** w = beat == 0 ? up : down;
    int top = beat == 0 ? 3 : 8;
    for (int i = 0; i < 4; ++i)
        for (int x = 0; w[i][x]; ++x)
            if (w[i][x] != '.' && r[static_cast<size_t>(top + i)][static_cast<size_t>(x)] == '.')
                r[static_cast<size_t>(top + i)][static_cast<size_t>(x)] = w[i][x];
    return r;
}

}  // namespace

Grid Hero(int style, const std::string& kind) {
    if (style != 1 && style != 2) throw std::runtime_error("hero style is 1 or 2");
    const bool fire = kind.rfind("big2_", 0) == 0;
    const Colours c = Style(style, fire);
    const Colours wing = {{{'W', 'W'}, {'w', 'w'}}};
    auto paint = [&](const Rows& r) { return Paint(r, c, 16); };
    auto set = [&](const std::vector<std::string>& poses, bool big) {
        std::vector<Rows> frames;
        for (const auto& p : poses) frames.push_back(paint(big ? BigFrame(p, style) : SmallFrame(p)));
        return Strip(frames, static_cast<int>(frames[0].size()));
    };
    std::string pose = kind.substr(kind.find('_') + 1);
    if (kind == "small_rest" || kind == "small_jump") return set({pose}, false);
    if (kind == "small_move") return set({"move0", "move1", "move2", "move1"}, false);
    if (kind == "small_swim") return set({"swim0", "swim1", "swim2", "swim1"}, false);
    if (kind == "big_rest" || kind == "big_jump" || kind == "big2_rest" || kind == "big2_jump") return set({pose}, true);
    if (kind == "big_move" || kind == "big2_move") return set({"move0", "move1", "move2", "move1"}, true);
    if (kind == "big_swim" || kind == "big2_swim") return set({"swim0", "swim1", "swim2", "swim1"}, true);
    if (kind == "big_squat" || kind == "big2_squat") {
        Rows r = paint(SquatFrame(style));
        return Strip({r}, static_cast<int>(r.size()));
    }
    if (kind == "small_climb" || kind == "big_climb" || kind == "big2_climb") {
        Rows r = paint(ClimbFrame(kind != "small_climb", style));
        return Strip({r, Mirrored(r)}, static_cast<int>(r.size()));
    }
    if (kind == "small_rest_wide") return set({"rest"}, false);
    if (kind == "small_die") {
        // Two patterns, the legs kicking as it falls.
        Rows a = paint(DeadFace(SmallFrame("die0"), 8, 9, 4)), b = paint(DeadFace(SmallFrame("die1"), 8, 9, 4));
        return Strip({a, b}, 16);
    }
    if (kind == "big_die" || kind == "big2_die") {
        // The jump's body (arms out, legs bent) under the dead face; for the second style
        // the face is drawn before its rows are dropped.
        std::vector<Rows> frames;
        for (const char* pose : {"jump", "swim0"}) {
            Rows r = kBigHead;
            const Rows& body = kBigBody.at(pose);
            r.insert(r.end(), body.begin(), body.end());
            for (auto& row : r) row.resize(16, '.');
            r = DeadFace(r, 10, 10, 5);
            if (style == 2) {
                r = Stocky(r);
                r[0] = "......kkk.......";
                r[1] = ".....kLLlk......";
            }
            frames.push_back(paint(r));
        }
        return Strip(frames, static_cast<int>(frames[0].size()));
    }
    if (kind == "growUp" || kind == "Shrink") {
        // Small and big flicker in turn, big ever longer while growing, small while shrinking.
        Rows s = paint(SmallFrame("rest")), b = paint(BigFrame("rest", style));
        std::vector<Rows> seq = kind == "growUp" ? std::vector<Rows>{s, b, s, b, s, b, b, b}
                                                 : std::vector<Rows>{b, s, b, s, b, s, s, s};
        return Strip(seq, static_cast<int>(b.size()));
    }
    if (kind == "flying") {
        Rows a = Paint(Winged(paint(SmallFrame("swim0")), 0), wing, 16);
        Rows b = Paint(Winged(paint(SmallFrame("swim2")), 1), wing, 16);
        return Strip({a, b}, 16);
    }
    throw std::runtime_error("no hero picture " + kind);
}

}  // namespace zogkit::art
