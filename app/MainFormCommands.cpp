// The main form's menu commands, keys and typed commands.
#include <filesystem>
#include <string>

#include "app/GradientFill.h"
#include "app/MainForm.h"
#include "app/MainMenu.h"
#include "app/scenes/Scene.h"
#include "companion/Companion.h"
#include "media/formats/BmpWriter.h"
#include "media/platform/Dialogs.h"
#include "media/platform/Platform.h"
#include "media/platform/SaveFileDialog.h"
#include "media/platform/Window.h"

namespace {

// The fixed table the four-letter debug code is found in: the code is the four
// characters whose first occurrence starts at index 6.
constexpr std::string_view kDebugCodeTable = "qwXz7-dbug4zog!m8Tk2Lr5Pv9Yc3N";
// Any edit that changes the table's length stops the build, so the index 6 that FormKeyPress
// matches against is checked again along with it.
static_assert(kDebugCodeTable.size() == 30);

}  // namespace

bool TMainForm::MenuClick(const std::string& name) {
    // The window's popup item is not looked up in the menu model: it always runs the about command
    // and counts as clicked.
    if (name == kSystemMenuItem) {
        SystemMenuClick();
        return true;
    }
    MenuItem* item = Menu.Find(name);
    const TMenuRow* row = FindMenuRow(name);
    // Names missing from the model or the row table, items with sub-items, and items the model
    // says cannot be clicked now are all refused before anything changes.
    if (!item || !row || !item->items.empty() || !Menu.Clickable(*item)) return false;
    // Another command leaves the controls screen first.
    if (Controls->IsOpen()) {
        Controls->Close();
        ControlsEvent();
    }

    // An auto-check item in a radio group is always set checked, so clicking the marked one keeps
    // it marked; other auto-check and toggle items flip, and a row with neither flag keeps its
    // mark.
    if (row->flags & kMenuAutoCheck)
        MenuModel::SetChecked(*item, item->radioGroup != 0 ? true : !item->checked);
    else if (row->flags & kMenuToggle)
        MenuModel::SetChecked(*item, !item->checked);
    // The saved option and the handler both see the mark after the change above.
    if (row->savedKey) Settings.SetOption(row->savedKey, item->checked);
    if (row->handler) row->handler(*this, *row, *item);
    return true;
}

bool TMainForm::ShortcutKey(const KeyEvent& key) {
    // Alt or Ctrl combinations are never shortcuts, and while the controls screen is open every
    // key belongs to it.
    if (key.alt || key.ctrl || Controls->IsOpen()) return false;
    MenuItem* item = Menu.FindShortcut(key.key);
    if (!item || !Menu.Clickable(*item)) return false;
    return MenuClick(item->name);
}

void TMainForm::SystemMenuClick() { AboutClick(); }

void TMainForm::PauseClick() {
    // Only the level scene pauses, so Esc, Pause and Start do nothing elsewhere; clearing
    // keyHelpShown_ makes the next pause show the pause sign.
    if (scenes_.Scene != SceneMain) return;
    Options.Pause.SetChecked(!Options.Pause.Checked());
    keyHelpShown_ = false;
    platform.GetWindow().SetCaption(Options.Pause ? std::string(kApplicationTitle) + "   Pause"
                                                  : std::string(kApplicationTitle));
}

void TMainForm::LevelJumpByNumber() {
    std::optional<std::string> text = platform.GetDialogs().InputBox("切换到指定关卡", "关卡编号", "0");
    // A cancelled box returns no text and nothing changes.
    if (!text) return;
    // A text that is not a whole number gets the platform's standard conversion error.
    if (!companion::IsInteger(*text)) {
        platform.GetDialogs().MessageBox("'" + *text + "' is not a valid integer value", kApplicationTitle);
        return;
    }
    long long value = 0;
    // std::stoll throws on a value beyond the range of long long, which gets the same message as a
    // non-number.
    try {
        value = std::stoll(*text);
    } catch (...) {
        platform.GetDialogs().MessageBox("'" + *text + "' is not a valid integer value", kApplicationTitle);
        return;
    }
    // The valid range is 0 to LevelCount()-1: with 12 levels, "11" is accepted and "12" is
    // refused, and with no levels every value is refused. Only the player's level is set; no scene
    // changes here.
    if (value < 0 || value > LevelCount() - 1) {
        platform.GetDialogs().MessageBox("关卡编号超出范围", kApplicationTitle);
        return;
    }
    Game.player.level = static_cast<int32_t>(value);
}

void TMainForm::SavePreRenderedBitmaps() {
    const Surface* bitmaps[] = {draw_.PreGradFill0.get(), draw_.PreGradFill1.get(), draw_.PreGradFill2.get()};
    for (int i = 0; i < 3; ++i) {
        std::string file = "Bmp_PreGradFill" + std::to_string(i) + ".bmp";
        // A missing surface or a failed write is reported for that file alone, and the remaining
        // files are still tried.
        if (!bitmaps[i] || !WriteBmp24(file, *bitmaps[i])) Report("无法保存 " + file);
    }
}

void TMainForm::SavePack() {
    if (!Res) return;
    InputBoxSaveFileDialog dialog(platform.GetDialogs());
    // A failure while writing the pack is reported on the message line instead of leaving this
    // command.
    try {
        SaveResPack1Click(*Res, dialog);
    } catch (const std::exception& e) {
        Report(std::string("生成资源包失败: ") + e.what());
    }
}

void TMainForm::OnlineHelp() {
    companion::CopyrightInfo info = companion::GetCopyrightInfo();
    // The guide installed beside the game, opened with the desktop's handler.
    std::string guide = (std::filesystem::path(ProgramDirectory()) / info.webAddress).string();
    platform.GetDialogs().MessageBox("ZOG's guide:\n" + guide, kApplicationTitle);
    platform.OpenUrl("file://" + guide);
}

// The key help and the about screen are drawn once over a paused level.
void TMainForm::DrawPausedScreenBackground() {
    surface.Fill(0);
    if (Options.PreRender)
        draw_.CopySurface(*draw_.PreGradFill0);
    else
        GradientFill(surface, surface.ClipRect(), RGB(0, 0, 255), RGB(0, 0, 0), GradientDirection::TopToBottom);
}

void TMainForm::KeyboardHelpClick() {
    // When the game is not paused afterwards (another scene, or a paused level just resumed), the
    // help scene is requested instead of drawing.
    PauseClick();
    if (!Paused()) {
        scenes_.Request(SceneHelp);
        return;
    }
    // Set after PauseClick cleared it, so the paused level shows this key help rather than the
    // pause sign.
    keyHelpShown_ = true;
    DrawPausedScreenBackground();
    draw_.DrawText({4, 100, 30, "KeyBoard"}, {70, 30, "KeyBoard", clYellow, 8});
    // The keys in force, in words a newcomer reads at a glance.
    const auto rows = KeyHelpRows(Settings.Bindings);
    for (int i = 0; i < 7; ++i)
        for (int column = 0; column < 2; ++column) {
            const std::string& text = column == 0 ? rows[i].first : rows[i].second;
            // Seven rows 20 pixels apart from y 60 end at y 180, above the prompt at 200; the two
            // columns start at x 90 and 180.
            int x = column == 0 ? 90 : 180, y = 60 + 20 * i;
            draw_.DrawText({1, x, y, text}, {x, y, text, clWhite, 8});
        }
    draw_.DrawText({1, 100, 200, "Press ESC to continue..."}, {100, 200, "Press ESC to continue...", clRed, 8});
    // The page is drawn and presented once, not on every frame.
    platform.GetWindow().Present(surface);
}

void TMainForm::AboutClick() {
    PauseClick();
    if (!Paused()) {
        companion::ShowAboutBox();
        return;
    }
    DrawPausedScreenBackground();
    draw_.DrawText({1, 100, 180, "Press ESC to continue..."}, {100, 180, "Press ESC to continue...", clRed, 8});
    draw_.DrawPicture("Logo_about", 20, 30);
    platform.GetWindow().Present(surface);
}

void TMainForm::OpenControls() {
    Controls->Open(surface);
    // Clearing the input keeps keys held while opening from reaching the game.
    Input.Clear();
    ControlsEvent();
}

void TMainForm::ControlsEvent() {
    if (Controls->IsOpen()) {
        Controls->Draw(surface);
        platform.GetWindow().Present(surface);
        return;
    }
    // Once closed: the saved picture comes back, stale input is dropped, the help lines take the
    // new keys, and the settings file is written only when a binding changed.
    Controls->Restore(surface);
    platform.GetWindow().Present(surface);
    Input.Clear();
    helpLines_.Update(Settings.Bindings);
    if (Controls->Changed()) ::SaveSettings(Settings, SettingsPath(), platform.GetDialogs());
}

void TMainForm::FormPadButton(PadInput input) {
    // Any pad press resets the idle count, even one the controls screen takes.
    scenes_.IdleFrames = 0;
    if (Controls->IsOpen()) {
        Controls->Pad(input);
        ControlsEvent();
        return;
    }
    if (input == PadInput::Start) PauseClick();
    if (input == PadInput::Back && scenes_.Scene == SceneHelp) OpenControls();
}

void TMainForm::ShowNotice(const std::string& text) {
    ErrorText = text;
    ErrorTextAge = 0;
}

void TMainForm::FormKeyDown(const KeyEvent& key) {
    if (Controls->IsOpen()) {
        Controls->Key(key);
        ControlsEvent();
        return;
    }
    // Alt+Enter is consumed even when the full-screen item cannot be clicked.
    if (key.key == Key::Return && key.alt) {
        if (const MenuItem* full = Menu.Find("OptionFullScreen"); full && Menu.Clickable(*full))
            OptionFullScreenClick();
        return;
    }
    // These keys are consumed in every scene, so no scene object ever receives them.
    if (key.key == Key::Escape || key.key == Key::Pause) {
        PauseClick();
        return;
    }
    if (scenes_.Scene == SceneHelp && key.key == Key::C && !key.ctrl && !key.alt) {
        OpenControls();
        return;
    }
    if (key.key == Key::KeypadPlus || key.key == Key::KeypadMinus) {
        AdjustProgressDemo(key.key == Key::KeypadPlus ? 1 : -1);
        return;
    }
    if (TScene* scene = scenes_.Object(scenes_.Scene)) scene->Key(key);
}

void TMainForm::FormKeyPress(char32_t ch) {
    scenes_.IdleFrames = 0;
    if (Controls->IsOpen()) return;
    // A space, or a buffer already over 30 characters, empties it and the character is not kept;
    // each non-ASCII character adds one '?', so the length counts characters.
    if (ch == U' ' || TypedBuffer.size() > 30) {
        TypedBuffer.clear();
    } else if (ch < 0x80) {
        TypedBuffer += static_cast<char>(ch);
    } else {
        // Other characters count as one unknown character of the buffer.
        TypedBuffer += '?';
    }
    // Only a four-character buffer whose first occurrence in the table starts at index 6 matches;
    // the buffer is cleared so the code does not stay in it.
    if (TypedBuffer.size() == 4 && kDebugCodeTable.find(TypedBuffer) == 6) {
        ErrorText = "Debug Mode";
        TypedBuffer.clear();
        Options.DebugMenu.SetEnabled(true);
    }
    if (TScene* scene = scenes_.Object(scenes_.Scene)) scene->Text(ch);
    // The whole buffer must equal the word, so it has to be typed from an empty buffer:
    // "xhidemenu" does not match, while a space followed by "hidemenu" does.
    if (TypedBuffer == "hidemenu") platform.GetWindow().SetMenuVisible(false);
    if (TypedBuffer == "showmenu") platform.GetWindow().SetMenuVisible(true);
}
