// SDL splash window.
#include "media/sdl/SdlSplashWindow.h"

#include <SDL.h>

#include "media/draw/Canvas.h"
#include "media/draw/Surface.h"
#include "media/sdl/TtfTextRasterizer.h"

// Only stores the callback; Create starts the video subsystem.
SdlSplashWindow::SdlSplashWindow(Restore restore) : restore_(std::move(restore)) {}

// The window is destroyed and the video reference dropped before restore runs, so the game window
// takes back the GL context and focus once the splash is gone. Restore runs only if Show had
// opened a window.
SdlSplashWindow::~SdlSplashWindow() {
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (restore_ && window_) restore_(true);
}

// SDL_InitSubSystem counts references, so this pairs with the destructor's SDL_QuitSubSystem and
// leaves the platform's video running. On failure w is discarded with videoInit_ false, so no quit
// call is made.
std::unique_ptr<SplashWindow> SdlSplashWindow::Create(Restore restore) {
    auto w = std::make_unique<SdlSplashWindow>(std::move(restore));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    w->videoInit_ = true;
    return w;
}

void SdlSplashWindow::Show(int width, int height) {
    // A second Show, or one after a failed Create, does nothing; the size kept here is used by
    // every later Paint.
    if (window_ || !videoInit_) return;
    width_ = width;
    height_ = height;
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP);
    if (!window_) return;
    // The text rasterizer is made only once the window exists, so Paint without a window never
    // touches it.
    text_ = std::make_unique<TtfTextRasterizer>();
    SDL_ShowWindow(window_);
}

void SdlSplashWindow::Paint(int position, int max, const std::string& text, TColor back, TColor bar) {
    if (!window_) return;
    // The whole picture is redrawn on a fresh software surface at every call.
    Surface gauge(width_, height_, text_.get());
    gauge.Fill(gauge.ColorMatch(back));
    // Integer scaling, e.g. width 300 with position 2 of max 4 fills 150 pixels; a max of 0 or
    // less leaves the bar empty.
    int filled = max > 0 ? width_ * position / max : 0;
    gauge.FillRect({0, 0, filled, height_}, gauge.ColorMatch(bar));
    Canvas& c = gauge.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Color = clBlack;
    c.Font.Size = 8;
    int tw = c.TextWidth(text), th = c.TextHeight(text);
    c.TextOut((width_ - tw) / 2, (height_ - th) / 2, text);
    // The gauge's pixels are wrapped as 16-bit RGB565 with a pitch of two bytes per pixel, without
    // a copy. The blit converts them to the window's format, and the wrapper is freed while gauge
    // is still alive.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(gauge.Pixels(), width_, height_, 16, width_ * 2,
                                                          SDL_PIXELFORMAT_RGB565);
    SDL_Surface* dst = SDL_GetWindowSurface(window_);
    if (src && dst) {
        SDL_BlitSurface(src, nullptr, dst, nullptr);
        SDL_UpdateWindowSurface(window_);
    }
    if (src) SDL_FreeSurface(src);
    if (restore_) restore_(false);
    // The load runs without the event loop; let the window system see the new picture.
    SDL_PumpEvents();
}
