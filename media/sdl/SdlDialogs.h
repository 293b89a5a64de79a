// Modal boxes drawn in the game's window; the window's events keep running while one is open.
#pragma once

#include <optional>
#include <string>

#include "media/platform/Dialogs.h"
#include "media/sdl/SdlWindow.h"

class SdlPlatform;

class SdlDialogs final : public Dialogs {
public:
    explicit SdlDialogs(SdlPlatform& owner) : owner_(owner) {}
    void MessageBox(const std::string& text, const std::string& caption) override;
    bool Confirm(const std::string& text, const std::string& caption) override;
    std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                        const std::string& initial) override;

private:
    bool RunModal(SdlWindow::Modal& modal);
    SdlPlatform& owner_;
};
