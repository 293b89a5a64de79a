// The map loader's progress shown in the splash bar window: the window exists from Open
// to Close, as the load runs.
#pragma once

#include <memory>

#include "data/LoadProgress.h"
#include "data/SplashBar.h"

class TSplashProgress final : public LoadProgress {
public:
    void Open() override;
    void Advance(int n) override;
    void Close() override;
    // The open bar, or null.
    const TSplashBar* Bar() const { return bar_.get(); }

private:
    std::unique_ptr<TSplashBar> bar_;
};
