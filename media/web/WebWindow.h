// The game's window in a browser page: the surface drawn to the page's canvas, the
// caption as the tab's title, full screen through the page, and the menu bar built by
// the page from the game's own menu model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "media/platform/Window.h"

class MenuModel;
class Surface;

class WebWindow final : public Window {
public:
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override { return caption_; }
    void SetCursorVisible(bool visible) override;
    bool CursorVisible() const override { return cursor_; }
    void SetFullScreen(bool on) override;
    bool FullScreen() const override { return fullScreen_; }
    void SetMenu(MenuModel* menu) override;
    void SetMenuVisible(bool visible) override;
    bool MenuVisible() const override { return menuVisible_; }
    bool MenuOpen() const override;
    void Present(const Surface& surface) override;

    MenuModel* Menu() const { return menu_; }
    // The menu tree with its current marks as JSON, for the page to draw.
    std::string MenuJson() const;
    // The last surface presented, four bytes a pixel (red, green, blue, 255).
    const std::vector<uint8_t>& Rgba() const { return rgba_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    std::string caption_;
    bool cursor_ = true;
    bool fullScreen_ = false;
    bool menuVisible_ = true;
    MenuModel* menu_ = nullptr;  // owned by the game's form
    std::vector<uint8_t> rgba_;
    int width_ = 0;
    int height_ = 0;
};

// The surface's pixels as the canvas takes them (the screenshot's colours exactly).
void SurfaceToRgba(const Surface& surface, std::vector<uint8_t>& rgba);
