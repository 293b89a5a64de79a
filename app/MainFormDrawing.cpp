// What the scenes share on the surface: the menu background, the border, pictures,
// texts in the canvas or the bitmap fonts, the blinking prompt and the high-score table.
#include <algorithm>

#include "app/GradientFill.h"
#include "app/MainForm.h"
#include "data/Settings.h"

void TMainForm::CopySurface(const Surface& source) {
    int w = std::min(surface.Width(), source.Width());
    int h = std::min(surface.Height(), source.Height());
    for (int y = 0; y < h; ++y) std::copy(source.Row(y), source.Row(y) + w, surface.Row(y));
}

void TMainForm::DrawMenuBackground() {
    if (Options.PreRender && PreGradFill2)
        CopySurface(*PreGradFill2);
    else
        GradientFill(surface, surface.ClipRect(), RGB(0, 0, 255), RGB(0, 0, 0), GradientDirection::LeftToRight);
}

void TMainForm::DrawBorder() {
    DrawPicture(FrameStyle == 1 ? "frame_1" : "frame_0", 0, 0);
}

void TMainForm::DrawPicture(std::string_view name, int x, int y) {
    if (const TPictureCollectionItem* picture = Image(ImageListNo::General, name)) picture->Draw(surface, x, y, 0);
}

void TMainForm::DrawSceneText(int x, int y, std::string_view text, TColor colour, int size) {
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

void TMainForm::DrawText(const TBitmapTextForm& bitmap, const TCanvasTextForm& canvas) {
    if (Options.BeautifulFont && BitmapTextOut(bitmap.font, bitmap.x, bitmap.y, bitmap.text)) return;
    DrawSceneText(canvas.x, canvas.y, canvas.text, canvas.colour, canvas.size);
}

bool TMainForm::BitmapTextOut(int font, int x, int y, std::string_view text) {
    if (!Fonts) return false;
    DrawString(*Fonts, font, surface, x, y, text);
    return true;
}

void TMainForm::DrawBlinkingPrompt(std::string_view text) {
    if ((SceneTime / 600) % 2 != 0) return;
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

bool TMainForm::NameFitsHighScoreTable(std::string_view name) {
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

void TMainForm::DrawHighScoreTable(int pointSize, int top) {
    Canvas& c = surface.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Size = pointSize;
    c.Font.Bold = true;
    c.Font.Outline = true;
    const TColor colours[5] = {clWhite, RGB(255, 0, 255), RGB(255, 0, 0), RGB(0, 170, 0), RGB(210, 210, 0)};
    for (int i = 0; i < THighScoreTable::kEntries; ++i) {
        c.Font.Color = colours[i];
        c.TextOut(kNameLeft, top + 20 * i, Settings.HighScores[i].name);
        const std::string score = std::to_string(Settings.HighScores[i].score);
        c.TextOut(kScoreRight - c.TextWidth(score), top + 20 * i, score);
    }
    c.Font.Outline = false;
    surface.ReleaseCanvas();
}
