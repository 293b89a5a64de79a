// The load gauge in a browser page: a bar drawn by the page over the game's canvas. Each
// paint lets the browser show it before the load goes on.
#pragma once

#include "media/platform/SplashWindow.h"

class WebSplashWindow final : public SplashWindow {
public:
    ~WebSplashWindow() override;
    void Show(int width, int height) override;
    void Paint(int position, int max, const std::string& text, TColor back, TColor bar) override;

private:
    bool shown_ = false;
};
