// Program entry: parses the options, picks the windowed or the headless platform and
// runs the game.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "companion/Companion.h"
#include "data/Settings.h"
#include "media/platform/SplashWindow.h"
#include "media/headless/HeadlessPlatform.h"
#include "media/sdl/SdlPlatform.h"
#include "media/sdl/TtfTextRasterizer.h"

int main(int argc, char** argv) {
    std::variant<CommandLine, int> start = StartOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&start)) return *exitCode;
    const CommandLine& options = std::get<CommandLine>(start);

    // The log lives beside the settings.
    companion::SetLogFile((std::filesystem::path(ProgramDirectory()) / companion::kLogFileName).string());

    TtfTextRasterizer text;
    if (!text.Ready()) std::fprintf(stderr, "zog: %s\n", text.Problem().c_str());

    std::unique_ptr<Platform> platform;
    if (options.headless) {
        platform = std::make_unique<HeadlessPlatform>(text);
    } else {
        auto sdl = std::make_unique<SdlPlatform>(text, options.scale);
        if (!sdl->Ready()) {
            std::fprintf(stderr, "zog: %s\n", sdl->Problem().c_str());
            return 1;
        }
        sdl->LoadGamepadMappings(ProgramDirectory());
        platform = std::move(sdl);
    }

    // The map library's load shows its gauge in the chosen platform's splash window.
    SetSplashWindowFactory([&machine = *platform] { return machine.CreateSplashWindow(); });

    return RunGame(*platform, options);
}
