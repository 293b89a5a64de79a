// A small undecorated window with a horizontal gauge, shown while a long load runs. The
// windowed backend shows a real window; the headless one records what it was told.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "media/draw/Color.h"

class SplashWindow {
public:
    virtual ~SplashWindow() = default;
    // Opens the window, client area width x height, centred on the desktop.
    virtual void Show(int width, int height) = 0;
    // Repaints the gauge at once: position of 0..max, its text, background and bar colours.
    virtual void Paint(int position, int max, const std::string& text, TColor back, TColor bar) = 0;
};

// The splash windows of the running platform (the program entry sets the factory to its
// Platform::CreateSplashWindow); without a factory, or where the factory gives null, a
// load runs without a window.
using SplashWindowFactory = std::function<std::unique_ptr<SplashWindow>()>;
void SetSplashWindowFactory(SplashWindowFactory factory);
std::unique_ptr<SplashWindow> CreateSplashWindow();
