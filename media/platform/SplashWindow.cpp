// Which splash windows the program makes: the ones of the platform the program entry
// chose, or none.
#include "media/platform/SplashWindow.h"

namespace {
SplashWindowFactory& Factory() {
    static SplashWindowFactory f;
    return f;
}
}  // namespace

void SetSplashWindowFactory(SplashWindowFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<SplashWindow> CreateSplashWindow() {
    if (Factory()) return Factory()();
    return nullptr;
}
