// The splash window that records its paints.
#include "media/headless/HeadlessSplashWindow.h"

namespace {
std::vector<SplashPaint>& PaintLog() {
    static std::vector<SplashPaint> log;
    return log;
}
int opened = 0;
int openNow = 0;  // shown and not yet destroyed
// The log is for inspection; a runaway caller must not make it grow without bound.
constexpr size_t kMaxPaints = 10000;
}  // namespace

HeadlessSplashWindow::HeadlessSplashWindow() = default;

HeadlessSplashWindow::~HeadlessSplashWindow() {
    if (shown_) --openNow;
}

void HeadlessSplashWindow::Show(int, int) {
    if (shown_) return;
    shown_ = true;
    ++opened;
    ++openNow;
}

void HeadlessSplashWindow::Paint(int position, int, const std::string& text, TColor back, TColor bar) {
    if (PaintLog().size() < kMaxPaints) PaintLog().push_back({position, text, back, bar});
}

const std::vector<SplashPaint>& HeadlessSplashWindow::Paints() { return PaintLog(); }
int HeadlessSplashWindow::Opened() { return opened; }
int HeadlessSplashWindow::Open() { return openNow; }
void HeadlessSplashWindow::Reset() {
    PaintLog().clear();
    opened = 0;
}
