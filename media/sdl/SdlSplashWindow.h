// The splash window as a borderless SDL window centred on the desktop, painted from a
// small software surface.
#pragma once

#include <memory>

#include "media/SplashWindow.h"

struct SDL_Window;
class TtfTextRasterizer;

class SdlSplashWindow final : public SplashWindow {
public:
    SdlSplashWindow();
    ~SdlSplashWindow() override;
    void Show(int width, int height) override;
    void Paint(int position, int max, const std::string& text, TColor back, TColor bar) override;

    // A factory for SetSplashWindowFactory; falls back to the headless window where no
    // display can be opened.
    static std::unique_ptr<SplashWindow> Create();

private:
    SDL_Window* window_ = nullptr;
    bool videoInit_ = false;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<TtfTextRasterizer> text_;
};
