// Modal boxes answered from a script's list instead of by a player.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "media/platform/Dialogs.h"

// Boxes answered from a queue of answers ("yes", "no", "ok" or a text for the input
// box); an unanswered box takes its default. Every box's text is kept.
class ScriptedDialogs final : public Dialogs {
public:
    // The answer that cancels an input box.
    static constexpr const char* kCancel = "<cancel>";

    void MessageBox(const std::string& text, const std::string& caption) override;
    bool Confirm(const std::string& text, const std::string& caption) override;
    std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                        const std::string& initial) override;

    void PushAnswer(std::string answer) { answers_.push_back(std::move(answer)); }
    // An answers file's text: one answer a line (LF or CR LF); a last line without a
    // break counts, an empty line is an answer (the empty text).
    void PushAnswers(std::string_view text);
    const std::vector<std::string>& Boxes() const { return boxes_; }

private:
    std::optional<std::string> NextAnswer();
    std::deque<std::string> answers_;
    std::vector<std::string> boxes_;
};
