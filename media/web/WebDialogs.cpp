// The page's dialogs (see WebDialogs.h).
#include "media/web/WebDialogs.h"

#include <cstdlib>

#include "media/web/WebBridge.h"

void WebDialogs::MessageBox(const std::string& text, const std::string& caption) {
    zogjs_message_box(text.c_str(), caption.c_str());
}

// Any non-zero answer from the page counts as yes.
bool WebDialogs::Confirm(const std::string& text, const std::string& caption) {
    return zogjs_confirm(text.c_str(), caption.c_str()) != 0;
}

std::optional<std::string> WebDialogs::InputBox(const std::string& title, const std::string& prompt,
                                                const std::string& initial) {
    // The page's string was allocated with malloc; it is copied into a std::string and freed here,
    // and a null pointer means the box was cancelled.
    char* typed = zogjs_input_box(title.c_str(), prompt.c_str(), initial.c_str());
    if (!typed) return std::nullopt;
    std::string text(typed);
    std::free(typed);
    return text;
}
