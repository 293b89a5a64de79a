// The title scene.
#include "app/scenes/TitleScene.h"

#include <cmath>

#include "app/DrawKit.h"
#include "app/GameAudio.h"
#include "app/SceneMachine.h"
#include "app/scenes/SceneContext.h"
#include "data/GameState.h"
#include "data/Settings.h"
#include "media/platform/InputStates.h"
#include "media/util/Random.h"

void TTitleScene::Start() { ctx_.audio.PlayMusic("title.mid", true); }

// Each spark gets its own starting alpha and fade rate, so the sparks do not all die and respawn
// on the same frame.
void TTitleScene::InitLogoSparks() {
    GameRandom& r = Rng();
    for (TLogoSpark& s : sparks_) {
        s.x = r.Random(310);
        s.y = 70 + r.Random(40);
        s.vx = (r.Random(21) - 10) / 5.0;
        s.vy = (r.Random(21) - 10) / 5.0;
        s.alpha = 1 + r.Random(255);
        s.alphaDecrement = 3 + r.Random(10);
    }
}

// The logo's alpha pulses with the scene's clock: k = SceneTime div 60, a 256-step cosine.
int TTitleScene::TitleLogoAlpha() const {
    // The maker's logo pulse reads the same table half a period on.
    return TDrawKit::LogoAlpha((ctx_.machine.SceneTime / 60) % 256 + 128);
}

// Every frame, each spark fades by its decrement and moves by its speed. Its downward speed grows
// by 0.1 per frame, so it falls in an arc.
void TTitleScene::MoveAndDrawSparks() {
    GameRandom& r = Rng();
    const TPictureCollectionItem* spark = ctx_.draw.ImgLogoSpark;
    for (TLogoSpark& s : sparks_) {
        s.alpha -= s.alphaDecrement;
        s.x += s.vx;
        s.vy += 0.1;
        s.y += s.vy;
        // A spark that has faded to zero or left the outer window is not drawn this frame; it is
        // respawned instead.
        if (s.alpha > 0 && s.x >= 0 && s.x <= TDrawKit::kWindowOuterWidth && s.y >= 0 &&
            s.y <= TDrawKit::kWindowOuterHeight) {
            // The spark is drawn additively with its current alpha, its position rounded to whole
            // pixels. Without the picture, the sparks still move and respawn.
            if (spark)
                spark->DrawAdd(ctx_.draw.surface,
                               Bounds(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
                                      spark->Width(), spark->Height()),
                               0, static_cast<int>(std::lround(s.alpha)));
        } else {
            // Respawns lie in a 30-pixel band from y 70, narrower than the 40-pixel start band,
            // and begin at full alpha 255 rather than a random one.
            s.x = r.Random(310);
            s.y = 70 + r.Random(30);
            s.vx = (r.Random(21) - 10) / 5.0;
            s.vy = (r.Random(21) - 10) / 5.0;
            s.alpha = 255;
            s.alphaDecrement = 3 + r.Random(10);
        }
    }
}

void TTitleScene::Frame() {
    TSceneContext& ctx = ctx_;
    ctx.draw.surface.Fill(0);
    ctx.draw.DrawMenuBackground();
    // SubScene 0 is the pulsing logo and SubScene 1 is the light bar with sparks. Only a new game,
    // with ShowLetter set, passes through the second step.
    if (ctx.machine.SubScene == 0) {
        if (const TPictureCollectionItem* logo = ctx.draw.Image(ImageListNo::General, "Logo"))
            logo->DrawAdd(ctx.draw.surface, Bounds(20, 30, logo->Width(), logo->Height()), 0, TitleLogoAlpha());
        // From the logo, a continuing game goes straight to the level without showing the light
        // bar.
        if (ctx.machine.Transition(2)) {
            if (ctx.game.ShowLetter)
                ctx.machine.SubScene = 1;
            else
                ctx.machine.NextScene = SceneMain;
        }
    } else {
        ctx.draw.DrawText({4, 110, 180, "Oct. 1999"}, {110, 180, "1999.10", clRed, 8});
        ctx.draw.DrawPicture("Logo_LightBar", 0, 75);
        ctx.draw.DrawPicture("Logo_Logo", 34, 85);
        MoveAndDrawSparks();
        // The second step only appears while ShowLetter is set, yet it still checks the flag
        // before choosing the letter.
        if (ctx.machine.Transition(2)) ctx.machine.NextScene = ctx.game.ShowLetter ? SceneLetter : SceneMain;
    }
    // The border and the prompt are drawn last so they sit over the logo and the sparks.
    ctx.draw.DrawBorder();
    ctx.draw.DrawBlinkingPrompt(ctx.machine.SceneTime, "Press Space to start");
    ctx.machine.UpdateClock();
}
