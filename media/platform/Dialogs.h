// Modal boxes: messages, the Yes/No confirmation and the one-line input box.
#pragma once

#include <optional>
#include <string>

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
    // Yes/No question; true for Yes.
    virtual bool Confirm(const std::string& text, const std::string& caption) = 0;
    // The typed text, or nothing when cancelled.
    virtual std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                                const std::string& initial) = 0;
};
