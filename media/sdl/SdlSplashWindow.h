// The splash window as a borderless SDL window centred on the desktop, painted from a
// small software surface.
#pragma once

#include <functional>
#include <memory>

#include "media/platform/SplashWindow.h"

struct SDL_Window;
class TtfTextRasterizer;

class SdlSplashWindow final : public SplashWindow {
public:
    // restore(closed) runs after every paint (false) and after the window closes (true):
    // it gives the game window back what the splash window took (GL context, focus).
    using Restore = std::function<void(bool closed)>;
    explicit SdlSplashWindow(Restore restore = {});
    ~SdlSplashWindow() override;
    void Show(int width, int height) override;
    void Paint(int position, int max, const std::string& text, TColor back, TColor bar) override;

    // A new splash window; null where no display can be opened.
    static std::unique_ptr<SplashWindow> Create(Restore restore = {});

private:
    SDL_Window* window_ = nullptr;
    bool videoInit_ = false;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<TtfTextRasterizer> text_;
    Restore restore_;
};
