// The modal boxes: shown by the window, answered by its keys and buttons.
#include "media/sdl/SdlDialogs.h"

#include <SDL.h>

#include "media/sdl/SdlPlatform.h"

// Installs the box on the window and pumps events until the box is done or PumpModal returns
// false. In the second case the box's accepted flag, as it then stands, is the answer.
bool SdlDialogs::RunModal(SdlWindow::Modal& modal) {
    SdlWindow& w = owner_.Win();
    w.SetModal(&modal);
    while (!modal.done && owner_.PumpModal()) {
        w.Redraw();
        // Sleeps 10 ms between rounds so the wait does not spin the processor.
        SDL_Delay(10);
    }
    // Clearing the modal and redrawing once more takes the box off the screen before the caller
    // continues.
    w.SetModal(nullptr);
    w.Redraw();
    return modal.accepted;
}

void SdlDialogs::MessageBox(const std::string& text, const std::string& caption) {
    SdlWindow::Modal m;
    m.kind = SdlWindow::Modal::Kind::Message;
    m.caption = caption;
    m.text = text;
    RunModal(m);
}

bool SdlDialogs::Confirm(const std::string& text, const std::string& caption) {
    SdlWindow::Modal m;
    m.kind = SdlWindow::Modal::Kind::Confirm;
    m.caption = caption;
    m.text = text;
    return RunModal(m);
}

std::optional<std::string> SdlDialogs::InputBox(const std::string& title, const std::string& prompt,
                                                const std::string& initial) {
    SdlWindow::Modal m;
    m.kind = SdlWindow::Modal::Kind::Input;
    m.caption = title;
    m.text = prompt;
    m.input = initial;
    if (!RunModal(m)) return std::nullopt;
    // m.input now holds the text as edited in the box.
    return m.input;
}
