// A progress bar drawn on the game surface: three looks, optional border, background,
// gradient, raised frame, level colours and percentage text.
#pragma once

#include <cstdint>

#include "media/draw/Color.h"

class Surface;

class TDXProgressbar {
public:
    TDXProgressbar();  // style 1, then Position 70 at (20, 20)

    void SetStyle1();
    void SetStyle2();
    void SetStyle3();
    void Draw(Surface& surface);

    int32_t X = 0, Y = 0;  // top-left corner on the surface
    uint8_t Position = 0;  // 0..100, also the bar's length in pixels
    int32_t BarHeight = 0;
    int32_t BarWidth = 0;  // width of background and border box
    TColor BarColor = 0;
    TColor BackColor = 0;
    TColor TextColor = 0;
    TColor BorderColor = 0;
    bool ShowText = false;
    bool ShowBorder = false;
    bool NoBackground = false;
    bool ShowFrame3D = false;
    TColor FrameLight = 0, FrameDark = 0;
    bool ShowGradient = false;
    TColor GradientFrom = 0, GradientTo = 0;
    bool ColorByLevel = false;
    TColor LowColor = 0, MidColor = 0, HighColor = 0;  // positions 0..33, 34..66, 67..100
};
