// The page's load gauge (see WebSplashWindow.h).
#include "media/web/WebSplashWindow.h"

#include "media/web/WebBridge.h"

WebSplashWindow::~WebSplashWindow() {
    if (shown_) zogjs_splash_close();
}

void WebSplashWindow::Show(int width, int height) {
    if (shown_) return;
    shown_ = true;
    zogjs_splash_show(width, height);
}

void WebSplashWindow::Paint(int position, int max, const std::string& text, TColor back, TColor bar) {
    zogjs_splash_paint(position, max, text.c_str(), back, bar);
    // A zero wait hands the thread to the browser, which draws the bar meanwhile.
    zogjs_sleep(0);
}
