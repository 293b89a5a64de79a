// The browser page's platform (see WebPlatform.h).
#include "media/web/WebPlatform.h"

#include <emscripten.h>

#include "media/web/WebBridge.h"
#include "media/web/WebSplashWindow.h"

// emscripten_get_now gives fractional milliseconds; the cast drops the fraction, and the 32-bit
// result wraps after about 49.7 days.
uint32_t WebClock::Ticks() { return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now())); }

// The wait is awaited in the page, so the browser's thread keeps running meanwhile.
void WebClock::Sleep(uint32_t ms) { zogjs_sleep(static_cast<int>(ms)); }

// The sound device and music player get GetClock(), which is the virtual clock in a scripted run,
// so their timing follows the script.
WebPlatform::WebPlatform(TextRasterizer& text, bool scripted)
    : scripted_(scripted), text_(text), sound_(GetClock()), music_(GetClock()) {}

void WebPlatform::Queue(Event event) {
    // Once kMaxEvents are waiting, further events are dropped.
    if (events_.size() < kMaxEvents) events_.push_back(std::move(event));
}

void WebPlatform::PumpEvents(EventSink& sink) {
    // Each event is taken off the queue before the sink handles it, so the queue is drained in
    // arrival order.
    while (!events_.empty()) {
        Event e = std::move(events_.front());
        events_.pop_front();
        if (auto* key = std::get_if<KeyEvent>(&e)) sink.OnKeyDown(*key);
        else if (auto* ch = std::get_if<char32_t>(&e)) sink.OnKeyPress(*ch);
        else if (auto* click = std::get_if<MenuClick>(&e)) sink.OnMenuClick(click->name);
        else if (auto* focus = std::get_if<Focus>(&e)) {
            if (focus->active) sink.OnActivate();
            else sink.OnDeactivate();
        } else if (std::holds_alternative<Close>(e)) sink.OnCloseRequest();
    }
}

void WebPlatform::OpenUrl(const std::string& url) { zogjs_open_url(url.c_str()); }

std::unique_ptr<SplashWindow> WebPlatform::CreateSplashWindow() { return std::make_unique<WebSplashWindow>(); }
