// Program entry in a browser page: the page (web/page.js) starts the game with the
// options it read from its address, then calls zog_step once per animation frame and
// feeds the page's events in through the functions below. The game's settings and high
// scores live in the page's stored folder; they are saved whenever they change, since a
// page has no exit at which to save them.
#include <emscripten.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/record/StateDump.h"
#include "app/record/StateHash.h"
#include "companion/Companion.h"
#include "data/Settings.h"
#include "media/draw/GlyphTextRasterizer.h"
#include "media/formats/ByteReader.h"
#include "media/platform/SplashWindow.h"
#include "media/util/WholeFile.h"
#include "media/web/WebPlatform.h"
#include "media/web/WebTextRasterizer.h"

namespace {

std::unique_ptr<TextRasterizer> g_font;
std::unique_ptr<WebPlatform> g_platform;
std::unique_ptr<Application> g_app;
bool g_running = false;
std::string g_text;  // the last string handed to the page; valid until the next call
long g_savedAtFrame = 0;  // the frame count when the settings were last saved
std::vector<uint8_t> g_saved;  // the settings file as last saved
std::string g_finalHash;  // the last frame's hash, kept when the game went down

std::string CurrentHash() {
    return g_app && g_app->Form().StartedUp() ? HashHex(HashState(g_app->Form()).total) : "";
}

// Saves the settings (as the native game does at exit) and tells whether the file's
// bytes changed, so the page stores the folder only then.
bool SaveIfChanged() {
    if (!g_app || !g_app->Form().StartedUp()) return false;
    TMainForm& form = g_app->Form();
    SaveSettings(form.Settings, SettingsPath(), g_app->GetPlatform().GetDialogs());
    std::optional<std::vector<uint8_t>> now = ReadWholeFile(SettingsPath(), 1u << 20, nullptr);
    if (!now || *now == g_saved) return false;
    g_saved = std::move(*now);
    return true;
}

// The game's glyph masks from the data files (the working folder); without them the
// page draws every line itself.
std::unique_ptr<TextRasterizer> LoadGlyphs() {
    ReadFailure failure = ReadFailure::None;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(kCanvasGlyphsFileName, 64u << 20, &failure);
    if (!bytes) {
        std::fprintf(stderr, "zog: %s: the page draws the canvas text itself\n",
                     ReadFailureText(kCanvasGlyphsFileName, failure).c_str());
        return nullptr;
    }
    try {
        return std::make_unique<GlyphTextRasterizer>(ReadCanvasGlyphs(*bytes));
    } catch (const ReadError& e) {
        std::fprintf(stderr, "zog: %s: %s: the page draws the canvas text itself\n", kCanvasGlyphsFileName, e.what());
        return nullptr;
    }
}

}  // namespace

int main() { return 0; }

extern "C" {

// Starts the game with command-line options, one per line (as the native program takes
// them). 0 when it runs; 2 when the options were refused (the reason went to the log
// and the console).
EMSCRIPTEN_KEEPALIVE int zog_start(const char* lines) {
    std::vector<std::string> words{"zog"};
    std::istringstream in(lines ? lines : "");
    for (std::string word; std::getline(in, word);)
        if (!word.empty()) words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    std::string error;
    std::optional<CommandLine> options = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
    if (!options) {
        std::fprintf(stderr, "zog: %s\n", error.c_str());
        return 2;
    }
    companion::SetLogFile((std::filesystem::path(ProgramDirectory()) / companion::kLogFileName).string());
    g_font = std::make_unique<WebTextRasterizer>(LoadGlyphs());
    const bool scripted = !options->inputFile.empty() || !options->replayFile.empty();
    g_platform = std::make_unique<WebPlatform>(*g_font, scripted);
    SetSplashWindowFactory([] { return g_platform->CreateSplashWindow(); });
    g_app = std::make_unique<Application>(*g_platform, *options);
    if (!g_app->Ready()) {
        companion::ErrorLog(g_app->Problem());
        std::fprintf(stderr, "zog: %s\n", g_app->Problem().c_str());
        return 2;
    }
    g_app->Start();
    if (!g_app->Ready()) {
        std::fprintf(stderr, "zog: %s\n", g_app->Problem().c_str());
        return 2;
    }
    g_running = true;
    return 0;
}

// One pass of the game's loop: 1 while the game goes on, 0 once it is over (then the
// game has gone down and saved its settings, as at the native program's exit).
EMSCRIPTEN_KEEPALIVE int zog_step() {
    if (!g_running) return 0;
    if (g_app->Step()) return 1;
    g_running = false;
    // The form is taken down next; the last frame's hash stays readable.
    g_finalHash = CurrentHash();
    g_app->Finish();
    return 0;
}

// Whether the game goes on: what the page asks after a step, rather than trusting the
// step's return value through a resumed wait.
EMSCRIPTEN_KEEPALIVE int zog_running() { return g_running ? 1 : 0; }

// 1 when the settings file changed since the last call (the page then stores it).
EMSCRIPTEN_KEEPALIVE int zog_save() {
    if (!g_running || g_platform->Headless()) return 0;
    return SaveIfChanged() ? 1 : 0;
}

// Once about every second of frames, the settings are saved if they changed. A scripted
// run saves at its end only, as the native headless run does, so both go alike.
EMSCRIPTEN_KEEPALIVE int zog_save_due() {
    if (!g_running || g_platform->Headless() || g_app->FramesRun() - g_savedAtFrame < 50) return 0;
    g_savedAtFrame = g_app->FramesRun();
    return SaveIfChanged() ? 1 : 0;
}

// A key went down or up; name as the game names keys ("Left", "Space", "F4").
EMSCRIPTEN_KEEPALIVE void zog_key(const char* name, int down, int shift, int ctrl, int alt, int capsLock) {
    if (!g_platform || !name) return;
    std::optional<Key> key = KeyFromName(name);
    if (!key) return;
    g_platform->Input().SetHeld(*key, down != 0);
    if (!down) return;
    KeyEvent e;
    e.key = *key;
    e.shift = shift != 0;
    e.ctrl = ctrl != 0;
    e.alt = alt != 0;
    e.capsLock = capsLock != 0;
    g_platform->Queue(e);
}

EMSCRIPTEN_KEEPALIVE void zog_release_keys() {
    if (g_platform) g_platform->Input().ReleaseAll();
}

EMSCRIPTEN_KEEPALIVE void zog_text(int codepoint) {
    if (g_platform && codepoint > 0 && codepoint <= 0x10FFFF) g_platform->Queue(static_cast<char32_t>(codepoint));
}

EMSCRIPTEN_KEEPALIVE void zog_menu_click(const char* name) {
    if (g_platform && name) g_platform->Queue(WebPlatform::MenuClick{name});
}

EMSCRIPTEN_KEEPALIVE void zog_activate(int active) {
    if (g_platform) g_platform->Queue(WebPlatform::Focus{active != 0});
}

EMSCRIPTEN_KEEPALIVE void zog_close() {
    if (g_platform) g_platform->Queue(WebPlatform::Close{});
}

// Whether the game has its full-screen option on (the page follows it).
EMSCRIPTEN_KEEPALIVE int zog_full_screen() { return g_platform && g_platform->Win().FullScreen() ? 1 : 0; }

// The menu tree with its current marks, as JSON.
EMSCRIPTEN_KEEPALIVE const char* zog_menu_json() {
    g_text = g_platform ? g_platform->Win().MenuJson() : "[]";
    return g_text.c_str();
}

// The state hash of the last frame run, as the native trace and state files print it.
EMSCRIPTEN_KEEPALIVE const char* zog_state_hash() {
    g_text = g_running ? CurrentHash() : g_finalHash;
    return g_text.c_str();
}

// The last frame's trace line (as --trace writes it: scene, hero, player...), as JSON;
// empty once the game went down.
EMSCRIPTEN_KEEPALIVE const char* zog_trace() {
    g_text.clear();
    if (g_running && g_app->Form().StartedUp()) {
        const long frame = g_app->FramesRun() > 0 ? g_app->FramesRun() - 1 : 0;
        g_text = TraceRecord(g_app->Form(), frame, HashState(g_app->Form()).total, false)
                     .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return g_text.c_str();
}

EMSCRIPTEN_KEEPALIVE int zog_frames() { return g_app ? static_cast<int>(g_app->FramesRun()) : 0; }

// The game's surface now, four bytes a pixel (red, green, blue, 255), 320x240.
EMSCRIPTEN_KEEPALIVE const uint8_t* zog_surface_rgba() {
    static std::vector<uint8_t> rgba;
    if (!g_app) return nullptr;
    SurfaceToRgba(g_app->GetSurface(), rgba);
    return rgba.data();
}

}  // extern "C"
