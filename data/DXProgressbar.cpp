// Drawing the progress bar.
#include "data/DXProgressbar.h"

#include <string>

#include "media/draw/Canvas.h"
#include "media/draw/Surface.h"

namespace {

// a * b / c rounded to the nearest integer (halves away from zero); -1 when c is 0.
int MulDiv(int a, int b, int c) {
    // MulDiv returns -1 when c is 0. The product is formed in 64 bits, so a*b cannot overflow int
    // before the division.
    if (c == 0) return -1;
    int64_t p = static_cast<int64_t>(a) * b;
    int64_t ap = p < 0 ? -p : p, ac = c < 0 ? -static_cast<int64_t>(c) : c;
    // Halves round away from zero because half the divisor is added to the absolute values. For
    // example, 3*1/2 gives (3+1)/2 = 2. MulDiv(2, 70, 256) gives (140+128)/256 = 1.
    int64_t q = (ap + ac / 2) / ac;
    // The sign is restored as negative only when exactly one of the product and the divisor is
    // negative.
    return static_cast<int>(((p < 0) != (c < 0)) ? -q : q);
}

}  // namespace

TDXProgressbar::TDXProgressbar() {
    // Style 1 is applied first so that the three assignments after it override its values.
    SetStyle1();
    Position = 70;
    X = 20;
    Y = 20;
}

void TDXProgressbar::SetStyle1() {
    BarHeight = 18;
    BarWidth = 100;
    BackColor = 0xFFFFFF;
    BarColor = 0xFFFF00;
    TextColor = 0;
    BorderColor = 0;
    ShowText = true;
    ShowBorder = false;
    NoBackground = false;
    ShowFrame3D = true;
    FrameLight = 0xFFFFFF;
    FrameDark = 0xFF0000;
    ShowGradient = true;
    GradientFrom = 0xFFFF00;
    GradientTo = 0xFF0000;
    ColorByLevel = false;
}

// Only the listed fields change: TextColor and the frame and gradient colours keep whatever values
// they had before.
void TDXProgressbar::SetStyle2() {
    BarHeight = 18;
    BarWidth = 100;
    BackColor = 0x0000FF;
    BarColor = 0x00FF00;
    BorderColor = 0;
    ShowText = false;
    ShowBorder = true;
    NoBackground = false;
    ShowFrame3D = false;
    ShowGradient = false;
    ColorByLevel = false;
}

// No colour is set here except the three level colours; Draw derives BarColor from them because
// ColorByLevel is on.
void TDXProgressbar::SetStyle3() {
    BarHeight = 18;
    BarWidth = 100;
    ShowText = false;
    ShowBorder = false;
    NoBackground = true;
    ShowFrame3D = false;
    ShowGradient = false;
    ColorByLevel = true;
    LowColor = 0x0000FF;
    MidColor = 0x00FFFF;
    HighColor = 0x00FF00;
}

void TDXProgressbar::Draw(Surface& surface) {
    // The bar's length is Position pixels, whatever BarWidth is. With Position 70 at X 20 it spans
    // x 20 to 90.
    const TRect bar{X, Y, X + Position, Y + BarHeight};
    if (ColorByLevel) {
        // BarColor itself is overwritten, so the level colour remains after Draw even if
        // ColorByLevel is later switched off. For example, Position 50 selects MidColor.
        if (Position < 34) BarColor = LowColor;
        else if (Position < 67) BarColor = MidColor;
        else BarColor = HighColor;
    }
    // The border is a box one pixel larger on every side. The background and the bar are drawn
    // after it over its interior, so only a one-pixel outline remains.
    if (ShowBorder)
        surface.FillRect({X - 1, Y - 1, X + BarWidth + 1, Y + BarHeight + 1}, surface.ColorMatch(BorderColor));
    if (!NoBackground) surface.FillRect({X, Y, X + BarWidth, Y + BarHeight}, surface.ColorMatch(BackColor));
    surface.FillRect(bar, surface.ColorMatch(BarColor));

    Canvas& canvas = surface.GetCanvas();
    // The brush and font are saved because the gradient and text steps change them; both are
    // restored at the end.
    const CanvasBrush savedBrush = canvas.Brush;
    const CanvasFont savedFont = canvas.Font;
    if (ShowGradient) {
        canvas.Brush.Style = BrushStyle::Solid;
        // Band i covers x offsets MulDiv(i, Position, 256) up to MulDiv(i+1, Position, 256). With
        // Position 70, band 0 has zero width and band 1 covers 0 to 1.
        for (int i = 0; i < 256; ++i) {
            TRect band{X + MulDiv(i, Position, 256), Y, X + MulDiv(i + 1, Position, 256), Y + BarHeight};
            // mix blends linearly: i = 0 gives from, i = 255 gives to. A channel going from 0 to
            // 255 gives 128 at i = 128.
            auto mix = [i](int from, int to) { return from + MulDiv(i, to - from, 255); };
            canvas.Brush.Color = RGB(mix(GetR(GradientFrom), GetR(GradientTo)), mix(GetG(GradientFrom), GetG(GradientTo)),
                                     mix(GetB(GradientFrom), GetB(GradientTo)));
            canvas.FillRect(band);
        }
    }
    if (ShowFrame3D) {
        // The raised frame is drawn around the filled bar only, not around the full BarWidth box.
        TRect frame = bar;
        canvas.Frame3D(frame, FrameLight, FrameDark, 2);
    }
    if (ShowText) {
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.Font.Size = 7;
        canvas.Font.Bold = false;
        canvas.Font.Color = TextColor;
        // The text sits 2 pixels inside the corner, for example "70%".
        canvas.TextOut(X + 2, Y + 2, std::to_string(Position) + "%");
    }
    canvas.Brush = savedBrush;
    canvas.Font = savedFont;
}
