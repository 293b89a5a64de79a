// Which splash windows the program makes: the backend's, or headless ones.
#include "media/SplashWindow.h"

#include "media/headless/HeadlessSplashWindow.h"

namespace {
SplashWindowFactory& Factory() {
    static SplashWindowFactory f;
    return f;
}
}  // namespace

void SetSplashWindowFactory(SplashWindowFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<SplashWindow> CreateSplashWindow() {
    if (Factory()) {
        if (std::unique_ptr<SplashWindow> w = Factory()()) return w;
    }
    return std::make_unique<HeadlessSplashWindow>();
}
