// Fuzz target: an answers file (--answers) as the scripted boxes take it, one answer a
// line, and the boxes the game poses answered from it: the level number, a yes/no
// question and the save-as name of the resource pack.
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "companion/Companion.h"
#include "fuzz/FuzzCheck.h"
#include "media/platform/SaveFileDialog.h"
#include "media/scripted/ScriptedDialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    ScriptedDialogs boxes;
    boxes.PushAnswers(text);

    // The answers are the file's lines as a stream reads them, each without its CR.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }

    InputBoxSaveFileDialog saveAs(boxes);
    size_t asked = 0;
    while (asked < lines.size()) {
        const std::string& answer = lines[asked];
        switch (asked % 3) {
            case 0: {
                std::optional<std::string> number = boxes.InputBox("切换到指定关卡", "关卡编号", "0");
                FUZZ_CHECK(answer == ScriptedDialogs::kCancel ? !number : number == answer);
                // The level jump converts what passes for an integer; a number too large
                // for the conversion is the only failure it expects.
                if (number && companion::IsInteger(*number)) {
                    try {
                        (void)std::stoll(*number);
                    } catch (const std::out_of_range&) {
                    }
                }
                break;
            }
            case 1:
                FUZZ_CHECK(boxes.Confirm("?", "") == (answer == "yes" || answer == "ok"));
                break;
            case 2: {
                std::optional<std::string> file = saveAs.SaveFile("zog.pak", "资源包 (*.pak)|*.PAK");
                if (file) {
                    FUZZ_CHECK(!file->empty() && file->front() != ' ' && file->back() != ' ');
                    FUZZ_CHECK(file->find('.') != std::string::npos);
                }
                break;
            }
        }
        ++asked;
    }
    // Every line was one answer: the next box finds none left and takes its default.
    FUZZ_CHECK(boxes.InputBox("t", "p", "default") == std::optional<std::string>("default"));
    FUZZ_CHECK(boxes.Boxes().size() == lines.size() + 1);
    return 0;
}
