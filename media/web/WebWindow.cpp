// The window in the page (see WebWindow.h).
#include "media/web/WebWindow.h"

#include <nlohmann/json.hpp>

#include "media/draw/Color.h"
#include "media/draw/Surface.h"
#include "media/platform/MenuModel.h"
#include "media/web/WebBridge.h"

// Each 16-bit 565 pixel is expanded by FromPixel565 into red, green and blue bytes, with alpha
// fixed at 255 and the row order kept. A 320x240 surface gives 76,800 pixels and 307,200 bytes.
// The vector is resized rather than rebuilt, so a caller that reuses it for frames of the same
// size keeps its storage.
void SurfaceToRgba(const Surface& surface, std::vector<uint8_t>& rgba) {
    const std::size_t count = static_cast<std::size_t>(surface.Width()) * surface.Height();
    rgba.resize(count * 4);
    const uint16_t* pixels = surface.Pixels();
    for (std::size_t i = 0; i < count; ++i) {
        TColor c = FromPixel565(pixels[i]);
        rgba[i * 4 + 0] = static_cast<uint8_t>(GetR(c));
        rgba[i * 4 + 1] = static_cast<uint8_t>(GetG(c));
        rgba[i * 4 + 2] = static_cast<uint8_t>(GetB(c));
        rgba[i * 4 + 3] = 255;
    }
}

// The caption is kept here so Caption() answers without asking the page.
void WebWindow::SetCaption(const std::string& caption) {
    caption_ = caption;
    zogjs_set_caption(caption.c_str());
}

void WebWindow::SetCursorVisible(bool visible) {
    cursor_ = visible;
    zogjs_set_cursor(visible ? 1 : 0);
}

void WebWindow::SetFullScreen(bool on) {
    fullScreen_ = on;
    zogjs_set_full_screen(on ? 1 : 0);
}

void WebWindow::SetMenu(MenuModel* menu) {
    menu_ = menu;
    zogjs_menu_changed();
}

void WebWindow::SetMenuVisible(bool visible) {
    menuVisible_ = visible;
    zogjs_set_menu_visible(visible ? 1 : 0);
}

// The page is asked each time; nothing is cached here.
bool WebWindow::MenuOpen() const { return zogjs_menu_open() != 0; }

// After the page gets the pointer, the converted buffer and its size stay in the window, so
// Rgba(), Width() and Height() describe the last frame presented.
void WebWindow::Present(const Surface& surface) {
    SurfaceToRgba(surface, rgba_);
    width_ = surface.Width();
    height_ = surface.Height();
    zogjs_present(rgba_.data(), width_, height_);
}

namespace {

nlohmann::json ItemJson(const MenuModel& model, const MenuItem& item) {
    nlohmann::json j;
    j["name"] = item.name;
    j["caption"] = item.caption;
    j["separator"] = item.IsSeparator();
    j["checked"] = item.checked;
    // An item is shown enabled only when its own flag is set and the model also calls it
    // clickable.
    j["enabled"] = item.enabled && model.Clickable(item);
    j["radio"] = item.radioGroup;
    j["shortcut"] = item.ShortcutText();
    nlohmann::json children = nlohmann::json::array();
    // Hidden children are left out at every depth, as hidden top items are.
    for (const auto& child : item.items)
        if (child->visible) children.push_back(ItemJson(model, *child));
    j["items"] = std::move(children);
    return j;
}

}  // namespace

std::string WebWindow::MenuJson() const {
    if (!menu_) return "[]";
    nlohmann::json top = nlohmann::json::array();
    for (const auto& item : menu_->Root().items)
        if (item->visible) top.push_back(ItemJson(*menu_, *item));
    // The output is compact. With the replace handler, caption bytes that are not valid UTF-8
    // become replacement characters instead of making dump throw.
    return top.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
