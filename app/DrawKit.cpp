// The drawing kit: backgrounds, the border, pictures, texts in the canvas or the bitmap
// fonts, the blinking prompt and the high-score table.
#include "app/DrawKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "app/GradientFill.h"
#include "companion/Companion.h"
#include "data/ResPack.h"
#include "data/Settings.h"

namespace {

// cos(2 pi k / 256) for the maker's logo pulse.
const std::array<double, 256>& CosTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int k = 0; k < 256; ++k) t[k] = std::cos(2.0 * std::numbers::pi * k / 256.0);
        return t;
    }();
    return table;
}

}  // namespace

int TDrawKit::LogoAlpha(int n) {
    return static_cast<int>(std::lround(CosTable()[(n + 128) & 255] * 126.0 + 127.0));
}

void TDrawKit::CopySurface(const Surface& source) {
    int w = std::min(surface.Width(), source.Width());
    int h = std::min(surface.Height(), source.Height());
    for (int y = 0; y < h; ++y) std::copy(source.Row(y), source.Row(y) + w, surface.Row(y));
}

void TDrawKit::DrawMenuBackground() {
    if (options_.PreRender && PreGradFill2)
        CopySurface(*PreGradFill2);
    else
        GradientFill(surface, surface.ClipRect(), RGB(0, 0, 255), RGB(0, 0, 0), GradientDirection::LeftToRight);
}

void TDrawKit::DrawBorder() { DrawPicture(FrameStyle == 1 ? "frame_1" : "frame_0", 0, 0); }

void TDrawKit::DrawPicture(std::string_view name, int x, int y) {
    if (const TPictureCollectionItem* picture = Image(ImageListNo::General, name)) picture->Draw(surface, x, y, 0);
}

void TDrawKit::DrawSceneText(int x, int y, std::string_view text, TColor colour, int size) {
    Canvas& c = surface.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Color = colour;
    c.Font.Size = size;
    c.Font.Bold = false;
    // Scene texts stand on pictures and gradients: a dark ring keeps them readable.
    c.Font.Outline = true;
    c.TextOut(x, y, text);
    c.Font.Outline = false;
    surface.ReleaseCanvas();
}

void TDrawKit::DrawText(const TBitmapTextForm& bitmap, const TCanvasTextForm& canvas) {
    if (options_.BeautifulFont && BitmapTextOut(bitmap.font, bitmap.x, bitmap.y, bitmap.text)) return;
    DrawSceneText(canvas.x, canvas.y, canvas.text, canvas.colour, canvas.size);
}

bool TDrawKit::BitmapTextOut(int font, int x, int y, std::string_view text) {
    if (!fonts_) return false;
    DrawString(*fonts_, font, surface, x, y, text);
    return true;
}

void TDrawKit::DrawBlinkingPrompt(int sceneTime, std::string_view text) {
    if ((sceneTime / 600) % 2 != 0) return;
    DrawText({1, 110, 210, text}, {110, 210, text, clWhite, 8});
}

namespace {

// The table's columns: names start at kNameLeft, scores end at kScoreRight (right-aligned,
// so the digits of every row line up); the widest name leaves kColumnGap before the widest
// score. The table is drawn at 10 points (scene 6) and 8 points (the name entry).
constexpr int kNameLeft = 90;
constexpr int kScoreRight = 250;
constexpr int kColumnGap = 8;
constexpr int kTablePointSize = 10;
constexpr const char* kWidestScore = "9999999";

}  // namespace

bool TDrawKit::NameFitsHighScoreTable(std::string_view name) {
    Canvas& c = surface.GetCanvas();
    const CanvasFont saved = c.Font;
    c.Font.Size = kTablePointSize;
    c.Font.Bold = true;
    // The settings file keeps at most kMaxNameLength characters; the table shows what it keeps.
    const bool fits = name.size() <= kMaxNameLength &&
                      kNameLeft + c.TextWidth(name) + kColumnGap <= kScoreRight - c.TextWidth(kWidestScore);
    c.Font = saved;
    surface.ReleaseCanvas();
    return fits;
}

void TDrawKit::DrawHighScoreTable(const THighScoreTable& table, int pointSize, int top) {
    Canvas& c = surface.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Size = pointSize;
    c.Font.Bold = true;
    c.Font.Outline = true;
    const TColor colours[5] = {clWhite, RGB(255, 0, 255), RGB(255, 0, 0), RGB(0, 170, 0), RGB(210, 210, 0)};
    for (int i = 0; i < THighScoreTable::kEntries; ++i) {
        c.Font.Color = colours[i];
        c.TextOut(kNameLeft, top + 20 * i, table[i].name);
        const std::string score = std::to_string(table[i].score);
        c.TextOut(kScoreRight - c.TextWidth(score), top + 20 * i, score);
    }
    c.Font.Outline = false;
    surface.ReleaseCanvas();
}

TDXImageListEX& TDrawKit::ImageList(ImageListNo list) { return res_->ImageList(list); }

const TPictureCollectionItem* TDrawKit::Image(ImageListNo list, std::string_view name) {
    if (!res_) return nullptr;
    // The scenes ask for their pictures every frame: each is found once, and a missing one
    // is logged once, not every frame.
    auto key = std::make_pair(list, std::string(name));
    if (auto it = images_.find(key); it != images_.end()) return it->second;
    const TPictureCollectionItem* item = nullptr;
    try {
        item = &res_->ImageList(list).Find(name);
    } catch (const EImageNotFound& e) {
        companion::ErrorLog(e.what());
    }
    images_.emplace(std::move(key), item);
    return item;
}

void TDrawKit::PrepareGradients() {
    PreGradFill0 = std::make_unique<Surface>(320, 240);
    PreGradFill0->FillRect({0, 0, 320, 40}, PreGradFill0->ColorMatch(RGB(0, 192, 255)));
    GradientFill(*PreGradFill0, {0, 40, 320, 240}, RGB(0, 192, 255), RGB(0, 0, 255), GradientDirection::TopToBottom);
    PreGradFill1 = std::make_unique<Surface>(320, 240);
    GradientFill(*PreGradFill1, {0, 0, 320, 240}, RGB(255, 255, 255), RGB(0, 0, 255),
                 GradientDirection::TopToBottom);
    PreGradFill2 = std::make_unique<Surface>(320, 240);
    GradientFill(*PreGradFill2, {0, 0, 320, 240}, RGB(0, 0, 255), RGB(0, 0, 0), GradientDirection::LeftToRight);
}

void TDrawKit::FindNamedPictures() {
    ImgVODodazi = Image(ImageListNo::General, "VODodazi");
    ImgLogoLogo = Image(ImageListNo::General, "Logo_Logo");
    ImgLogoLightBar = Image(ImageListNo::General, "Logo_LightBar");
    ImgLogoSpark = Image(ImageListNo::General, "Logo_Spark");
    ImgSnowFlake = Image(ImageListNo::General, "SnowFlake");
    ImgGlitter = Image(ImageListNo::General, "glitter");
}

void TDrawKit::Clear() {
    ImgVODodazi = ImgLogoLogo = ImgLogoLightBar = ImgLogoSpark = ImgSnowFlake = ImgGlitter = nullptr;
    images_.clear();
    PreGradFill0.reset();
    PreGradFill1.reset();
    PreGradFill2.reset();
}
