// The scene machine.
#include "app/SceneMachine.h"

#include "app/GradientFill.h"
#include "media/platform/Clock.h"
#include "media/platform/InputStates.h"
#include "media/draw/Surface.h"

namespace {

// The attract rotation: an idle scene of the left column hands over to the right one.
constexpr std::pair<SceneNo, SceneNo> kIdleNext[] = {
    {SceneTitle, SceneHighScore},
    {SceneHighScore, SceneStory},
    {SceneStory, SceneHelp},
    {SceneHelp, SceneTitle},
};
// IdleFrames must go past this, so the rotation fires once Frame sees 3601 idle frames.
constexpr int kIdleFramesBeforeRotation = 3600;

}  // namespace

void TSceneMachine::Add(SceneNo n, std::unique_ptr<TScene> scene) { scenes_.at(n) = std::move(scene); }

TScene* TSceneMachine::Object(int n) const {
    // Only 1..kSceneCount can name a slot; 0, negatives, larger numbers and empty slots give null,
    // which every caller here treats as no scene.
    return n > 0 && static_cast<size_t>(n) < scenes_.size() ? scenes_[static_cast<size_t>(n)].get() : nullptr;
}

void TSceneMachine::Change(SceneNo n) {
    SubScene = 0;
    // The old scene ends before input is cleared and the new one starts; LastTick is taken now so
    // the next UpdateClock counts from the change, not from the old scene's last update.
    if (TScene* old = Object(Scene)) old->End();
    wiring_.input->Clear();
    Scene = n;
    SceneTime = 0;
    LastTick = wiring_.clock->Ticks();
    if (TScene* scene = Object(Scene)) scene->Start();
}

void TSceneMachine::Frame() {
    if (TScene* scene = Object(Scene)) scene->Frame();
    if (IdleFrames > kIdleFramesBeforeRotation) {
        // Only scenes listed in kIdleNext rotate; in any other scene the idle count is just reset
        // to 0.
        for (auto [from, to] : kIdleNext)
            if (Scene == from) {
                Change(to);
                break;
            }
        IdleFrames = 0;
    }
    if (NextScene != SceneNone) {
        // A request made while the new scene starts is dropped with the one served.
        Change(NextScene);
        NextScene = SceneNone;
    }
}

bool TSceneMachine::Transition(int style) {
    if (!FadeActive) {
        if (Scene == SceneMain || wiring_.input->Has(isButton1)) {
            FadeActive = true;
            FadeLevel = 0;
            wiring_.playWave(Scene == SceneMain ? "GameOver" : "SceneMov");
        }
    }
    if (!FadeActive) return false;
    Surface& surface = *wiring_.surface;
    GradientFill(surface, surface.ClipRect(), RGB(0, 0, 255), RGB(0, 0, 0), GradientDirection::LeftToRight, 0,
                 FadeLevel);
    if (style == 20) wiring_.drawBorder();
    // FadeLevel steps 0, 16, ... 240, 256: the fill runs at 0 to 240 over 16 frames, and the 16th
    // frame reaches 256, ends the wipe and reports it covered.
    if (FadeLevel < 255) FadeLevel += 16;
    if (FadeLevel < 255) return false;
    FadeActive = false;
    return true;
}

void TSceneMachine::UpdateClock() {
    uint32_t now = wiring_.clock->Ticks();
    // Unsigned subtraction keeps the difference right across a wrap of the tick counter.
    SceneTime += static_cast<int>(now - LastTick);
    LastTick = now;
}
