// A whole game running headless inside the test process: start-up, frames on the
// virtual clock, and access to the form between frames.
#pragma once

#include <functional>
#include <memory>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/MainForm.h"
#include "media/headless/HeadlessPlatform.h"
#include "media/sdl/TtfTextRasterizer.h"
#include "support/GameDir.h"

class HeadlessGame {
public:
    // prepare runs in the scratch folder before start-up (to add or remove files).
    explicit HeadlessGame(CommandLine options = {}, const std::function<void(GameDir&)>& prepare = {}) {
        if (prepare) prepare(dir_);
        options.headless = true;
        if (!options.frames) options.frames = 1'000'000'000;
        app_ = std::make_unique<Application>(machine_, options);
        if (app_->Ready()) app_->Start();
    }

    // Runs n frames (fewer if the run ends).
    void Frames(long n) {
        for (long i = 0; i < n && app_->Step(); ++i) {
        }
    }

    Application& App() { return *app_; }
    TMainForm& Form() { return app_->Form(); }
    HeadlessPlatform& Machine() { return machine_; }
    Surface& Screen() { return app_->GetSurface(); }
    long FramesRun() const { return app_->FramesRun(); }

    GameDir& Dir() { return dir_; }

private:
    GameDir dir_;  // first: the run starts and ends inside it
    TtfTextRasterizer text_;
    HeadlessPlatform machine_{text_};
    std::unique_ptr<Application> app_;
};
