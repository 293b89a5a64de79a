// An answers file (--answers) as the scripted boxes take it: one answer a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/scripted/ScriptedDialogs.h"

namespace {

// The answers the boxes hand out, in order, until none is left.
std::vector<std::string> Taken(const std::string& text) {
    ScriptedDialogs boxes;
    boxes.PushAnswers(text);
    std::vector<std::string> out;
    for (;;) {
        std::optional<std::string> a = boxes.InputBox("t", "p", "<default>");
        if (!a || *a == "<default>") break;
        out.push_back(*a);
    }
    return out;
}

TEST(ScriptedAnswers, EachLineIsOneAnswer) {
    using V = std::vector<std::string>;
    const std::pair<std::string, V> cases[] = {
        {"", V{}},
        {"yes\n", V{"yes"}},
        {"yes", V{"yes"}},
        {"3\r\nno\r\n", V{"3", "no"}},
        {"a\n\nb\n", V{"a", "", "b"}},
        {"  spaced  \n", V{"  spaced  "}},
        {"a\rb\n", V{"a\rb"}},
        {"\n", V{""}},
    };
    for (const auto& [text, answers] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Taken(text), answers);
    }
}

TEST(ScriptedAnswers, CancelAndConfirmAnswers) {
    ScriptedDialogs boxes;
    boxes.PushAnswers("<cancel>\nyes\nno\nok\n");
    EXPECT_EQ(boxes.InputBox("t", "p", "0"), std::nullopt);
    EXPECT_TRUE(boxes.Confirm("?", ""));
    EXPECT_FALSE(boxes.Confirm("?", ""));
    EXPECT_TRUE(boxes.Confirm("?", ""));
    EXPECT_TRUE(boxes.Confirm("unanswered", ""));  // the default
}

}  // namespace
