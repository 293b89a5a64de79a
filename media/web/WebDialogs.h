// Message boxes, the Yes/No question and the input box as the page's HTML dialogs. The
// game's call waits for the answer while the browser goes on running the page.
#pragma once

#include "media/platform/Dialogs.h"

class WebDialogs final : public Dialogs {
public:
    void MessageBox(const std::string& text, const std::string& caption) override;
    bool Confirm(const std::string& text, const std::string& caption) override;
    std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                        const std::string& initial) override;
};
