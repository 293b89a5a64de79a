// The load progress window.
#include "data/SplashBar.h"

#include <algorithm>
#include <string>

// The window is shown at its fixed size before the first paint; without a window every paint does
// nothing.
TSplashBar::TSplashBar(std::unique_ptr<SplashWindow> window) : window_(std::move(window)) {
    if (window_) window_->Show(kWidth, kHeight);
    Repaint();
}

TSplashBar::~TSplashBar() = default;

void TSplashBar::Advance(int n) {
    // The sum is taken in long long so no int overflows, then clamped to 0..100: position 95
    // advanced by 10 ends at 100, in the last colour band.
    long long p = static_cast<long long>(position_) + n;
    position_ = static_cast<int>(std::clamp<long long>(p, 0, 100));
    if (position_ < 20) barColor_ = 0x0000FF;       // red
    else if (position_ < 40) barColor_ = 0x4080FF;  // orange
    else if (position_ < 60) barColor_ = 0x00FFFF;  // yellow
    else if (position_ < 80) barColor_ = 0x00FF00;  // lime
    else barColor_ = 0x008000;                      // green
    Repaint();
}

void TSplashBar::Repaint() {
    if (window_) window_->Paint(position_, 100, std::to_string(position_) + "%", kBackColor, barColor_);
}
