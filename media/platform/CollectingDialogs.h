// Boxes for code that runs without anyone to answer (the tool, tests): every message is
// kept, questions are answered No and input boxes are cancelled.
#pragma once

#include <string>
#include <vector>

#include "media/platform/Dialogs.h"

class CollectingDialogs final : public Dialogs {
public:
    void MessageBox(const std::string& text, const std::string&) override { texts.push_back(text); }
    bool Confirm(const std::string& text, const std::string&) override {
        texts.push_back(text);
        return false;
    }
    std::optional<std::string> InputBox(const std::string&, const std::string& prompt, const std::string&) override {
        texts.push_back(prompt);
        return std::nullopt;
    }
    std::vector<std::string> texts;
};
