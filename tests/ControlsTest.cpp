// The player's controls: the binding table feeding the input states from keys, gamepad
// buttons, d-pad and sticks; the [controls] section of "zog.ini", damaged or missing; the
// controls screen driven by a script, read back through the settings file it saves.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "app/controls/ControlsText.h"
#include "companion/Companion.h"
#include "data/Bindings.h"
#include "data/ProfileFile.h"
#include "data/Settings.h"
#include "media/platform/CollectingDialogs.h"
#include "media/platform/InputBindings.h"
#include "support/FileText.h"
#include "support/GameDir.h"
#include "support/RunGame.h"
#include "support/BuildPaths.h"

namespace {

// The messages logged since a point, newest last.
std::vector<std::string> LoggedSince(std::size_t total) {
    const auto& log = companion::LoggedMessages();
    std::size_t fresh = std::min(companion::LoggedTotal() - total, log.size());
    return {log.end() - static_cast<std::ptrdiff_t>(fresh), log.end()};
}

bool AnyHas(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

TEST(Controls, KeysPadsAndSticksFeedTheirStates) {
    struct Case {
        const char* what;
        std::vector<Key> keys;
        PadReading pad;
        InputSet expected;
    };
    auto buttons = [](std::initializer_list<PadInput> list) {
        PadReading r;
        for (PadInput p : list) r.buttons |= PadBit(p);
        return r;
    };
    auto stick = [](int x, int y) {
        PadReading r;
        r.leftX = x;
        r.leftY = y;
        return r;
    };
    const Case cases[] = {
        {"arrow", {Key::Up}, {}, Bit(isUp)},
        {"letter", {Key::A}, {}, Bit(isLeft)},
        {"shift", {Key::RightShift}, {}, Bit(Button(5))},
        {"unbound key", {Key::Q}, {}, 0},
        {"south jumps", {}, buttons({PadInput::South}), Bit(isUp)},
        {"west fires", {}, buttons({PadInput::West}), Bit(Button(1))},
        {"right shoulder", {}, buttons({PadInput::RightShoulder}), Bit(Button(5))},
        {"d-pad", {}, buttons({PadInput::DPadLeft, PadInput::DPadDown}), Bit(isLeft) | Bit(isDown)},
        {"unbound button", {}, buttons({PadInput::North}), 0},
        {"start in a level", {}, buttons({PadInput::Start}), 0},
        {"stick beyond the dead zone", {}, stick(kJoyThreshold + 1, 0), Bit(isRight)},
        {"stick on the dead zone's edge", {}, stick(-kJoyThreshold, 0), 0},
        {"stick within the dead zone", {}, stick(300, 400), 0},
        {"stick down-left", {}, stick(-kJoyRange, kJoyRange), Bit(isLeft) | Bit(isDown)},
        {"stick up is no jump", {}, stick(0, -kJoyRange), 0},
        {"key and pad at once", {Key::Right}, buttons({PadInput::West}), Bit(isRight) | Bit(Button(1))},
        {"both feed one state", {Key::W}, buttons({PadInput::South}), Bit(isUp)},
    };
    const InputBindings b = InputBindings::Classic();
    JoystickReading none;
    for (const Case& c : cases) EXPECT_EQ(b.StatesFrom(c.keys, PadHeld(c.pad), none), c.expected) << c.what;

    // Outside a level Start confirms (the first two buttons); a plain joystick still reads.
    InputBindings outside = b;
    outside.startConfirms = true;
    EXPECT_EQ(outside.StatesFrom({}, PadBit(PadInput::Start), none), Bit(Button(1)) | Bit(Button(2)));
    JoystickReading joy;
    joy.present = true;
    joy.x = -kJoyRange;
    joy.buttons = 1u << 2;
    EXPECT_EQ(b.StatesFrom({}, 0, joy), Bit(isLeft) | Bit(Button(3)));
    // The triggers count once past the dead zone too.
    PadReading t;
    t.rightTrigger = kJoyThreshold + 1;
    t.leftTrigger = kJoyThreshold;
    EXPECT_EQ(PadHeld(t), PadBit(PadInput::RightTrigger));
}

TEST(Controls, ABindingMovesAKeyAndKeepsAtMostThree) {
    InputBindings b = InputBindings::Classic();
    // Space fires by default: bound to jump, it leaves fire.
    EXPECT_EQ(b.BindKey(isUp, Key::Space), std::optional<InputState>(Button(1)));
    EXPECT_EQ(b.StatesFrom(std::vector<Key>{Key::Space}, 0, {}), Bit(isUp));
    EXPECT_EQ(b.KeysText(isUp), "Space / Up / W");
    EXPECT_EQ(b.KeysText(Button(1)), "Keypad 0");
    // A fourth key pushes out the oldest; a key bound again comes first without a copy.
    EXPECT_EQ(b.BindKey(isUp, Key::Z), std::nullopt);
    EXPECT_EQ(b.KeysText(isUp), "Z / Space / Up");
    EXPECT_EQ(b.StatesFrom(std::vector<Key>{Key::W}, 0, {}), 0u);
    b.BindKey(isUp, Key::Up);
    EXPECT_EQ(b.KeysText(isUp), "Up / Z / Space");
    // Pads alike, two at most.
    EXPECT_EQ(b.BindPad(Button(1), PadInput::South), std::optional<InputState>(isUp));
    EXPECT_EQ(b.PadsText(isUp), "DPadUp");
    EXPECT_EQ(b.PadsText(Button(1)), "South / West");
    b.ClearPads(Button(1));
    EXPECT_EQ(b.PadsText(Button(1)), "-");
    for (int i = 1; i < static_cast<int>(PadInput::Count); ++i)
        EXPECT_EQ(PadInputFromName(PadInputName(static_cast<PadInput>(i))), static_cast<PadInput>(i));
    EXPECT_EQ(PadInputFromName("dpadup"), PadInput::DPadUp);
    EXPECT_EQ(PadInputFromName("Trigger"), std::nullopt);
}

TEST(Controls, TheSectionReadsBackAsWritten) {
    InputBindings b = InputBindings::Arcade();
    b.ClearKeys(isDown);
    b.BindPad(Button(3), PadInput::North);
    ProfileFile ini("x.ini", "[ini]\nenable=1\n");
    WriteBindings(ini, b);
    EXPECT_EQ(ReadBindings(ini, false), b);
    const std::string text = ini.Text();
    EXPECT_NE(text.find("[controls]\r\nUp.keys=Z, Space, Up\r\nUp.pad=DPadUp, South\r\nDown.keys=\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Button3.keys=\r\nButton3.pad=North\r\n"), std::string::npos) << text;
    // A state cleared later is written cleared, not left as the file had it.
    b.ClearPads(Button(3));
    WriteBindings(ini, b);
    EXPECT_EQ(ReadBindings(ini, false), b);
}

TEST(Controls, ADamagedOrMissingSectionGivesTheDefaultsForWhatItLacks) {
    const InputBindings classic = InputBindings::Classic();
    std::size_t before = companion::LoggedTotal();
    ProfileFile old("old.ini", "[ini]\nenable=1\n[hero0]\nname=A\nscore=5\n");
    EXPECT_EQ(ReadBindings(old, true), classic);
    EXPECT_TRUE(LoggedSince(before).empty()) << "an older file reads as before";

    before = companion::LoggedTotal();
    ProfileFile damaged("bad.ini",
                        "[ini]\nenable=1\n[controls]\n"
                        "Up.keys=Up, Nonsense\n"           // unknown key: Up keeps its defaults
                        "Up.pad=South\n"                   // fine
                        "Left.keys=\n"                     // nothing bound: fine
                        "Right.keys=Q, E, R, T\n"          // four keys: defaults
                        "Button1.pad=West, Elbow\n"        // unknown input: defaults
                        "Button5.keys=  left shift ,X\n"   // case and blanks do not matter
                        "Down.keys=Down\n");               // others missing: defaults, logged
    InputBindings b = ReadBindings(damaged, true);
    std::vector<std::string> log = LoggedSince(before);
    EXPECT_EQ(b.Of(isUp).keys, classic.Of(isUp).keys);
    EXPECT_EQ(b.PadsText(isUp), "South");
    EXPECT_EQ(b.KeysText(isLeft), "-");
    EXPECT_EQ(b.Of(isRight).keys, classic.Of(isRight).keys);
    EXPECT_EQ(b.Of(Button(1)).pads, classic.Of(Button(1)).pads);
    EXPECT_EQ(b.KeysText(Button(5)), "Left Shift / X");
    EXPECT_EQ(b.Of(Button(2)), classic.Of(Button(2)));
    EXPECT_TRUE(AnyHas(log, "Up.keys: no key is called \"Nonsense\""));
    EXPECT_TRUE(AnyHas(log, "Right.keys: more than 3 keys"));
    EXPECT_TRUE(AnyHas(log, "Button1.pad: no gamepad input is called \"Elbow\""));
    EXPECT_TRUE(AnyHas(log, "lacks")) << "the missing lines are named";
    EXPECT_FALSE(AnyHas(log, "Button5.keys")) << "a good line is not logged";

    // Through the settings load: the whole file still reads (the scores), the controls too.
    TSettings settings;
    CollectingDialogs boxes;
    ASSERT_TRUE(LoadSettings(settings, damaged, boxes));
    EXPECT_EQ(settings.Bindings, b);
    EXPECT_EQ(settings.KnownBindings, b);
}

// The screen played by a script in the real game: bind, conflict, cancel, preset, reset,
// and the file it saved read back.
TEST(Controls, TheScreenDrivenByAScriptSavesWhatItShows) {
    GameDir dir("controls-screen");
    // Row 0 is the jump: Enter, then Z. Down to fire (row 4), Enter, then the Up arrow: it
    // moves from the jump to fire. Up twice to walk left (row 2): the pad's South starts a
    // capture, F5 is the menu's and refused, Back cancels; Enter and Esc cancel too. Delete
    // clears its keys, the pad's North its pad inputs. Walk right gets the left shoulder.
    // Esc closes, and the file is saved then.
    std::ofstream(dir / "s.txt") << "5 menu:OptionControls\n"
                                    "6 key:Return\n"
                                    "7 key:Z\n"
                                    "8 key:Down\n8 key:Down\n8 key:Down\n8 key:Down\n"
                                    "9 key:Return\n"
                                    "10 key:Up\n"
                                    "11 key:Up\n11 key:Up\n"
                                    "12 pad:South\n"
                                    "13 key:F5\n"
                                    "14 pad:Back\n"
                                    "15 key:Return\n"
                                    "16 key:Escape\n"
                                    "17 key:Delete\n17 pad:North\n"
                                    "18 pad:DPadDown\n"
                                    "19 pad:South\n"
                                    "20 pad:LeftShoulder\n"
                                    "21 key:Escape\n";
    ASSERT_EQ(RunGame("'" + std::string(ZOG_EXE) + "' --headless --frames 30 --input s.txt --state st.json"), 0)
        << FileText(dir / "Log.txt");
    ProfileFile ini(dir / "zog.ini");
    InputBindings saved = ReadBindings(ini, false);
    EXPECT_EQ(saved.KeysText(isUp), "Z / W");  // Up moved away, Z first
    EXPECT_EQ(saved.KeysText(Button(1)), "Up / Space / Keypad 0");
    EXPECT_EQ(saved.KeysText(isLeft), "-");
    EXPECT_EQ(saved.PadsText(isLeft), "-");
    EXPECT_EQ(saved.PadsText(isRight), "LeftShoulder / DPadRight");
    EXPECT_EQ(saved.KeysText(isRight), "Right / D") << "cancelled and refused captures change nothing";
    // The scores and the rest of the file are still there.
    EXPECT_TRUE(ini.ReadBool("ini", "enable", false));
    EXPECT_TRUE(ini.Read("hero0", "score").has_value());

    // A second run: the Arcade preset, then Reset to defaults. The rows after the nine
    // states: Classic, Arcade, Reset to defaults, Done.
    std::ofstream(dir / "p.txt") << "2 menu:OptionControls\n"
                                    "3 key:Up\n3 key:Up\n3 key:Up\n"  // wraps to Arcade
                                    "4 key:Return\n"
                                    "5 key:Escape\n";
    ASSERT_EQ(RunGame("'" + std::string(ZOG_EXE) + "' --headless --frames 10 --input p.txt"), 0) << FileText(dir / "Log.txt");
    EXPECT_EQ(ReadBindings(ProfileFile(dir / "zog.ini"), false), InputBindings::Arcade());
    std::ofstream(dir / "r.txt") << "2 menu:OptionControls\n"
                                    "3 key:Up\n3 key:Up\n"  // Reset to defaults
                                    "4 key:Return\n"
                                    "5 key:Down\n"  // Done
                                    "6 key:Return\n";
    ASSERT_EQ(RunGame("'" + std::string(ZOG_EXE) + "' --headless --frames 10 --input r.txt"), 0) << FileText(dir / "Log.txt");
    EXPECT_EQ(ReadBindings(ProfileFile(dir / "zog.ini"), false), InputBindings::Classic());
}

TEST(Controls, HintsAndHelpSayTheKeysInForce) {
    const InputBindings classic = InputBindings::Classic();
    THelpLines lines;
    lines.Update(classic);
    for (size_t i = 0; i < lines.Lines().size(); ++i)
        EXPECT_STREQ(lines.Lines()[i].text, HelpText()[i].text) << "the fixed texts stand for the defaults";
    EXPECT_EQ(KeyHintLines(classic)[2], "Space: fire    Esc: pause");

    InputBindings arcade = InputBindings::Arcade();
    lines.Update(arcade);
    EXPECT_STREQ(lines.Lines()[3].text, "Z / Space / Up");
    EXPECT_STREQ(lines.Lines()[4].text, "X / Left Ctrl / Keypad 0");
    EXPECT_STREQ(lines.Lines()[6].text, "Left Shift + Z");
    EXPECT_EQ(KeyHintLines(arcade)[1], "Z: jump    Left Shift + Z: high jump");
    EXPECT_EQ(KeyHelpRows(arcade)[3].first, "X / Left Ctrl / Keypad 0");
}

TEST(Controls, HelpOnTheCommandLineNamesTheSavedControls) {
    GameDir dir("controls-help");
    {
        ProfileFile ini(dir / "zog.ini");
        InputBindings b = InputBindings::Classic();
        b.BindKey(Button(1), Key::J);
        WriteBindings(ini, b);
        ASSERT_TRUE(ini.Flush());
    }
    FILE* p = popen(("'" + std::string(ZOG_EXE) + "' --help").c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ASSERT_EQ(pclose(p), 0);
    EXPECT_NE(out.find("Fire, start"), std::string::npos) << out;
    EXPECT_NE(out.find("J, Space, Keypad 0"), std::string::npos) << out;
    EXPECT_NE(out.find("Options > Controls..."), std::string::npos) << out;
}

}  // namespace
