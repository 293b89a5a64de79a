// Sound effects through GameAudio on the headless device: voice limits, looped waves,
// the "Sound" switch, the record of what was played and the log messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "app/GameAudio.h"
#include "data/GameOptions.h"
#include "companion/Companion.h"
#include "media/scripted/VirtualClock.h"
#include "media/platform/MenuModel.h"
#include "media/formats/WaveFile.h"
#include "media/headless/HeadlessMusicPlayer.h"
#include "media/headless/HeadlessSoundDevice.h"

namespace {

// The cast to unsigned char keeps tolower defined for bytes above 127. Lower-cased keys make the
// wave lookup ignore case.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A wave of ms milliseconds: 8-bit samples at 1000 per second.
std::vector<uint8_t> WaveOf(int ms) { return WaveFile::Pcm(1000, 8, 1, std::vector<uint8_t>(ms, 128)).Write(); }

// Each test gets its own virtual clock, an 8-voice headless device and a "Sound" switch bound to a
// checked menu item. GameAudio finds waves through the lookup installed here.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        sound.Bind(&menu.Add(menu.Root(), "OptionSound", "Sound"));
        sound.SetChecked(true);
        // The lambda reads items on every call, so waves added or replaced after construction are
        // seen. It returns the name as stored, which is what Played() records.
        audio.SetWaveLookup([this](std::string_view name) -> std::optional<WaveEntry> {
            auto it = items.find(Lower(std::string(name)));
            if (it == items.end()) return std::nullopt;
            return WaveEntry{it->second.name, it->second.riff, it->second.looped, it->second.max};
        });
    }
    // max is the per-wave voice limit. Judging by the cases below, zero or a negative value means
    // no limit of its own.
    struct Item {
        std::string name;
        std::vector<uint8_t> riff;
        bool looped = false;
        int max = 0;
    };
    // Stored under the lower-cased name, so adding again under any case replaces the earlier
    // entry.
    void AddWave(const std::string& name, int ms, bool looped = false, int max = 0) {
        items[Lower(name)] = {name, WaveOf(ms), looped, max};
    }
    // Returns only the messages logged since this fixture was built. The min keeps the start
    // inside the log if it is shorter.
    std::vector<std::string> NewLog() {
        const auto& log = companion::LoggedMessages();
        return {log.begin() + std::min(logStart, log.size()), log.end()};
    }

    VirtualClock clock;
    HeadlessSoundDevice device{clock, 8};
    HeadlessMusicPlayer player{clock};
    MenuModel menu;
    TOption sound;
    std::map<std::string, Item> items;
    // Declared after device, player and sound, so those are already built when GameAudio takes
    // them, because members are initialized in declaration order.
    GameAudio audio{device, player, sound};
    // Taken when the fixture is built, after the constructor's menu and switch set-up has run.
    std::size_t logStart = companion::LoggedMessages().size();
};

TEST_F(SoundTest, MaxPlayingCountRestartsTheEarliestVoice) {
    AddWave("coin", 100, false, 2);
    audio.PlaySound("coin");  // voice A, 0..100
    clock.Advance(10);
    audio.PlaySound("coin");  // voice B, 10..110
    clock.Advance(10);
    audio.PlaySound("coin");  // both sound: A starts over, 20..120
    EXPECT_EQ(device.Sounding(), 2);
    clock.Set(105);  // had B been restarted instead, A would have ended at 100
    EXPECT_EQ(device.Sounding(), 2);
    clock.Set(112);  // B has ended: the next play takes a fresh voice
    audio.PlaySound("coin");
    EXPECT_EQ(device.Sounding(), 2);
    // Four entries: the third play restarted voice A but is still recorded as a play.
    EXPECT_EQ(device.Played().size(), 4u);
}

TEST_F(SoundTest, VoicesPerWaveFollowTheLimit) {
    struct Case {
        int max;
        int plays;
        int sounding;
    };
    // {1, 4, 1}: four plays of a one-voice wave leave one sounding. {0, 12, 8}: with no limit, the
    // device's eight voices are the cap.
    const Case cases[] = {{0, 5, 5}, {-3, 5, 5}, {1, 4, 1}, {3, 5, 3}, {0, 12, 8}};  // 8 = the device's voices
    int n = 0;
    for (const auto& c : cases) {
        std::string name = "w" + std::to_string(n++);
        AddWave(name, 1000, false, c.max);
        // The clock never advances, so the previous case's 1000 ms waves would still hold voices
        // without this.
        device.StopAll();
        for (int i = 0; i < c.plays; ++i) audio.PlaySound(name);
        EXPECT_EQ(device.Sounding(), c.sounding) << "max " << c.max << ", " << c.plays << " plays";
    }
}

// Plays at 0, 30 and 60 ms each restart the same voice, yet each play is still recorded in
// Played().
TEST_F(SoundTest, LoopedWaveKeepsOneVoiceRestartedAtEachPlay) {
    AddWave("engine", 50, true, 4);  // the limit does not apply to a looped wave
    for (int i = 0; i < 3; ++i) {
        audio.PlaySound("engine");
        clock.Advance(30);
    }
    EXPECT_EQ(device.Sounding(), 1);
    clock.Advance(10000);  // repeats until stopped
    EXPECT_EQ(device.Sounding(), 1);
    EXPECT_EQ(device.Played(), (std::deque<std::string>{"engine", "engine", "engine"}));
}

// Works on the device directly, without GameAudio, so no per-wave limit is involved.
TEST_F(SoundTest, FullDeviceTakesOverTheEarliestVoiceAndSparesLoopingOnes) {
    WaveFile w = WaveFile::Pcm(1000, 8, 1, std::vector<uint8_t>(1000, 128));
    auto riff = w.Write();
    auto sound = device.CreateSound("s", riff, nullptr);
    ASSERT_TRUE(sound);
    auto looping = device.Play(*sound, true);
    std::vector<SoundDevice::VoiceId> voices;
    for (int i = 0; i < 7; ++i) {
        // A one-tick step gives each one-shot voice a distinct start time, so "earliest" picks
        // voices[0] unambiguously.
        clock.Advance(1);
        voices.push_back(*device.Play(*sound, false));
    }
    auto extra = device.Play(*sound, false);
    ASSERT_TRUE(extra);
    EXPECT_TRUE(device.Playing(*looping));
    EXPECT_FALSE(device.Playing(voices[0]));  // the earliest one-shot voice gave way
    EXPECT_TRUE(device.Playing(voices[1]));
    EXPECT_TRUE(device.Playing(*extra));
    EXPECT_EQ(device.Sounding(), 8);
}

TEST_F(SoundTest, NamesAreMatchedWithoutCaseAndRecordedAsTheListHasThem) {
    AddWave("Jump", 100);
    AddWave("coin from brick", 100);
    audio.PlaySound("JUMP");
    audio.PlaySound("coin from brick");
    audio.PlaySound("jump");
    EXPECT_EQ(device.Played(), (std::deque<std::string>{"Jump", "coin from brick", "Jump"}));
    EXPECT_TRUE(NewLog().empty());
}

TEST_F(SoundTest, BadRequestsAreLoggedAndPlayNothing) {
    AddWave("Jump", 100);
    // Inserted directly under the lower-case key. The twelve bytes start like a RIFF file but do
    // not form a valid wave.
    items["broken"] = {"broken", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'J', 'U', 'N', 'K'}, false, 0};
    audio.PlaySound("");
    audio.PlaySound("nosuchwave");
    for (int i = 0; i < 3; ++i) audio.PlaySound("broken");  // logged once, not on every play
    EXPECT_EQ(NewLog(), (std::vector<std::string>{
                            "the wave is nil when call PlaySound",
                            "the wave not found when call PlaySound",
                            "the wave cannot be played when call PlaySound: broken: Wave is invalid",
                        }));
    EXPECT_TRUE(device.Played().empty());
}

TEST_F(SoundTest, SoundSwitchOffSilencesWavesWithoutMessages) {
    AddWave("Jump", 100);
    // With the switch off, PlaySound returns before any lookup, so even bad names log nothing.
    menu.SetChecked("OptionSound", false);
    audio.PlaySound("Jump");
    audio.PlaySound("");
    audio.PlaySound("nosuchwave");
    EXPECT_TRUE(device.Played().empty());
    EXPECT_TRUE(NewLog().empty());
    menu.SetChecked("OptionSound", true);
    audio.PlaySound("Jump");
    EXPECT_EQ(device.Played().size(), 1u);
}

TEST_F(SoundTest, NewListBytesUnderTheSameNameAreDecodedAfresh) {
    AddWave("Jump", 100);
    audio.PlaySound("Jump");
    clock.Advance(150);
    AddWave("Jump", 1000);  // the list now holds a longer wave under the name
    // The first 100 ms wave ended at 100. If the old decoded sound were reused, this voice would
    // end at 250; with the new 1000 ms bytes it still sounds at 650.
    audio.PlaySound("Jump");
    clock.Advance(500);
    EXPECT_EQ(device.Sounding(), 1);
}

}  // namespace
