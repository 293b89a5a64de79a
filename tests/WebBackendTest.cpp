// The browser backend's own logic, built natively against a stand-in page: which page
// channel sounds what as voices start, end and are taken over; the menu tree the page
// draws; the input states from keys, pad and a page in the background; boxes.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>

#include <nlohmann/json.hpp>

#include "media/formats/WaveFile.h"
#include "media/platform/MenuModel.h"
#include "media/scripted/VirtualClock.h"
#include "media/web/WebBridge.h"
#include "media/web/WebDialogs.h"
#include "media/web/WebInput.h"
#include "media/web/WebSoundDevice.h"
#include "media/web/WebWindow.h"

namespace {

// What the stand-in page was told.
struct FakePage {
    // The last command one page channel received: which sound, whether it loops, and the
    // virtual-clock time of the play. A stop resets it to these defaults, so sound 0 means silent.
    struct Channel {
        int sound = 0;  // 0 = silent
        bool looped = false;
        uint32_t startMs = 0;
    };
    // Keyed by channel number. An entry appears on the first play or stop and is never erased, so
    // a silent channel shows as sound 0, not as a missing key.
    std::map<int, Channel> channels;
    // Filled by zogjs_sound_create and erased by zogjs_sound_free. Audible reads it with
    // operator[], so an unknown or freed id counts as 0 ms long and is heard only if looped.
    std::map<int, uint32_t> soundMs;  // sound id -> length
    // While null, every play is stamped at time 0.
    VirtualClock* clock = nullptr;
    // Answered by zogjs_page_active. The "page in the background" input case sets it false and
    // expects no input at all, even with keys, touch and pad all set.
    bool active = true;
    // Copied whole by zogjs_gamepad. As the input cases use it: [0] touch present, [1] and [2]
    // touch x and y, [3] touch buttons, [4] pad connected, [5] pad button bits, [6] and [7] the
    // left stick's x and y.
    int pad[kGamepadInts] = {};  // touch as a joystick, then the gamepad
    const char* inputAnswer = nullptr;  // null = cancelled
    std::string lastPrompt;
    int menuChanges = 0;
};
// One global, because the extern "C" functions below have no other state to reach. Each test
// assigns FakePage{} first, so channels, sounds and pad values left by an earlier test cannot leak
// in.
FakePage page;

}  // namespace

extern "C" {
void zogjs_present(const uint8_t*, int, int) {}
void zogjs_set_caption(const char*) {}
void zogjs_set_cursor(int) {}
void zogjs_set_full_screen(int) {}
void zogjs_set_menu_visible(int) {}
// SetMenu is expected to raise this exactly once.
void zogjs_menu_changed() { ++page.menuChanges; }
int zogjs_menu_open() { return 0; }
// Copies all kGamepadInts ints, so the caller's buffer must hold that many.
void zogjs_gamepad(int* out) { std::memcpy(out, page.pad, sizeof page.pad); }
int zogjs_page_active() { return page.active ? 1 : 0; }
void zogjs_message_box(const char*, const char*) {}
// Every confirmation is answered yes.
int zogjs_confirm(const char*, const char*) { return 1; }
// Records the prompt, then returns a malloc'd copy of the answer, or null for a cancelled box,
// which WebDialogs::InputBox must turn into nullopt.
char* zogjs_input_box(const char*, const char* prompt, const char*) {
    page.lastPrompt = prompt;
    if (!page.inputAnswer) return nullptr;
    char* out = static_cast<char*>(std::malloc(std::strlen(page.inputAnswer) + 1));
    std::strcpy(out, page.inputAnswer);
    return out;
}
void zogjs_sleep(int) {}
uint8_t* zogjs_text(const char*, int, int, int*) { return nullptr; }
void zogjs_sound_create(int id, const uint8_t*, int bytes, int bits, int channels, int rate) {
    // Rounds the length up to whole milliseconds: frames = bytes / (bits/8) / channels, then ms =
    // ceil(frames·1000 / rate), computed in 64 bits so bytes·1000 cannot overflow. For WaveOf(30):
    // 30 / 1 / 1 · 1000 = 30000, plus 999, divided by 1000, gives 30 ms.
    page.soundMs[id] = static_cast<uint32_t>((static_cast<uint64_t>(bytes) / (bits / 8) / channels * 1000 + rate - 1) / rate);
}
void zogjs_sound_free(int id) { page.soundMs.erase(id); }
void zogjs_sound_play(int channel, int id, int looped) {
    // Overwrites whatever the channel held, so a new play on a busy channel replaces the old
    // sound.
    page.channels[channel] = {id, looped != 0, page.clock ? page.clock->Ticks() : 0};
}
void zogjs_sound_stop(int channel) { page.channels[channel] = {}; }
void zogjs_music_open(const uint8_t*, int) {}
void zogjs_music_play(int, int) {}
void zogjs_music_pause() {}
void zogjs_splash_show(int, int) {}
void zogjs_splash_paint(int, int, const char*, uint32_t, uint32_t) {}
void zogjs_splash_close() {}
void zogjs_open_url(const char*) {}
}

namespace {

// One byte per millisecond: 8-bit mono at 1000 Hz, filled with the unsigned 8-bit midpoint. So a
// wave of ms bytes comes back from zogjs_sound_create as exactly ms long.
std::vector<uint8_t> WaveOf(int ms) { return WaveFile::Pcm(1000, 8, 1, std::vector<uint8_t>(ms, 128)).Write(); }

// The sounds the page can be heard playing now, sorted.
std::vector<int> Audible() {
    std::vector<int> out;
    for (const auto& [channel, c] : page.channels)
        if (c.sound != 0 && (c.looped || page.clock->Ticks() - c.startMs < page.soundMs[c.sound])) out.push_back(c.sound);
    // Sorting lets the result be compared with the device's list regardless of channel order.
    // Duplicates stay, so two channels on one sound count twice.
    std::sort(out.begin(), out.end());
    return out;
}

// Random starts, restarts, stops and waits on a small device: after every step, what the
// page sounds is exactly what the device says is playing, voice for voice.
TEST(WebSoundDevice, PageSoundsExactlyTheVoicesThatPlay) {
    // Each seed gives a fixed mt19937 sequence, and the failure message names seed and step, so
    // any mismatch can be replayed.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        page = FakePage{};
        VirtualClock clock(1000);
        page.clock = &clock;
        WebSoundDevice device(clock, 4);
        std::vector<SoundDevice::SoundId> sounds;
        // Lengths from 30 to 500 ms against waits of 0–119 ms. Short sounds end on their own
        // between steps, while long ones stay busy and force take-overs.
        for (int ms : {30, 80, 200, 500}) sounds.push_back(*device.CreateSound("s", WaveOf(ms), nullptr));
        // Never pruned, so stopped, ended and taken-over voice ids stay listed and must report not
        // playing.
        std::map<SoundDevice::VoiceId, SoundDevice::SoundId> started;
        std::vector<SoundDevice::VoiceId> voices;
        std::mt19937 rng(seed);
        for (int step = 0; step < 300; ++step) {
            SoundDevice::SoundId sound = sounds[rng() % sounds.size()];
            // About one play in five loops; a looped voice never ends by time.
            bool looped = rng() % 5 == 0;
            // Cases 0 and 1 play (two chances in five), 2 restarts a random old voice, 3 stops
            // one, and 4 waits.
            switch (rng() % 5) {
                case 0:
                case 1:
                    // Play may return no voice; nothing is recorded then.
                    if (auto v = device.Play(sound, looped)) {
                        voices.push_back(*v);
                        started[*v] = sound;
                    }
                    break;
                case 2:
                    if (!voices.empty()) {
                        // Restart hands back a new voice id, tracked as a voice of its own; the
                        // old id stays in voices.
                        SoundDevice::VoiceId v = device.Restart(voices[rng() % voices.size()], sound, looped);
                        voices.push_back(v);
                        started[v] = sound;
                    }
                    break;
                case 3:
                    if (!voices.empty()) device.Stop(voices[rng() % voices.size()]);
                    break;
                default: clock.Advance(rng() % 120); break;
            }
            std::vector<int> playing;
            for (SoundDevice::VoiceId v : voices)
                if (device.Playing(v)) playing.push_back(started[v]);
            std::sort(playing.begin(), playing.end());
            // ASSERT ends the test at the first mismatch, so the message points at the first
            // divergent step.
            ASSERT_EQ(Audible(), playing) << "seed " << seed << ", step " << step;
        }
        device.StopAll();
        // Looped voices must fall silent too.
        EXPECT_TRUE(Audible().empty());
    }
}

TEST(WebSoundDevice, TakingOverAVoiceSilencesItsChannel) {
    page = FakePage{};
    VirtualClock clock(0);
    page.clock = &clock;
    WebSoundDevice device(clock, 2);
    auto longSound = *device.CreateSound("long", WaveOf(1000), nullptr);
    auto blip = *device.CreateSound("blip", WaveOf(10), nullptr);
    auto first = *device.Play(longSound, false);
    // Both channels are now busy with the long sound.
    device.Play(longSound, false);
    auto third = *device.Play(blip, false);  // both busy: the earliest is taken over
    EXPECT_FALSE(device.Playing(first));
    EXPECT_TRUE(device.Playing(third));
    // The first channel now plays the blip and the second still plays the long sound. Had the
    // first voice's channel kept sounding, the long sound would be heard twice.
    EXPECT_EQ(Audible(), (std::vector<int>{longSound, blip}));
}

TEST(WebWindow, MenuJsonCarriesMarksStatesAndShortcuts) {
    page = FakePage{};
    MenuModel menu;
    MenuItem& options = menu.Add(menu.Root(), "MenuOptions", "Options");
    MenuItem& sound = menu.Add(options, "OptionSound", "Sound");
    sound.shortcut = Key::F5;
    sound.checked = true;
    menu.Separator(options);
    MenuItem& speed = menu.Add(options, "MenuSpeed", "Speed");
    MenuItem& slow = menu.Add(speed, "Slow", "30 FPS");
    slow.radioGroup = 1;
    MenuItem& fast = menu.Add(speed, "Fast", "40 FPS");
    fast.radioGroup = 1;
    // Fast and Slow share radio group 1: Fast is expected checked and Slow unchecked.
    menu.SetChecked("Fast", true);
    // Invisible, so left out of the JSON: Options shows Sound, the separator and Speed, three
    // items.
    menu.Add(options, "Hidden", "Hidden").visible = false;
    MenuItem& debug = menu.Add(menu.Root(), "MenuDebug", "Debug");
    debug.enabled = false;
    // Left enabled itself, yet expected disabled in the JSON because its parent is.
    menu.Add(debug, "DebugInfo", "Info");

    WebWindow window;
    window.SetMenu(&menu);
    EXPECT_EQ(page.menuChanges, 1);
    // The top level of the JSON is an array of the root's menus, in the order added.
    nlohmann::json tree = nlohmann::json::parse(window.MenuJson());
    ASSERT_EQ(tree.size(), 2u);
    const nlohmann::json& o = tree[0];
    EXPECT_EQ(o["name"], "MenuOptions");
    ASSERT_EQ(o["items"].size(), 3u) << "the hidden item is left out";
    EXPECT_EQ(o["items"][0]["checked"], true);
    EXPECT_EQ(o["items"][0]["shortcut"], "F5");
    EXPECT_EQ(o["items"][1]["separator"], true);
    const nlohmann::json& radios = o["items"][2]["items"];
    EXPECT_EQ(radios[0]["checked"], false);
    EXPECT_EQ(radios[1]["checked"], true);
    EXPECT_EQ(radios[1]["radio"], 1);
    // Under a disabled menu every item is disabled too.
    EXPECT_EQ(tree[1]["enabled"], false);
    EXPECT_EQ(tree[1]["items"][0]["enabled"], false);
    // The marks are read when asked: a change shows at once.
    menu.SetChecked("OptionSound", false);
    EXPECT_EQ(nlohmann::json::parse(window.MenuJson())[0]["items"][0]["checked"], false);
}

TEST(WebInput, KeysPadAndTouchGoThroughTheBindings) {
    // Each pad button is the bit whose index is its PadInput value, as the page reports them in
    // pad[5].
    constexpr int kSouth = 1 << static_cast<int>(PadInput::South), kWest = 1 << static_cast<int>(PadInput::West),
                  kNorth = 1 << static_cast<int>(PadInput::North),
                  kDPadLeft = 1 << static_cast<int>(PadInput::DPadLeft),
                  kRightShoulder = 1 << static_cast<int>(PadInput::RightShoulder);
    // Classic bindings with button 1 moved off its pad buttons onto North, plus key J. West no
    // longer fires under them.
    InputBindings moved = InputBindings::Classic();
    moved.ClearPads(Button(1));
    moved.BindPad(Button(1), PadInput::North);
    moved.BindKey(Button(1), Key::J);
    struct Case {
        const char* what;
        std::vector<Key> keys;
        std::array<int, kGamepadInts> page;  // touch (present, x, y, buttons), then the gamepad
        const InputBindings* bindings;
        bool active;
        InputSet expect;
    };
    const Case cases[] = {
        {"arrow and fire", {Key::Left, Key::Space}, {}, nullptr, true, Bit(isLeft) | Bit(isButton1)},
        {"W A S D", {Key::W, Key::D}, {}, nullptr, true, Bit(isUp) | Bit(isRight)},
        {"touch right and fire", {}, {1, 1000, 0, 1}, nullptr, true, Bit(isRight) | Bit(isButton1)},
        {"touch inside the dead zone", {}, {1, 400, -400, 0}, nullptr, true, 0},
        {"touch up (jump)", {}, {1, 0, -1000, 0}, nullptr, true, Bit(isUp)},
        {"pad: south jumps, west fires", {}, {0, 0, 0, 0, 1, kSouth | kWest}, nullptr, true, Bit(isUp) | Bit(isButton1)},
        {"pad: d-pad left, right shoulder", {}, {0, 0, 0, 0, 1, kDPadLeft | kRightShoulder}, nullptr, true,
         Bit(isLeft) | Bit(Button(5))},
        {"pad: left stick beyond the dead zone", {}, {0, 0, 0, 0, 1, 0, 900, 0}, nullptr, true, Bit(isRight)},
        {"pad: left stick within the dead zone", {}, {0, 0, 0, 0, 1, 0, 30, -30}, nullptr, true, 0},
        {"pad unplugged: its last bits are not read", {}, {0, 0, 0, 0, 0, kSouth}, nullptr, true, 0},
        {"chosen bindings: north fires, west no more", {}, {0, 0, 0, 0, 1, kNorth}, &moved, true, Bit(isButton1)},
        {"chosen bindings: west", {}, {0, 0, 0, 0, 1, kWest}, &moved, true, 0},
        {"chosen bindings: J fires", {Key::J}, {}, &moved, true, Bit(isButton1)},
        {"page in the background", {Key::Left}, {1, 1000, 0, 1, 1, kSouth}, nullptr, false, 0},
    };
    for (const Case& c : cases) {
        page = FakePage{};
        // Must be set before Poll, which reads the page through zogjs_gamepad and
        // zogjs_page_active.
        std::memcpy(page.pad, c.page.data(), sizeof page.pad);
        page.active = c.active;
        WebInput input;
        // Null for most cases. Those expect West to fire and South to jump, while the &moved cases
        // expect the changed bindings.
        input.UseBindings(c.bindings);
        for (Key k : c.keys) input.SetHeld(k, true);
        EXPECT_EQ(input.Poll(), c.expect) << c.what;
        input.ReleaseAll();
        // Only cases without touch or pad are checked after ReleaseAll: for the others page.pad
        // still holds their values, so input would still come in.
        if (c.page[0] == 0 && c.page[4] == 0) {
            EXPECT_EQ(input.Poll(), 0u) << c.what << ": released";
        }
    }
}

TEST(WebDialogs, InputBoxGivesTheTypedTextOrNothing) {
    page = FakePage{};
    WebDialogs dialogs;
    // Non-ASCII text must come back byte for byte through the malloc'd copy.
    page.inputAnswer = "关卡 12";
    EXPECT_EQ(dialogs.InputBox("t", "number", "0"), std::optional<std::string>("关卡 12"));
    EXPECT_EQ(page.lastPrompt, "number");
    page.inputAnswer = nullptr;
    // A null answer from the page means the box was cancelled.
    EXPECT_EQ(dialogs.InputBox("t", "number", "0"), std::nullopt);
}

}  // namespace
