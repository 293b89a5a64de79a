// The splash window without a screen: every paint is recorded for the scenario tests.
#pragma once

#include <vector>

#include "media/platform/SplashWindow.h"

struct SplashPaint {
    int position;
    std::string text;
    TColor back;
    TColor bar;
};

class HeadlessSplashWindow final : public SplashWindow {
public:
    HeadlessSplashWindow();
    ~HeadlessSplashWindow() override;
    void Show(int width, int height) override;
    void Paint(int position, int max, const std::string& text, TColor back, TColor bar) override;

    // What splash windows showed since the last Reset, across instances, oldest first.
    static const std::vector<SplashPaint>& Paints();
    static int Opened();  // windows shown
    static int Open();    // windows shown and not yet closed
    static void Reset();

private:
    bool shown_ = false;
};
