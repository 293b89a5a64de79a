// One headless game on one level for the solver.
#include "tools/SolveGame.h"

#include "app/Application.h"
#include "app/level/LevelSession.h"
#include "data/GameState.h"
#include "media/headless/HeadlessPlatform.h"
#include "media/sdl/TtfTextRasterizer.h"
#include "sprites/background/BackGround1.h"
#include "sprites/hero/TavioSprite.h"

namespace {

// The scenes a level's end requests when the hero leaves through an exit: the level
// card, the water passage after "2-1" and the ending after "2-4".
bool ExitScene(int scene) { return scene == SceneGameOver || scene == SceneWater || scene == SceneEnd; }

}  // namespace

SolveGame::SolveGame(int level, const std::string& scriptPath)
    : text_(std::make_unique<TtfTextRasterizer>()), machine_(std::make_unique<HeadlessPlatform>(*text_)) {
    CommandLine options;
    options.headless = true;
    options.level = level;
    options.scene = SceneMain;
    options.inputFile = scriptPath;
    scripted_ = !scriptPath.empty();
    // A script's own length ends its run; the search runs as long as it likes.
    if (!scripted_) options.frames = 1'000'000'000;
    app_ = std::make_unique<Application>(*machine_, options);
    if (!app_->Ready()) {
        problem_ = app_->Problem();
        return;
    }
    app_->Start();
    if (!app_->Ready()) {
        problem_ = app_->Problem();
        return;
    }
    if (!app_->Form().StartedUp()) {
        problem_ = "the game did not start up (its data files are incomplete)";
        return;
    }
    startLife_ = app_->Form().Game.player.life;
    view_.life = startLife_;
    view_.level = level;
}

SolveGame::~SolveGame() = default;

bool SolveGame::Step(InputSet held) {
    if (!Ready()) return false;
    if (!scripted_) machine_->Scripted().SetHeld(held);
    const bool more = app_->Step();
    Observe();
    return more;
}

void SolveGame::Observe() {
    TMainForm& form = app_->Form();
    view_.frame = app_->FramesRun();
    const TPlayer& player = form.Game.player;
    view_.power = player.FStatus;
    view_.life = player.life;
    view_.level = player.level;
    view_.scene = form.Scenes().NextScene != SceneNone ? form.Scenes().NextScene : form.Scenes().Scene;
    const TTavioSprite* hero = form.Scenes().Scene == SceneMain ? form.Level().Hero() : nullptr;
    const TBackGround1* bg = form.Level().BackGround;
    if (hero != nullptr && bg != nullptr) {
        view_.worldX = hero->X - bg->X;
        view_.worldY = hero->Y - bg->Y;
        view_.heroState = static_cast<int32_t>(hero->State);
        view_.vState = static_cast<int32_t>(hero->VState);
        view_.vSpeed = hero->VSpeed;
        view_.hSpeed = hero->HSpeed;
    }
    if (view_.outcome == SolveOutcome::Finished || view_.outcome == SolveOutcome::Lost) return;
    if (player.life < startLife_) {
        view_.outcome = SolveOutcome::Lost;
    } else if (hero != nullptr && hero->State == THeroState::Dying) {
        view_.outcome = SolveOutcome::Lost;
    } else if (hero != nullptr && hero->State == THeroState::Leaving) {
        if (view_.outcome != SolveOutcome::Leaving) view_.leaveFrame = view_.frame - 1;
        view_.outcome = SolveOutcome::Leaving;
    } else if (view_.scene != SceneMain) {
        // The level was left: through its exit when the hero was leaving and an exit's
        // scene follows, any other way a loss.
        view_.outcome = view_.outcome == SolveOutcome::Leaving && ExitScene(view_.scene) ? SolveOutcome::Finished
                                                                                          : SolveOutcome::Lost;
    }
}
