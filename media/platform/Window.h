// The game's window: caption, cursor, full screen, the menu bar and presenting the
// surface. The headless backend keeps the same state without showing anything.
#pragma once

#include <string>

class Surface;
class MenuModel;

class Window {
public:
    virtual ~Window() = default;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string Caption() const = 0;
    virtual void SetCursorVisible(bool visible) = 0;
    virtual bool CursorVisible() const = 0;

    // Full screen uses the desktop's own mode, letterboxed, integer-scaled; leaving it
    // puts the window back where and as large as it was.
    virtual void SetFullScreen(bool on) = 0;
    virtual bool FullScreen() const = 0;

    // The menu bar drawn above the surface from the game's own menu model.
    virtual void SetMenu(MenuModel* menu) = 0;
    virtual void SetMenuVisible(bool visible) = 0;
    virtual bool MenuVisible() const = 0;

    // Whether a menu of the menu bar (or the window's popup menu) is open: the game runs
    // no frame meanwhile, as a player reading a menu expects the level to wait.
    virtual bool MenuOpen() const { return false; }

    // Shows the surface (the flip).
    virtual void Present(const Surface& surface) = 0;
};
