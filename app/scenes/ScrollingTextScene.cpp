// The story and key-help scenes.
#include "app/scenes/ScrollingTextScene.h"

#include "app/DrawKit.h"
#include "app/GameAudio.h"
#include "app/SceneMachine.h"
#include "app/scenes/SceneContext.h"
#include "data/GameState.h"
#include "data/Settings.h"
#include "media/platform/InputStates.h"

namespace {

constexpr int kKeyColumn = 40;      // x of the key help's keys
constexpr int kActionColumn = 120;  // x of what they do

}  // namespace

void TScrollingTextScene::Start() {
    ctx_.audio.PlayMusic("highscore.mid", true);
    ScrollCounter = 0;
}

void TScrollingTextScene::Frame() {
    TSceneContext& ctx = ctx_;
    ctx.draw.surface.Fill(0);
    ctx.draw.DrawMenuBackground();
    ctx.draw.DrawBorder();
    if (self_ == SceneHelp) ctx.draw.DrawPicture("Help", 230, 40);
    ++ScrollCounter;
    for (size_t i = 0; i < lines_.size(); ++i) {
        int y = 15 * static_cast<int>(i) - ScrollCounter / 3 + 160;
        if (y <= 60 || y >= 180) continue;
        const TSceneTextLine& line = lines_[i];
        if (line.action != nullptr) {
            // Key and what it does, in two columns left of the keys' picture.
            ctx.draw.DrawSceneText(kKeyColumn, y, line.text, line.colour, line.size);
            ctx.draw.DrawSceneText(kActionColumn, y, line.action, line.colour, line.size);
        } else {
            ctx.draw.DrawSceneText(20, y, line.text, line.colour, line.size);
        }
    }
    if (ScrollCounter > wrapAfter_) ScrollCounter = 0;
    if (self_ == SceneStory) ctx.draw.DrawPicture("Story", 60, 20);
    if (ctx.machine.Transition(20)) ctx.machine.NextScene = next_;
    ctx.draw.DrawBlinkingPrompt(ctx.machine.SceneTime);
    ctx.machine.UpdateClock();
}
