// The game's window on SDL2 and OpenGL: the surface presented at a whole-number scale
// under a menu bar drawn with Dear ImGui, and the modal boxes drawn in the window.
#pragma once

#include <optional>
#include <string>

#include "media/platform/Window.h"

struct SDL_Window;
union SDL_Event;
class SdlPlatform;

class SdlWindow final : public Window {
public:
    explicit SdlWindow(SdlPlatform& owner) : owner_(owner) {}
    ~SdlWindow() override;
    bool Create(std::optional<int> scale, std::string& problem);

    void SetCaption(const std::string& caption) override;
    std::string Caption() const override { return caption_; }
    void SetCursorVisible(bool visible) override;
    bool CursorVisible() const override { return cursorVisible_; }
    void SetFullScreen(bool on) override;
    bool FullScreen() const override { return fullScreen_; }
    void SetMenu(MenuModel* menu) override;
    void SetMenuVisible(bool visible) override;
    bool MenuVisible() const override { return menuVisible_; }
    bool MenuOpen() const override { return menuOpen_; }
    void Present(const Surface& surface) override;

    // Draws the last presented picture again with the menu bar (and a modal box when
    // one is open); called while no frame runs.
    void Redraw();
    uint32_t LastDraw() const { return lastDraw_; }
    bool ProcessEvent(const SDL_Event& e);  // true when the UI took the event
    bool WantsKeyboard() const;
    SDL_Window* Handle() const { return window_; }
    // Makes the window's GL context current again (another window may have taken it).
    void MakeCurrent();
    // Raises the window and gives it the keyboard focus.
    void TakeFocus();

    // The modal box being shown, drawn by Redraw.
    struct Modal {
        enum class Kind { Message, Confirm, Input } kind = Kind::Message;
        std::string caption, text, input;
        std::string typed;  // the input field's text as last drawn
        bool done = false;
        bool accepted = false;
        bool focusInput = true;
    };
    void SetModal(Modal* modal) {
        modal_ = modal;
        if (modal) modal->typed = modal->input;
    }
    // Enter accepts and Esc cancels the open box.
    void ModalKey(int sym);

private:
    void BuildFonts();
    void ResizeForMode();
    void KeepTitleBarOnDesktop();
    void DrawMenuBar();
    void DrawMenuItems(struct MenuItem& item);
    void DrawModal();
    void DrawSystemPopup();
    int MenuBarHeight() const;

    SdlPlatform& owner_;
    SDL_Window* window_ = nullptr;
    void* gl_ = nullptr;        // SDL_GLContext
    unsigned texture_ = 0;      // GL texture of the surface
    int scale_ = 2;
    std::string caption_;
    bool cursorVisible_ = true;
    bool fullScreen_ = false;
    bool menuVisible_ = true;
    int savedX_ = 0, savedY_ = 0, savedW_ = 0, savedH_ = 0;
    MenuModel* menu_ = nullptr;
    bool fontsBuilt_ = false;
    bool hasPicture_ = false;
    bool imguiReady_ = false;
    Modal* modal_ = nullptr;
    bool openSystemPopup_ = false;
    bool menuOpen_ = false;    // a menu was open when the window was last drawn
    bool closeMenus_ = false;  // Esc was pressed on an open menu: close it on the next draw
    uint32_t lastDraw_ = 0;
};
