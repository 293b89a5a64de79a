// Modal boxes answered from a script: every box is kept, the answers taken in order.
#include "media/scripted/ScriptedDialogs.h"

#include "companion/Companion.h"

// Answers are taken first in, first out, one per box, whatever kind of box it is.
std::optional<std::string> ScriptedDialogs::NextAnswer() {
    if (answers_.empty()) return std::nullopt;
    std::string a = std::move(answers_.front());
    answers_.pop_front();
    return a;
}

void ScriptedDialogs::PushAnswers(std::string_view text) {
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Drops the carriage return of a CR LF ending. Lines "a", blank and "b" give "a", "" and
        // "b". A final line break adds no empty answer, because the loop stops once the text is
        // empty.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        PushAnswer(std::string(line));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

void ScriptedDialogs::MessageBox(const std::string& text, const std::string& caption) {
    boxes_.push_back(text);
    // A message box only takes an answer off the queue; what the answer says is ignored.
    if (!NextAnswer()) companion::ErrorLog("unanswered box (ok): " + text);
}

bool ScriptedDialogs::Confirm(const std::string& text, const std::string& caption) {
    boxes_.push_back(text);
    std::optional<std::string> a = NextAnswer();
    if (!a) {
        companion::ErrorLog("unanswered box (yes): " + text);
        return true;
    }
    // Any other answer, "no" included, is a refusal; a box with no answer left defaults to yes
    // above.
    return *a == "yes" || *a == "ok";
}

std::optional<std::string> ScriptedDialogs::InputBox(const std::string& title, const std::string& prompt,
                                                     const std::string& initial) {
    // For an input box, Boxes() records the prompt, not the title.
    boxes_.push_back(prompt);
    std::optional<std::string> a = NextAnswer();
    if (!a) {
        companion::ErrorLog("unanswered box (" + initial + "): " + title);
        return initial;
    }
    // An empty answer returns the empty text; only kCancel cancels.
    if (*a == kCancel) return std::nullopt;
    return a;
}
