// The small window that shows how far the map library has loaded.
#pragma once

#include <memory>

#include "media/draw/Color.h"
#include "media/platform/SplashWindow.h"

class TSplashBar {
public:
    static constexpr int kWidth = 167;   // client area, pixels
    static constexpr int kHeight = 18;
    static constexpr TColor kBackColor = 0xFFFFFF;
    static constexpr TColor kFirstBarColor = 0xFFFF00;

    // Shows the window at once with position 0.
    explicit TSplashBar(std::unique_ptr<SplashWindow> window = CreateSplashWindow());
    ~TSplashBar();  // closes the window

    // position := position + n, kept within 0..100, then the bar takes the colour of its
    // fifth of the range.
    void Advance(int n);
    int Position() const { return position_; }
    TColor BarColor() const { return barColor_; }

private:
    void Repaint();
    std::unique_ptr<SplashWindow> window_;
    int position_ = 0;
    TColor barColor_ = kFirstBarColor;
};
