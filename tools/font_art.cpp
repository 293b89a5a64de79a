// Renders the game's six bitmap fonts: the base alphabet scaled per font, thickened,
// outlined and shadowed, coloured by a top-to-bottom ramp in a small palette.
#include "tools/font_art.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/font_glyphs.h"

namespace fontart {
namespace {

const std::vector<int> kHighCodes18 = {140, 143, 156, 159, 163, 165, 175, 179, 185,
                                       191, 198, 202, 209, 211, 230, 234, 241, 243};
const std::vector<int> kHighCodes9 = {140, 143, 163, 165, 175, 198, 202, 209, 211};

void AddRange(std::vector<int>& codes, int from, int to) {
    for (int c = from; c <= to; ++c) codes.push_back(c);
}

// How one font is drawn.
struct Style {
    int FontHeight;
    int CharSpace;
    int SpaceLength;        // the least advance of a blank; see BlankAdvance
    int ScaleX;             // columns per base column
    int ScaleYNum, ScaleYDen;  // rows per base row, as a fraction
    bool Bold;              // ink repeated one column to the right
    bool Outline;           // one-pixel dark ring around the ink
    int Shadow;             // drop shadow offset down-right, 0 = none
    int RowShift;           // base grid rows dropped from the top (small fonts)
    TColor RampTop, RampBottom, OutlineColor, ShadowColor;
};

// Palette layout shared by the six fonts.
constexpr uint8_t kTransparent = 0;
constexpr uint8_t kOutline = 1;
constexpr uint8_t kShadow = 2;
constexpr uint8_t kRampFirst = 3;
constexpr int kRampSize = 12;

const Style kStyles[kFontCount] = {
    // 1 duzTrisWind: small white-to-gold letters with a brown rim, narrow enough for the
    // greeting box and the prompts.
    {13, 1, 4, 1, 1, 1, false, true, 0, 0, RGB(255, 255, 240), RGB(240, 150, 0), RGB(70, 30, 0), 0},
    // 2 DuzCosmo: wide capitals, ice to deep blue, navy rim and shadow.
    {15, 1, 4, 2, 1, 1, true, true, 1, 0, RGB(235, 255, 255), RGB(0, 110, 230), RGB(0, 20, 70),
     RGB(0, 0, 40)},
    // 3 DuzBigShoot: big capitals, yellow to red, black rim and dark shadow.
    {43, 1, 8, 4, 7, 2, false, true, 2, 0, RGB(255, 255, 120), RGB(220, 30, 0), RGB(40, 0, 0),
     RGB(20, 0, 30)},
    // 4 duzSwitz: doubled pixels, white to green, touching letters.
    {24, 0, 4, 2, 2, 1, false, true, 0, 0, RGB(250, 255, 230), RGB(40, 170, 40), RGB(0, 45, 0), 0},
    // 5 uhwfont5: small plain text for the HUD and lists.
    {10, 1, 4, 1, 1, 1, false, false, 0, 1, RGB(255, 255, 255), RGB(255, 230, 150), 0, 0},
    // 6 DuzArial14b: bold body text, white to sky blue with a navy rim.
    {17, 1, 4, 1, 4, 3, true, true, 0, 0, RGB(255, 255, 255), RGB(120, 200, 255), RGB(0, 0, 60), 0},
};

TColor Mix(TColor a, TColor b, int i, int n) {
    auto ch = [&](int ca, int cb) { return ca + (cb - ca) * i / n; };
    return RGB(ch(GetR(a), GetR(b)), ch(GetG(a), GetG(b)), ch(GetB(a), GetB(b)));
}

// A glyph image in palette indices, as tall as the font's text box.
struct Image {
    int W = 0, H = 0;
    std::vector<uint8_t> Px;
    uint8_t& At(int x, int y) { return Px[static_cast<size_t>(y) * W + x]; }
    uint8_t Get(int x, int y) const {
        if (x < 0 || y < 0 || x >= W || y >= H) return kTransparent;
        return Px[static_cast<size_t>(y) * W + x];
    }
};

// Ink mask of a base glyph, scaled into the text box. Columns with no ink on either
// side are trimmed so the font is proportional.
std::vector<std::vector<bool>> InkMask(const Style& s, const BaseGlyph& g, int& inkW) {
    size_t w = g.Rows[0].size();
    size_t left = w, right = 0;
    for (const auto& row : g.Rows)
        for (size_t c = 0; c < w; ++c)
            if (row[c] == '#') {
                left = std::min(left, c);
                right = std::max(right, c);
            }
    int baseW = static_cast<int>(right - left + 1);
    inkW = baseW * s.ScaleX + (s.Bold ? 1 : 0);
    int pad = s.Outline ? 1 : 0;
    std::vector<std::vector<bool>> mask(s.FontHeight, std::vector<bool>(inkW, false));
    for (int y = 0; y < s.FontHeight - pad; ++y) {
        int oy = y - pad;
        if (oy < 0) continue;
        int gridRow = oy * s.ScaleYDen / s.ScaleYNum + s.RowShift;
        int r = gridRow - g.Top;
        if (r < 0 || r >= static_cast<int>(g.Rows.size())) continue;
        for (int x = 0; x < baseW * s.ScaleX; ++x) {
            if (g.Rows[r][left + x / s.ScaleX] != '#') continue;
            mask[y][x] = true;
        }
        if (s.Bold) {
            // Thicken to the right, but never close a one-pixel gap (m, w, #).
            std::vector<bool> row = mask[y];
            for (int x = 0; x + 1 < inkW; ++x)
                if (row[x] && !(x + 2 < inkW && row[x + 2] && !row[x + 1])) mask[y][x + 1] = true;
        }
    }
    return mask;
}

Image Colour(const Style& s, const std::vector<std::vector<bool>>& mask, int inkW) {
    int pad = s.Outline ? 1 : 0;
    Image img;
    img.W = inkW + 2 * pad + s.Shadow;
    img.H = s.FontHeight;
    img.Px.assign(static_cast<size_t>(img.W) * img.H, kTransparent);
    auto ink = [&](int x, int y) {
        int mx = x - pad;
        return y >= 0 && y < s.FontHeight && mx >= 0 && mx < inkW && mask[y][mx];
    };
    for (int y = 0; y < img.H; ++y)
        for (int x = 0; x < img.W; ++x) {
            if (ink(x, y)) {
                int ramp = y * kRampSize / s.FontHeight;
                img.At(x, y) = static_cast<uint8_t>(kRampFirst + ramp);
                continue;
            }
            bool ring = false;
            for (int dy = -1; dy <= 1 && s.Outline; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (ink(x + dx, y + dy)) ring = true;
            if (ring) {
                img.At(x, y) = kOutline;
                continue;
            }
            if (s.Shadow > 0) {
                // The shadow is the inked-and-rimmed shape moved down-right.
                int sx = x - s.Shadow, sy = y - s.Shadow;
                bool under = false;
                for (int dy = -pad; dy <= pad; ++dy)
                    for (int dx = -pad; dx <= pad; ++dx)
                        if (ink(sx + dx, sy + dy)) under = true;
                if (under) img.At(x, y) = kShadow;
            }
        }
    return img;
}

// Font 1's three wide emblems (codes 1-3), 49 pixels wide: a diamond rule, a row of
// stars and a wave band, drawn in the font's ramp and rim.
Image Emblem(const Style& s, int code) {
    Image img;
    img.W = 49;
    img.H = s.FontHeight;
    img.Px.assign(static_cast<size_t>(img.W) * img.H, kTransparent);
    std::vector<std::vector<bool>> m(img.H, std::vector<bool>(img.W, false));
    const int mid = img.H / 2;
    for (int x = 1; x < img.W - 1; ++x) {
        int d = std::abs(x - img.W / 2);
        if (code == 1) {
            if (d <= 4) {
                for (int y = mid - (4 - d); y <= mid + (4 - d); ++y) m[y][x] = true;
            } else {
                m[mid][x] = true;
                if ((x % 6) == 3 && d > 7) m[mid - 1][x] = m[mid + 1][x] = true;
            }
        } else if (code == 2) {
            // Five small stars, 10 pixels apart.
            int arm = std::abs(x % 10 - 4);
            for (int y = mid - 3; y <= mid + 3; ++y) {
                int dy = std::abs(y - mid);
                if ((arm == 0 && dy <= 3) || (dy == 0 && arm <= 3) || (arm <= 1 && dy <= 1))
                    m[y][x] = true;
            }
        } else {
            static const int wave[8] = {0, 1, 2, 2, 1, 0, -1, -1};
            int y = mid + wave[x % 8] * 1 - (x % 8 == 7 ? 1 : 0);
            m[y][x] = m[y + 1][x] = true;
            if (y - 2 >= 1) m[y - 2][x] = (x % 8 == 2);
        }
    }
    for (int y = 0; y < img.H; ++y)
        for (int x = 0; x < img.W; ++x) {
            if (m[y][x]) {
                img.At(x, y) = static_cast<uint8_t>(kRampFirst + y * kRampSize / s.FontHeight);
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int yy = y + dy, xx = x + dx;
                    if (yy >= 0 && yy < img.H && xx >= 0 && xx < img.W && m[yy][xx]) img.At(x, y) = kOutline;
                }
        }
    return img;
}

void AddGlyph(TUHWstrukt& f, int code, const Image& img) {
    int top = img.H, bottom = -1;
    for (int y = 0; y < img.H; ++y)
        for (int x = 0; x < img.W; ++x)
            if (img.Get(x, y) != kTransparent) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (bottom < 0) throw std::logic_error("font glyph " + std::to_string(code) + " has no pixels");
    if (img.W < 1 || img.W > 255) throw std::logic_error("font glyph too wide");
    size_t offset = f.GlyphData.size() + 1;
    size_t size = static_cast<size_t>(img.W) * (bottom - top + 1);
    if (offset - 1 + size > 0xFFFF) throw std::logic_error("font data over 65535 bytes");
    TGlyph g;
    g.Offset = static_cast<uint16_t>(offset);
    g.GlyphWidth = static_cast<uint8_t>(img.W);
    g.GlyphHeight = static_cast<uint8_t>(bottom - top + 1);
    g.YOffset = static_cast<uint8_t>(top);
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < img.W; ++x) f.GlyphData.push_back(img.Get(x, y));
    f.Glyphs[code] = g;
}

// A blank advances about half a letter, so that words stand apart: half the advance of
// 'n' ('N' in the fonts without lower case), rounded up, and never less than the style's
// least. A rimmed letter's width includes its dark rim, which hardly shows on the dark
// scenes, so the two rims that face a blank are added back: without them "Level 1-1" in
// the card's font still reads as one word.
int BlankAdvance(const Style& s, const TUHWstrukt& f) {
    const auto& n = f.Glyphs['n'] ? f.Glyphs['n'] : f.Glyphs['N'];
    if (!n) return s.SpaceLength;
    return std::max(s.SpaceLength, (n->GlyphWidth + s.CharSpace + 1) / 2 + (s.Outline ? 2 : 0));
}

}  // namespace

std::vector<int> FontCodes(int index) {
    std::vector<int> codes;
    switch (index) {
        case 1:
            AddRange(codes, 1, 3);
            AddRange(codes, 33, 90);
            AddRange(codes, 95, 122);
            codes.push_back(126);
            codes.insert(codes.end(), kHighCodes18.begin(), kHighCodes18.end());
            break;
        case 2:
            AddRange(codes, 45, 46);
            AddRange(codes, 48, 58);
            AddRange(codes, 65, 90);
            codes.push_back(95);
            codes.insert(codes.end(), kHighCodes9.begin(), kHighCodes9.end());
            break;
        case 3:
            AddRange(codes, 65, 90);
            codes.insert(codes.end(), kHighCodes9.begin(), kHighCodes9.end());
            break;
        case 4:
            AddRange(codes, 33, 63);
            AddRange(codes, 65, 91);
            codes.push_back(93);
            codes.push_back(95);
            AddRange(codes, 97, 122);
            codes.insert(codes.end(), kHighCodes18.begin(), kHighCodes18.end());
            break;
        case 5:
            AddRange(codes, 33, 35);
            codes.push_back(37);
            AddRange(codes, 39, 63);
            AddRange(codes, 65, 122);
            AddRange(codes, 128, 139);
            codes.push_back(242);
            codes.push_back(252);
            break;
        case 6:
            AddRange(codes, 33, 91);
            codes.push_back(93);
            codes.push_back(95);
            AddRange(codes, 97, 122);
            codes.insert(codes.end(), kHighCodes18.begin(), kHighCodes18.end());
            break;
        default:
            throw std::out_of_range("font index " + std::to_string(index));
    }
    return codes;
}

std::array<TUHWstrukt, kFontCount> BuildGameFonts() {
    std::array<TUHWstrukt, kFontCount> fonts;
    for (int i = 0; i < kFontCount; ++i) {
        const Style& s = kStyles[i];
        TUHWstrukt& f = fonts[i];
        f.FontHeight = static_cast<uint8_t>(s.FontHeight);
        f.CharSpace = static_cast<int8_t>(s.CharSpace);
        f.SpaceLength = static_cast<uint8_t>(s.SpaceLength);
        f.TransparentIndex = kTransparent;
        f.Palette[kOutline] = s.OutlineColor;
        f.Palette[kShadow] = s.ShadowColor;
        for (int r = 0; r < kRampSize; ++r) f.Palette[kRampFirst + r] = Mix(s.RampTop, s.RampBottom, r, kRampSize - 1);
        for (int code : FontCodes(i + 1)) {
            if (code < 32) {
                AddGlyph(f, code, Emblem(s, code));
                continue;
            }
            BaseGlyph g = BaseGlyphFor(code);
            if (g.Rows.empty()) throw std::logic_error("no base glyph for code " + std::to_string(code));
            int inkW = 0;
            auto mask = InkMask(s, g, inkW);
            AddGlyph(f, code, Colour(s, mask, inkW));
        }
        f.SpaceLength = static_cast<uint8_t>(BlankAdvance(s, f));
    }
    return fonts;
}

}  // namespace fontart
