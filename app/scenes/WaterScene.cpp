// The underwater passage.
#include "app/scenes/WaterScene.h"

#include <cmath>
#include <cstdlib>

#include "app/DrawKit.h"
#include "app/GameAudio.h"
#include "app/SceneMachine.h"
#include "app/scenes/SceneContext.h"
#include "data/GameState.h"
#include "data/Settings.h"
#include "media/platform/InputStates.h"
#include "app/level/LevelSession.h"
#include "companion/Companion.h"
#include "media/util/Random.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/SwimmingTavio.h"

// The wave base line sits an eighth of the height above the middle: a height of 240 gives 120 - 30
// = 90. Bubbles start in the lower half, with x from 64 pixels left of the surface.
void TWaterScene::Start() {
    const int W = ctx_.draw.surface.Width(), H = ctx_.draw.surface.Height();
    GameRandom& r = Rng();
    y0_ = H / 2 - H / 8;
    p1_ = 32;
    p2_ = 0;
    for (WaterBubble& b : bubbles_) {
        b.y = H - r.Random(H / 2);
        b.x = r.Random(W + 32) - 64;
        b.speed = 1 + r.Random(3);
    }
    front_ = TWaterWave{};
    front_.BaseLine = y0_;
    front_.SurfaceHeight = H;
    // The scene keeps no pointer to the hero, only the engine it was created on. Its Wave points
    // at front_, so the hero reads the wave as this scene updates it each frame.
    auto* hero = new TSwimmingTavio(&ctx_.sprites);
    hero->Wave = &front_;
    hero->SetZ(1);
    hero->X = W / 2 - 60;
    hero->Y = H / 2;
}

void TWaterScene::Frame() {
    ctx_.draw.surface.Fill(0);
    // An error in the animation is logged and the frame goes on, so the prompt, the clock and the
    // move-on test still run.
    try {
        WaterAnimation();
    } catch (...) {
        companion::ErrorLog("Water");
    }
    if ((ctx_.machine.SceneTime / 600) % 2 == 0)
        ctx_.draw.DrawText({1, 110, 200, "PUSH Space Bar..."}, {80, 200, "PUSH Space Bar...", clWhite, 16});
    ctx_.machine.UpdateClock();
    // Leaving the water passage requests game over.
    if (ctx_.machine.Transition(2)) ctx_.machine.NextScene = SceneGameOver;
}

void TWaterScene::WaterAnimation() {
    const int W = ctx_.draw.surface.Width(), H = ctx_.draw.surface.Height();
    const TPictureCollectionItem* water = ctx_.draw.Image(ImageListNo::General, "Water");
    // One wave: a strip of the stretched water picture every 2 pixels, its top on a sine.
    auto wave = [&](int amplitude, uint8_t offset) {
        // Each call draws W/2 + 1 strips 3 pixels wide, 2 apart, so neighbours overlap. It
        // advances p2_ by 2 per strip: on a 320-wide surface, 161 strips move it by 322, which
        // wraps to 66.
        for (int i = 0; i <= W / 2; ++i) {
            int top = static_cast<int>(std::lround(TWaterWave::Sine(static_cast<uint8_t>(p2_ + offset)) * amplitude)) +
                      y0_ + H / 8;
            if (water) water->StretchDraw(ctx_.draw.surface, {2 * i, top, 2 * i + 3, H / 2 + H / 8}, 0);
            p2_ = static_cast<uint8_t>(p2_ + 2);
        }
    };
    // p3_ keeps the phase the frame started with. At the end it moves back 4 and becomes p2_, so
    // the waves drift by a fixed 4 steps a frame whatever the strip count.
    p3_ = p2_;
    // (64 - |p1_ - 128|) / 3 gives 21 at p1_ 128 and 0 at 64 or 192. Below those it turns
    // negative, down to -21 at 0, which flips the sine.
    wave((64 - std::abs(p1_ - 128)) / 3, 0);
    wave((64 - std::abs(p1_ - 128)) / 4, 64);
    // The front wave as it will be drawn over the sprites.
    front_.Phase = static_cast<uint8_t>(p2_ + 64);
    // The phase and amplitude are set before the sprites move and match the front wave call below,
    // so the hero rides the wave that is drawn after it.
    front_.Amplitude = (128 - std::abs(p1_ - 128)) / 5;
    // A failure while moving or drawing the sprites is logged, and Sweep still runs afterwards.
    try {
        ctx_.sprites.Move(16);
        ctx_.sprites.Draw();
    } catch (...) {
        companion::ErrorLog("Water:程序在执行SpriteEngine.Move时发生错误，见详细解释");
    }
    ctx_.sprites.Sweep();
    wave((128 - std::abs(p1_ - 128)) / 5, 64);
    // p1_ steps 4 a frame, so the amplitudes repeat every 64 frames.
    p1_ = static_cast<uint8_t>(p1_ + 4);
    p3_ = static_cast<uint8_t>(p3_ - 4);
    p2_ = p3_;
    // Below the front wave the water is the colour its bottom edge has.
    ctx_.draw.surface.FillRect({0, H / 2 + H / 8, W, H}, ctx_.draw.surface.Pixel(0, H / 2 + H / 8 - 2));
    // Surfaces of 15 bits or fewer get no bubbles.
    if (ctx_.draw.surface.BitCount() <= 15) return;
    GameRandom& r = Rng();
    const TPictureCollectionItem* bubble = ctx_.draw.Image(ImageListNo::General, "BubbleTrue");
    for (WaterBubble& b : bubbles_) {
        // The bubble size is 16 / speed: 16 pixels for speed 1, 8 for speed 2 and 5 for speed 3.
        int e = 16 / b.speed;
        if (bubble) bubble->DrawAdd(ctx_.draw.surface, Bounds(b.x, b.y, e, e), 0, 128);
        // y moves by speed - 3 less a random part. A speed-1 bubble rises fastest, and a speed-3
        // bubble rises only by that random part.
        b.y += b.speed - r.Random(2) - 3;
        // The bubble is recycled to the bottom once it passes the middle band, with a randomly
        // jittered threshold.
        if (b.y < H / 2 - r.Random(8)) {
            b.y = H;
            b.x = r.Random(W + 32) - 64;
        }
        // x drifts by 3 - speed plus a random part. A bubble that passes the right edge reappears
        // 32 pixels left of the surface.
        b.x += r.Random(2) - b.speed + 3;
        if (b.x > W) b.x = -32;
    }
}

void TWaterScene::End() {
    try {
        // This clears the engine the hero was created on, which the level shares. A failure is
        // logged and not rethrown.
        ctx_.clearLevelSprites();
    } catch (...) {
        companion::ErrorLog("EndSceneWater程序检测到1个内部指针错误！");
    }
}
