// Canvas drawing on the software surface.
#include "media/draw/Canvas.h"

#include <algorithm>

#include "media/draw/Surface.h"
#include "media/draw/TextRasterizer.h"

namespace {

// Fills each run of a text mask placed at (x, y), clipped to the surface.
void FillRuns(Surface& surface, const std::vector<TextRun>& runs, int x, int y, uint16_t pixel) {
    // Run rows are offsets from y, and begin/end are column offsets from x with end exclusive;
    // each run is clipped to the surface's rows and columns.
    const int w = surface.Width(), h = surface.Height();
    for (const TextRun& run : runs) {
        const int sy = y + run.row;
        if (sy < 0 || sy >= h) continue;
        // For example, x = -3 with a run from 1 to 5 gives left 0 and right 2, so only two pixels
        // are filled.
        const int left = std::max(x + run.begin, 0), right = std::min(x + run.end, w);
        if (left < right) std::fill(surface.Row(sy) + left, surface.Row(sy) + right, pixel);
    }
}

}  // namespace

void Canvas::TextOut(int x, int y, std::string_view utf8) {
    // With no rasterizer or empty text, nothing is drawn, not even the brush box.
    if (!text_ || utf8.empty()) return;
    const TextMask& mask = text_->Render(utf8, Font.Size, Font.Bold);
    if (Brush.Style == BrushStyle::Solid)
        surface_.FillRect(Bounds(x, y, mask.width, mask.height), surface_.ColorMatch(Brush.Color));
    // The ring first: the glyphs are drawn over it.
    if (Font.Outline) FillRuns(surface_, mask.ringRuns, x, y, surface_.ColorMatch(Font.OutlineColor));
    // Glyph runs are drawn last, in the font colour.
    FillRuns(surface_, mask.inkRuns, x, y, surface_.ColorMatch(Font.Color));
}

int Canvas::TextWidth(std::string_view utf8) {
    if (!text_ || utf8.empty()) return 0;
    return text_->Render(utf8, Font.Size, Font.Bold).width;
}

int Canvas::TextHeight(std::string_view utf8) {
    if (!text_) return 0;
    // An empty string is measured as a space, so an empty line still has the font's height;
    // TextWidth gives 0 for it instead.
    return text_->Render(utf8.empty() ? std::string_view(" ") : utf8, Font.Size, Font.Bold).height;
}

void Canvas::FillRect(const TRect& r) { surface_.FillRect(r, surface_.ColorMatch(Brush.Color)); }

void Canvas::Frame3D(TRect& r, TColor topLeft, TColor bottomRight, int width) {
    uint16_t tl = surface_.ColorMatch(topLeft);
    uint16_t br = surface_.ColorMatch(bottomRight);
    // The loop stops once r is empty; a 4x4 rect with width 3 stops after two rings, leaving r as
    // the empty 2,2,2,2.
    for (int i = 0; i < width && !r.Empty(); ++i) {
        // Right-bottom first so the top-left colour owns the two shared corners.
        surface_.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, br);
        surface_.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, br);
        surface_.FillRect({r.Left, r.Top, r.Right - 1, r.Top + 1}, tl);
        surface_.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom - 1}, tl);
        // Each ring shrinks r by one pixel on every side, which is how the caller gets the inner
        // area back.
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
}

void Canvas::SetPixel(int x, int y, TColor c) { surface_.SetPixel(x, y, surface_.ColorMatch(c)); }


void Canvas::Draw(int x, int y, const Surface& bitmap) {
    // Surface row ty reads bitmap row ty - y starting at bitmap column dest.Left - x; for example,
    // x = -2 starts at bitmap column 2.
    TRect dest = Intersect(Bounds(x, y, bitmap.Width(), bitmap.Height()), surface_.ClipRect());
    for (int ty = dest.Top; ty < dest.Bottom; ++ty)
        std::copy(bitmap.Row(ty - y) + (dest.Left - x), bitmap.Row(ty - y) + (dest.Right - x), surface_.Row(ty) + dest.Left);
}

void Canvas::CopyRect(const TRect& destRect, const Canvas& source, const TRect& srcRect) {
    if (destRect.Empty() || srcRect.Empty()) return;
    const Surface& src = source.Target();
    int dw = destRect.Width(), dh = destRect.Height();
    int sw = srcRect.Width(), sh = srcRect.Height();
    for (int dy = 0; dy < dh; ++dy) {
        int ty = destRect.Top + dy;
        // Rows outside the target are skipped but still count toward the scaling, so the rows that
        // are kept sample the same source rows.
        if (ty < 0 || ty >= surface_.Height()) continue;
        // Nearest sample: destination offset dy maps to srcRect.Top + dy*sh/dh, rounded down, with
        // long long preventing overflow; dh 4 and sh 2 give rows 0, 0, 1, 1.
        int sy = srcRect.Top + static_cast<int>(static_cast<long long>(dy) * sh / dh);
        for (int dx = 0; dx < dw; ++dx) {
            int tx = destRect.Left + dx;
            if (tx < 0 || tx >= surface_.Width()) continue;
            int sx = srcRect.Left + static_cast<int>(static_cast<long long>(dx) * sw / dw);
            // Samples outside the source surface are skipped, and those destination pixels keep
            // their colour.
            if (sx < 0 || sy < 0 || sx >= src.Width() || sy >= src.Height()) continue;
            surface_.Row(ty)[tx] = src.Row(sy)[sx];
        }
    }
}
