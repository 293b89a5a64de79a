// Fuzz target: the settings file "zog.ini" as the game reads it at start and rewrites it
// with the high scores. What a file read gives must survive the game's own rewrite: the
// rewritten text reads back to the same table and plug-in mark.
#include <cstdint>
#include <string_view>

#include "data/ProfileFile.h"
#include "data/Settings.h"
#include "fuzz/FuzzBoxes.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ProfileFile ini(kSettingsFileName, text);
    FuzzBoxes boxes;
    TSettings settings;
    settings.Declare("plugin");
    settings.HighScores.Reset();
    if (!LoadSettings(settings, ini, boxes)) {
        FUZZ_CHECK(boxes.shown == 1);  // "记录读取失败！"
        return 0;
    }
    FUZZ_CHECK(boxes.shown == 0);

    StoreSettings(settings, ini);  // sorts the table first
    ProfileFile again(kSettingsFileName, ini.Text());
    TSettings back;
    back.Declare("plugin");
    FUZZ_CHECK(LoadSettings(back, again, boxes));
    FUZZ_CHECK(back.Option("plugin") == settings.Option("plugin"));
    for (int n = 0; n < THighScoreTable::kEntries; ++n) {
        FUZZ_CHECK(back.HighScores[n].name == settings.HighScores[n].name);
        FUZZ_CHECK(back.HighScores[n].score == settings.HighScores[n].score);
    }
    // A second rewrite changes nothing more.
    std::string once = again.Text();
    StoreSettings(back, again);
    FUZZ_CHECK(again.Text() == once);
    return 0;
}
