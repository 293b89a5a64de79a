// The window, its menu bar and the modal boxes, drawn with OpenGL and Dear ImGui.
#include "media/sdl/SdlWindow.h"

#include <GL/gl.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "companion/Companion.h"
#include "media/draw/Surface.h"
#include "media/formats/Utf8.h"
#include "media/platform/MenuModel.h"
#include "media/sdl/SdlPlatform.h"
#include "media/sdl/TtfTextRasterizer.h"

namespace {

// Size of the game's picture in pixels; window sizes and the texture are whole multiples of it.
constexpr int kSurfaceW = 320;
constexpr int kSurfaceH = 240;
// Pixel size of the menu font, also the base of MenuBarHeight.
constexpr float kMenuFontPx = 14.0f;

// Visits the item's own caption, then every descendant, depth first.
void ForEachCaption(const MenuItem& item, const std::function<void(const std::string&)>& fn) {
    fn(item.caption);
    for (const auto& c : item.items) ForEachCaption(*c, fn);
}

}  // namespace

// Teardown runs against Create: the ImGui backends before the ImGui context, then the texture, the
// GL context and the window.
SdlWindow::~SdlWindow() {
    if (imguiReady_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (texture_) glDeleteTextures(1, &texture_);
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (window_) SDL_DestroyWindow(window_);
}

int SdlWindow::MenuBarHeight() const {
    // Before ImGui exists the bar counts as 20 pixels, the same 20 that Create adds to the first
    // window height. Once ImGui exists the height is the font plus top and bottom padding, so 14 +
    // 3 × 2 = 20 with ImGui's default padding of 3.
    if (!imguiReady_) return 20;
    return static_cast<int>(kMenuFontPx + ImGui::GetStyle().FramePadding.y * 2.0f);
}

bool SdlWindow::Create(std::optional<int> scale, std::string& problem) {
    // These attributes must be set before the window is created to get a 3.2 core, double-buffered
    // context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // The largest whole scale that leaves a comfortable margin on the desktop; a scale
    // asked for on the command line, at most the largest whose window (with its menu bar
    // and a title bar) fits the desktop.
    SDL_Rect usable{0, 0, 1024, 768};
    // Usable bounds leave out taskbars. If they cannot be read, the whole display is used; if that
    // also fails, 1024x768 stays.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    constexpr int kMenuBarAllowance = 24, kTitleBarAllowance = 32;
    // For example, a usable area of 1920x1040 gives min(1920/320, (1040 − 56)/240) = min(6, 4) =
    // 4. The result is never below 1.
    const int fits = std::max(1, std::min(usable.w / kSurfaceW, (usable.h - kMenuBarAllowance - kTitleBarAllowance) / kSurfaceH));
    if (scale) {
        scale_ = *scale;
        if (scale_ > fits) {
            std::fprintf(stderr, "zog: --scale %d does not fit the %dx%d desktop; using --scale %d\n", scale_, usable.w,
                         usable.h, fits);
            scale_ = fits;
        }
    } else {
        // The automatic scale uses 85% of the desktop. For 1920x1040: byW = 1632/320 = 5 and byH =
        // (884 − 24)/240 = 3, so the scale is 3.
        int byW = usable.w * 85 / 100 / kSurfaceW;
        int byH = (usable.h * 85 / 100 - 24) / kSurfaceH;
        scale_ = std::max(1, std::min(byW, byH));
    }
    // The first height adds 20 for the menu bar; ResizeForMode at the end sets the real height.
    window_ = SDL_CreateWindow("ZOG", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kSurfaceW * scale_,
                               kSurfaceH * scale_ + 20, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        problem = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
        problem = std::string("no OpenGL 3.2 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, gl_);
    SDL_GL_SetSwapInterval(0);  // the frame timer paces the game, not the display

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the game keeps no UI layout between runs
    ImGui::StyleColorsLight();
    ImGui::GetStyle().FrameRounding = 0.0f;
    ImGui::GetStyle().WindowRounding = 2.0f;
    ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
    ImGui_ImplOpenGL3_Init("#version 150");
    imguiReady_ = true;

    // Nearest filtering keeps scaled pixels sharp, and clamping stops edge texels from bleeding
    // into the border.
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The texture is allocated once at full surface size and filled black; Present only replaces
    // its contents. The 2-byte unpack alignment matches the 16-bit rows.
    std::vector<uint16_t> black(kSurfaceW * kSurfaceH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, kSurfaceW, kSurfaceH, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, black.data());
    // Run after ImGui is set up, so the menu bar height comes from the real style.
    ResizeForMode();
    return true;
}

void SdlWindow::BuildFonts() {
    // Fonts are built on the next Redraw after a SetMenu, so the captions of a new menu get
    // glyphs. The flag is set before the font search, so a missing font is logged once and ImGui's
    // own font stays in use.
    if (fontsBuilt_ || !imguiReady_) return;
    fontsBuilt_ = true;
    ImGuiIO& io = ImGui::GetIO();
    std::string path = FindCjkFontPath();
    if (path.empty()) {
        companion::ErrorLog("no CJK font found for the menus (install fonts-wqy-microhei)");
        return;
    }
    // Latin, the common simplified Chinese set, and every character the menu shows.
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    builder.AddText("，。：！（）、");
    if (menu_) ForEachCaption(menu_->Root(), [&](const std::string& c) { builder.AddText(c.c_str()); });
    // ImGui keeps a pointer to these ranges rather than a copy, so they live in a static that each
    // rebuild refills.
    static ImVector<ImWchar> ranges;  // must outlive the atlas build
    ranges.clear();
    builder.BuildRanges(&ranges);
    ImFontConfig config;
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    // Clearing the atlas makes a rebuild replace the font instead of adding a second one; a failed
    // load falls back to ImGui's default font.
    io.Fonts->Clear();
    if (!io.Fonts->AddFontFromFileTTF(path.c_str(), kMenuFontPx, &config, ranges.Data))
        io.Fonts->AddFontDefault();
    io.Fonts->Build();
    // The GL font texture is recreated so the renderer draws from the new atlas.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

void SdlWindow::SetMenu(MenuModel* menu) {
    // Only marks the fonts stale; the rebuild waits for Redraw.
    menu_ = menu;
    fontsBuilt_ = false;
}

void SdlWindow::SetCaption(const std::string& caption) {
    // The caption is kept even before the window exists.
    caption_ = caption;
    if (window_) SDL_SetWindowTitle(window_, caption.c_str());
}

void SdlWindow::SetCursorVisible(bool visible) {
    cursorVisible_ = visible;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlWindow::ResizeForMode() {
    // In full screen the desktop decides the size. Windowed, the size is the surface times the
    // scale, plus the menu bar height while the bar is shown.
    if (!window_ || fullScreen_) return;
    int menuH = menuVisible_ ? MenuBarHeight() : 0;
    SDL_SetWindowSize(window_, kSurfaceW * scale_, kSurfaceH * scale_ + menuH);
    KeepTitleBarOnDesktop();
}

// Moves the window only right or down, so the top and left frame edges land inside the usable
// area. For example, y = 0 with a 30-pixel top border and usable.y 0 moves the window to y = 30.
// If the display bounds cannot be read, the window stays where it is.
void SdlWindow::KeepTitleBarOnDesktop() {
    SDL_Rect usable{0, 0, 0, 0};
    int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0 || usable.w <= 0) return;
    int x = 0, y = 0, top = 0, left = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    // Without a window manager there is no frame: the borders stay 0.
    SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr);
    int nx = std::max(x, usable.x + left), ny = std::max(y, usable.y + top);
    if (nx != x || ny != y) SDL_SetWindowPosition(window_, nx, ny);
}

void SdlWindow::SetMenuVisible(bool visible) {
    menuVisible_ = visible;
    ResizeForMode();
}

void SdlWindow::SetFullScreen(bool on) {
    // Asking for the current state does nothing. The windowed position and size are saved on entry
    // and set again only after leaving full screen, so the desktop size does not replace them.
    if (!window_ || on == fullScreen_) return;
    if (on) {
        SDL_GetWindowPosition(window_, &savedX_, &savedY_);
        SDL_GetWindowSize(window_, &savedW_, &savedH_);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        fullScreen_ = true;
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        fullScreen_ = false;
        SDL_SetWindowSize(window_, savedW_, savedH_);
        SDL_SetWindowPosition(window_, savedX_, savedY_);
    }
}

bool SdlWindow::WantsKeyboard() const {
    // True while ImGui wants the keyboard or a modal box is up; PumpEvents then holds back gamepad
    // presses from the game.
    return imguiReady_ && (ImGui::GetIO().WantCaptureKeyboard || modal_ != nullptr);
}

// Every event goes to ImGui first. The result tells whether ImGui or the modal box consumed the
// event, in which case the platform keeps it from the game. A right click outside ImGui's windows
// asks for the system popup, which opens at the next Redraw.
bool SdlWindow::ProcessEvent(const SDL_Event& e) {
    if (!imguiReady_) return false;
    ImGui_ImplSDL2_ProcessEvent(&e);
    ImGuiIO& io = ImGui::GetIO();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_RIGHT && !io.WantCaptureMouse) openSystemPopup_ = true;
            return io.WantCaptureMouse;
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
            // Esc on an open menu closes the menu and nothing else (it would pause the game).
            if (e.key.keysym.sym == SDLK_ESCAPE && menuOpen_ && modal_ == nullptr) {
                closeMenus_ = true;
                return true;
            }
            return io.WantCaptureKeyboard || modal_ != nullptr;
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard || modal_ != nullptr;
        default: return false;
    }
}

void SdlWindow::MakeCurrent() {
    if (window_ && gl_) SDL_GL_MakeCurrent(window_, gl_);
}

void SdlWindow::TakeFocus() {
    if (!window_) return;
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
}

// The context is made current again because a splash window may have left another one current. At
// most 320x240 of the surface is copied into the texture, and the draw shows it from then on.
void SdlWindow::Present(const Surface& surface) {
    if (!window_) return;
    SDL_GL_MakeCurrent(window_, gl_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, std::min(surface.Width(), kSurfaceW),
                    std::min(surface.Height(), kSurfaceH), GL_RGB, GL_UNSIGNED_SHORT_5_6_5, surface.Pixels());
    hasPicture_ = true;
    Redraw();
}

// Each call draws one full ImGui frame: fonts, the picture as background, the menu bar, the system
// popup and the modal box, then the swap. lastDraw_ lets Idle tell how long the window has gone
// without a draw.
void SdlWindow::Redraw() {
    if (!window_ || !imguiReady_) return;
    BuildFonts();
    lastDraw_ = SDL_GetTicks();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // The Esc seen by ProcessEvent is applied here, because popups can only be closed inside a
    // frame.
    if (closeMenus_) {
        ImGui::ClosePopupsOverWindow(nullptr, false);
        closeMenus_ = false;
    }

    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    float dpi = ww > 0 ? static_cast<float>(w) / ww : 1.0f;

    // In full screen the menu bar shows while the mouse is at the top edge.
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    // Windowed, the bar follows menuVisible_ alone. In full screen it also needs the mouse within
    // four pixels below the bar height, or any open popup, so an open menu stays up when the mouse
    // leaves the top.
    bool showMenu = menuVisible_ && (!fullScreen_ || my < MenuBarHeight() + 4 || ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopup));
    // Room is reserved for the bar only in windowed mode; in full screen the bar lies over the
    // picture.
    int top = (menuVisible_ && !fullScreen_) ? MenuBarHeight() : 0;

    // The picture: a whole-number scale, centred, letterboxed in black.
    int areaW = ww, areaH = wh - top;
    // For example, a 1280x1000 window with top 20 gives s = min(1280/320, 980/240) = 4, a 1280x960
    // picture at (0, 20 + 10) = (0, 30).
    int s = std::max(1, std::min(areaW / kSurfaceW, areaH / kSurfaceH));
    int pw = kSurfaceW * s, ph = kSurfaceH * s;
    float px = static_cast<float>((areaW - pw) / 2), py = static_cast<float>(top + (areaH - ph) / 2);
    // Until the first Present only the black clear shows.
    if (hasPicture_)
        ImGui::GetBackgroundDrawList()->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture_)),
                                                 ImVec2(px, py), ImVec2(px + pw, py + ph));
    if (showMenu) DrawMenuBar();
    DrawSystemPopup();
    // Worked out after the bar and popup are drawn but before the modal box, so the modal's own
    // popup does not count. ProcessEvent uses this for Esc and Idle for its redraw rate.
    menuOpen_ = modal_ == nullptr && ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
    DrawModal();

    ImGui::Render();
    // The viewport uses the drawable size, which can be larger than the window size on high-DPI
    // displays.
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    (void)dpi;
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    SDL_GL_SwapWindow(window_);
}

void SdlWindow::DrawMenuItems(MenuItem& parent) {
    for (auto& child : parent.items) {
        MenuItem& item = *child;
        if (!item.visible) continue;
        if (item.IsSeparator()) {
            ImGui::Separator();
            continue;
        }
        // The text before "##" is shown and the whole label is the ImGui id. Using the name, or
        // the caption when there is no name, keeps two items with the same caption apart.
        std::string label = item.caption + "##" + (item.name.empty() ? item.caption : item.name);
        if (!item.items.empty()) {
            if (ImGui::BeginMenu(label.c_str(), item.enabled)) {
                DrawMenuItems(item);
                ImGui::EndMenu();
            }
        } else {
            std::string shortcut = item.ShortcutText();
            if (ImGui::MenuItem(label.c_str(), shortcut.empty() ? nullptr : shortcut.c_str(), item.checked,
                                item.enabled))
                owner_.QueueMenuClick(item.name);
        }
    }
}

void SdlWindow::DrawMenuBar() {
    if (!menu_) return;
    if (ImGui::BeginMainMenuBar()) {
        DrawMenuItems(menu_->Root());
        ImGui::EndMainMenuBar();
    }
}

void SdlWindow::DrawSystemPopup() {
    // The right-click request becomes OpenPopup here, inside a frame; the popup's only item queues
    // the system-menu request for the pump.
    if (openSystemPopup_) {
        ImGui::OpenPopup("##system");
        openSystemPopup_ = false;
    }
    if (ImGui::BeginPopup("##system")) {
        if (ImGui::MenuItem("VO Dodazi")) owner_.QueueSystemMenu();
        ImGui::EndPopup();
    }
}

void SdlWindow::ModalKey(int sym) {
    // A box that is already done ignores further keys.
    if (!modal_ || modal_->done) return;
    bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
    bool escape = sym == SDLK_ESCAPE;
    if (!enter && !escape) return;
    if (modal_->kind == Modal::Kind::Input && enter) modal_->input = modal_->typed;
    // Enter accepts every box; Esc cancels Confirm and Input but still accepts a Message box. On
    // Enter an Input box takes the text typed so far.
    modal_->accepted = enter || modal_->kind == Modal::Kind::Message;
    modal_->done = true;
}

void SdlWindow::DrawModal() {
    if (!modal_) return;
    ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSizeConstraints(ImVec2(200, 0), ImVec2(io.DisplaySize.x - 20, io.DisplaySize.y - 20));
    std::string title = (modal_->caption.empty() ? std::string("ZOG") : modal_->caption) + "##modal";
    // The popup is opened again on every frame (ImGui ignores this while it is open), centred, at
    // least 200 wide and at most the display less 20.
    ImGui::OpenPopup(title.c_str());
    if (ImGui::BeginPopupModal(title.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::PushTextWrapPos(std::min(io.DisplaySize.x - 40.0f, 420.0f));
        ImGui::TextUnformatted(modal_->text.c_str());
        ImGui::PopTextWrapPos();
        switch (modal_->kind) {
            case Modal::Kind::Message:
                if (ImGui::Button("OK", ImVec2(80, 0))) {
                    modal_->accepted = true;
                    modal_->done = true;
                }
                break;
            case Modal::Kind::Confirm:
                if (ImGui::Button("Yes", ImVec2(80, 0))) {
                    modal_->accepted = true;
                    modal_->done = true;
                }
                ImGui::SameLine();
                if (ImGui::Button("No", ImVec2(80, 0))) {
                    modal_->accepted = false;
                    modal_->done = true;
                }
                break;
            case Modal::Kind::Input: {
                char buffer[256];
                // The text goes through a 256-byte buffer on every frame, so longer input is cut
                // to 255 bytes.
                std::snprintf(buffer, sizeof buffer, "%s", modal_->input.c_str());
                // Keyboard focus is given to the field only on the first frame, so the player can
                // then move it to the buttons.
                if (modal_->focusInput) {
                    ImGui::SetKeyboardFocusHere();
                    modal_->focusInput = false;
                }
                ImGui::InputText("##input", buffer, sizeof buffer);
                modal_->input = buffer;
                modal_->typed = buffer;
                if (ImGui::Button("OK", ImVec2(80, 0))) {
                    modal_->accepted = true;
                    modal_->done = true;
                }
                ImGui::SameLine();
                if (ImGui::Button("Cancel", ImVec2(80, 0))) {
                    modal_->accepted = false;
                    modal_->done = true;
                }
                break;
            }
        }
        // Once done, the popup closes; done stays set, so ModalKey ignores any later keys.
        if (modal_->done) ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
    }
}
