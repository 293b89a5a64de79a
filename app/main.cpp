// Program entry: parses the options, picks the windowed or the headless platform and
// runs the game.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/controls/ControlsText.h"
#include "companion/Companion.h"
#include "data/Settings.h"
#include "media/platform/SplashWindow.h"
#include "media/headless/HeadlessPlatform.h"
#include "media/sdl/SdlPlatform.h"
#include "media/sdl/TtfTextRasterizer.h"

int main(int argc, char** argv) {
    std::string error;
    std::optional<CommandLine> options = ParseCommandLine(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "zog: %s\n\n%s", error.c_str(), CommandLineHelp().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        std::fputs(ControlsHelp(SettingsPath()).c_str(), stdout);
        return 0;
    }

    // The log lives beside the settings.
    companion::SetLogFile((std::filesystem::path(ProgramDirectory()) / companion::kLogFileName).string());

    TtfTextRasterizer text;
    if (!text.Ready()) std::fprintf(stderr, "zog: %s\n", text.Problem().c_str());

    std::unique_ptr<Platform> platform;
    if (options->headless) {
        platform = std::make_unique<HeadlessPlatform>(text);
    } else {
        auto sdl = std::make_unique<SdlPlatform>(text, options->scale);
        if (!sdl->Ready()) {
            std::fprintf(stderr, "zog: %s\n", sdl->Problem().c_str());
            return 1;
        }
        sdl->LoadGamepadMappings(ProgramDirectory());
        platform = std::move(sdl);
    }

    // The map library's load shows its gauge in the chosen platform's splash window.
    SetSplashWindowFactory([&machine = *platform] { return machine.CreateSplashWindow(); });

    Application app(*platform, *options);
    if (!app.Ready()) {
        companion::ErrorLog(app.Problem());
        std::fprintf(stderr, "zog: %s\n", app.Problem().c_str());
        return 2;
    }
    return app.Run();
}
