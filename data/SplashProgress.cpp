// Splash bar as the loader's progress.
#include "data/SplashProgress.h"

void TSplashProgress::Open() { bar_ = std::make_unique<TSplashBar>(); }

void TSplashProgress::Advance(int n) {
    if (bar_) bar_->Advance(n);
}

void TSplashProgress::Close() { bar_.reset(); }
