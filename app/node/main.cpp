// The headless game for node (the browser build's toolchain): the same options and runs
// as the native program's --headless, with the canvas text composed from "canvas.glyphs".
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "companion/Companion.h"
#include "data/Settings.h"
#include "media/draw/GlyphTextRasterizer.h"
#include "media/formats/ByteReader.h"
#include "media/headless/HeadlessPlatform.h"
#include "media/platform/SplashWindow.h"
#include "media/util/WholeFile.h"

namespace {

// The glyphs lie with the other data files in the working folder; without them the
// canvas draws no text (and says why once).
CanvasGlyphs LoadGlyphs() {
    ReadFailure failure = ReadFailure::None;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(kCanvasGlyphsFileName, 64u << 20, &failure);
    if (!bytes) {
        std::fprintf(stderr, "zog: %s: canvas text is not drawn\n", ReadFailureText(kCanvasGlyphsFileName, failure).c_str());
        return {};
    }
    try {
        return ReadCanvasGlyphs(*bytes);
    } catch (const ReadError& e) {
        std::fprintf(stderr, "zog: %s: %s: canvas text is not drawn\n", kCanvasGlyphsFileName, e.what());
        return {};
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::variant<CommandLine, int> start = StartOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&start)) return *exitCode;
    const CommandLine& options = std::get<CommandLine>(start);
    if (!options.headless && !options.verify) {
        std::fprintf(stderr, "zog: this build has no window: run it with --headless\n");
        return 2;
    }

    companion::SetLogFile((std::filesystem::path(ProgramDirectory()) / companion::kLogFileName).string());

    GlyphTextRasterizer text(LoadGlyphs());
    HeadlessPlatform platform(text);
    SetSplashWindowFactory([&platform] { return platform.CreateSplashWindow(); });

    return RunGame(platform, options);
}
