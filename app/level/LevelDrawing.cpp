// What the level draws besides its sprites: the background, the weather, the water
// strip, the head-up display and the debug displays.
#include <algorithm>
#include <cmath>

#include "app/DrawKit.h"
#include "app/GradientFill.h"
#include "app/SceneMachine.h"
#include "app/controls/ControlsText.h"
#include "app/level/LevelSession.h"
#include "app/scenes/SceneContext.h"
#include "companion/Companion.h"
#include "data/GameOptions.h"
#include "data/GameState.h"
#include "data/Map.h"
#include "data/Settings.h"
#include "media/util/Random.h"
#include "sprites/background/BackGround1.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/CheckSideSprite.h"
#include "sprites/engine/CheckPointSprite.h"
#include "sprites/engine/CheckSprite.h"
#include "sprites/engine/CheckUpSprite.h"
#include "sprites/background/Sky.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/scenery/RainPoint.h"
#include "sprites/objects/scenery/SnowFlake.h"

namespace {

// Unknown stands for any name other than the five the level record may give.
enum class BackgroundKind { Blue, Black, Gradient0, Gradient1, RealSky, Unknown };

// An exact, case-sensitive match. An empty name, which DrawBackGround passes when there is no
// current level, gives Unknown.
BackgroundKind KindOf(const std::string& name) {
    if (name == "Blue") return BackgroundKind::Blue;
    if (name == "Black") return BackgroundKind::Black;
    if (name == "GradFill0") return BackgroundKind::Gradient0;
    if (name == "GradFill1") return BackgroundKind::Gradient1;
    if (name == "RealSky") return BackgroundKind::RealSky;
    return BackgroundKind::Unknown;
}

}  // namespace

// True only when a level is loaded and its sky colour is exactly pure blue. Frame draws fog, snow
// and rain only when this holds.
bool TLevelSession::SkyIsBlue() const {
    const TMap* level = CurrentLevel();
    return level && static_cast<uint32_t>(level->SkyColour) == RGB(0, 0, 255);
}

void TLevelSession::DrawBackGround() {
    BackgroundKind kind;
    // The menu's force marks override the level's own background. They are checked in this order,
    // and the first one checked wins: Blue, Black, Gradient0, Gradient1, RealSky.
    if (ctx_.options.ForceBlue)
        kind = BackgroundKind::Blue;
    else if (ctx_.options.ForceBlack)
        kind = BackgroundKind::Black;
    else if (ctx_.options.ForceGradient0)
        kind = BackgroundKind::Gradient0;
    else if (ctx_.options.ForceGradient1)
        kind = BackgroundKind::Gradient1;
    else if (ctx_.options.ForceRealSky)
        kind = BackgroundKind::RealSky;
    else
        kind = KindOf(CurrentLevel() ? CurrentLevel()->BackGround : std::string());
    // An unknown background is reported on the message line, and nothing is filled this frame; the
    // sky sprite's visibility is left as it was.
    if (kind == BackgroundKind::Unknown) {
        ctx_.showError("DrawBackGround时BackGround未定义");
        return;
    }
    try {
        // Set on every call, so turning a RealSky mark off hides the sky sprite again on the next
        // frame.
        if (Sky) Sky->Visible = kind == BackgroundKind::RealSky;
        switch (kind) {
            // ColorMatch turns the RGB value into the surface's pixel value. Black needs no
            // conversion, so it fills with 0.
            case BackgroundKind::Blue: scene_.draw.surface.Fill(scene_.draw.surface.ColorMatch(RGB(0, 0, 255))); break;
            case BackgroundKind::Black: scene_.draw.surface.Fill(0); break;
            case BackgroundKind::Gradient0:
            case BackgroundKind::Gradient1:
                try {
                    // With PreRender on, a gradient surface that was made ready beforehand is
                    // copied in. Without it, the cyan-to-blue gradient is computed live each
                    // frame.
                    if (ctx_.options.PreRender) {
                        scene_.draw.CopySurface(kind == BackgroundKind::Gradient0 ? *scene_.draw.PreGradFill0 : *scene_.draw.PreGradFill1);
                    } else {
                        // The live fill spreads its bands over the window's outer size, as
                        // the original window measured it: the scene_.draw.surface plus its frame.
                        GradientFill(scene_.draw.surface, {0, 0, TDrawKit::kWindowOuterWidth, TDrawKit::kWindowOuterHeight}, RGB(0, 255, 255), RGB(0, 0, 255),
                                     GradientDirection::TopToBottom);
                    }
                } catch (...) {
                    // A gradient failure only reaches the message line. Any other exception falls
                    // to the outer handler and goes to the error log.
                    ctx_.showError("DrawBackGround_GradFill failed");
                }
                break;
            case BackgroundKind::RealSky:
            // RealSky fills nothing here; its picture comes from the sky sprite made visible
            // above.
            case BackgroundKind::Unknown: break;
        }
    } catch (...) {
        companion::ErrorLog("DrawBackGround failed");
    }
}

// A fixed dot grid: every fourth pixel from 4 to 320 across and from 4 to 240 down. That is 80 ×
// 60 = 4800 white pixels each frame.
void TLevelSession::DrawFog() {
    const uint16_t white = scene_.draw.surface.ColorMatch(clWhite);
    for (int x = 4; x <= 320; x += 4)
        for (int y = 4; y <= 240; y += 4) scene_.draw.surface.SetPixel(x, y, white);
}

void TLevelSession::Snow() {
    if (ctx_.options.FastSnow) {
        FastSnow();
        return;
    }
    GameRandom& r = Rng();
    // No flake is made on frames where the roll is above 60, which thins the snowfall.
    if (r.Random(100) > 60) return;
    // Made directly: weather sprites are no map objects and have no factory id.
    auto* flake = new TSnowFlake(&scene_.sprites);
    flake->X = r.Random(640);
    flake->Y = 0;
    // Alpha is at least 55, so even the faintest flake stays partly visible.
    flake->Alpha = 55 + r.Random(200);
}

// Uses the same odds, start row and alpha range as the slow snow. Rain has no fast variant.
void TLevelSession::Rain() {
    GameRandom& r = Rng();
    if (r.Random(100) > 60) return;
    auto* drop = new TRainPoint(&scene_.sprites);
    drop->X = r.Random(640);
    drop->Y = 0;
    drop->Alpha = 55 + r.Random(200);
}

void TLevelSession::FastSnow() {
    GameRandom& r = Rng();
    // Each frame, four randomly chosen slots of the 200-particle pool are respawned at the top. A
    // slot that was still alive is simply overwritten.
    for (int k = 0; k < 4; ++k) {
        SnowParticle& p = snow_[static_cast<size_t>(r.Random(200))];
        p.x = r.Random(640);
        p.y = 0;
        // A roll of 3 gives (3 − 5) × 0.25 = −0.5, a slight drift to the left.
        p.vx = (r.Random(10) - 5) * 0.25;
        p.vy = r.Random(2) + 0.5;
        p.life = 200 + r.Random(200);
    }
    // Each particle moves by its own speed minus the background's scroll, so the flakes stay still
    // against the map while the camera moves.
    const double dx = BackGround ? BackGround->ScrollDX : 0, dy = BackGround ? BackGround->ScrollDY : 0;
    for (SnowParticle& p : snow_) {
        if (p.life <= 0) continue;
        // The life before this frame's decrement sets the brightness, so a particle that just
        // reached 0 still draws once, at 0.
        int lifeBefore = p.life;
        p.x += p.vx - dx;
        p.y += p.vy - dy;
        --p.life;
        // A particle that leaves 0–640 across or 0–240 down dies. Only particles left of x = 320
        // are drawn.
        if (p.x < 0 || p.x > 640 || p.y < 0 || p.y > 240) {
            p.life = 0;
        } else if (p.x < 320 && scene_.draw.ImgSnowFlake) {
            int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
            // Added onto the picture: a flake brightens what is behind it and fades as it ages.
            scene_.draw.ImgSnowFlake->DrawAdd(scene_.draw.surface, Bounds(x, y, scene_.draw.ImgSnowFlake->Width(), scene_.draw.ImgSnowFlake->Height()), 0,
                                        (lifeBefore * 255 - 255) / 400);
        }
    }
}

void TLevelSession::DrawWaterStrip(int& waterPhase_) {
    // Only the main scene gets the strip; the phase is not advanced in other scenes.
    if (scene_.machine.Scene != SceneMain) return;
    const TPictureCollectionItem* water = scene_.draw.Image(ImageListNo::General, "water_transparence");
    // The phase counts up by one and goes back to 0 once the stored value is above 15. The stored
    // value also adds the rounded horizontal scroll. For example, stored 3 with no scroll gives
    // phase 4 and stores 4.
    int phase = waterPhase_ > 15 ? 0 : waterPhase_ + 1;
    int a = BackGround ? static_cast<int>(std::lround(BackGround->ScrollDX)) : 0;
    waterPhase_ = phase + a;
    // The phase is stored before this check, so it keeps counting even when the image is missing.
    if (!water) return;
    // Twenty-two 16-pixel tiles span 352 pixels. Starting 16 pixels left of the phase offset, they
    // cover the 320-pixel width at y = 208.
    for (int i = 0; i < 22; ++i) water->Draw(scene_.draw.surface, 16 * i - a - phase - 16, 208, 0);
}

// The columns keep their places (0, 40, 80, 120, 160) unless the column before needs
// more room: a seven-digit score, 99 lives, four-digit coins and the longest level name
// then still stand apart, with a gap between.
void TLevelSession::LayOutHUD(Canvas& c) {
    constexpr int kGap = 8;
    constexpr int kPlaces[5] = {0, 40, 80, 120, 160};
    int nameWidth = c.TextWidth("World");
    // Every level's shown name is measured, so the column width fits whichever level is played.
    // With no levels loaded, only "World" is measured.
    for (int i = 0; i < ctx_.levelCount(); ++i) nameWidth = std::max(nameWidth, c.TextWidth(scene_.shownLevelName(i)));
    const int widths[5] = {
        nameWidth,
        std::max(c.TextWidth("Life"), c.TextWidth("99")),
        std::max(16, c.TextWidth("9999")),  // the coin icon stands for the label
        std::max(c.TextWidth("Score"), c.TextWidth("9999999")),
        std::max(c.TextWidth("Time"), c.TextWidth("999")),
    };
    int next = 0;
    for (int i = 0; i < 5; ++i) {
        // For example, a name width of 60 gives next = 0 + 60 + 8 = 68. The Life column then
        // starts at 68 instead of 40.
        hudX_[static_cast<size_t>(i)] = std::max(kPlaces[i], next);
        next = hudX_[static_cast<size_t>(i)] + widths[i] + kGap;
    }
    hudLaidOut_ = true;
}

void TLevelSession::DrawHUD() {
    Canvas& c = scene_.draw.surface.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Bold = true;
    c.Font.Size = 8;
    c.Font.Color = clWhite;
    // The layout is done on the first draw, after the font above is set, so the widths are
    // measured in bold size 8.
    if (!hudLaidOut_) LayOutHUD(c);
    const auto [world, life, coin, score, time] = hudX_;
    // Tile 2044 of the tile set is drawn at the coin column as its icon; the column has no text
    // label.
    if (const TPictureCollectionItem* tiles = scene_.draw.Image(ImageListNo::General, "TileSet")) tiles->Draw(scene_.draw.surface, coin - 2, 3, 2044);
    if (ctx_.options.ShowTavioCollision) DrawHeroCollision();
    // A dark ring keeps the white text readable on the white top of a gradient sky.
    c.Font.Outline = true;
    c.TextOut(world, 0, "World");
    c.TextOut(world, 20, scene_.shownLevelName(levelIndex_));
    c.TextOut(life, 0, "Life");
    c.TextOut(life, 20, std::to_string(player.life));
    c.TextOut(coin, 20, std::to_string(player.coin));
    c.TextOut(score, 0, "Score");
    c.TextOut(score, 20, std::to_string(player.score));
    c.TextOut(time, 0, "Time");
    // The timer is shown divided by 20. A full 6000 reads 300, and it turns red from 49 (999 / 20)
    // down.
    if (player.time < 1000) c.Font.Color = clRed;
    c.TextOut(time, 20, std::to_string(player.time / 20));
    c.Font.Color = clWhite;
    // Counts down once per drawn HUD frame. StartLevel sets it only for the first level of a fresh
    // game.
    if (keyHintFrames_ > 0) {
        // The keys in force, under the HUD, for the first seconds of a game.
        --keyHintFrames_;
        c.Font.Color = RGB(255, 255, 0);
        // Rebuilt every frame from the settings' bindings, so a change made on the controls screen
        // shows on the next frame.
        const auto hint = KeyHintLines(scene_.settings.Bindings);
        for (int i = 0; i < 3; ++i) c.TextOut(8, 44 + 12 * i, hint[static_cast<size_t>(i)]);
        c.Font.Color = clWhite;
    }
    if (ctx_.options.ShowSpriteCount) DrawSpriteCounts();
    if (ctx_.options.ShowDebug) DrawDebugInfo();
    c.Font.Outline = false;
    // Released only after the debug displays, which take the same canvas again and draw with the
    // outlined font set here.
    scene_.draw.surface.ReleaseCanvas();
}

void TLevelSession::DrawSpriteCounts() {
    Canvas& c = scene_.draw.surface.GetCanvas();
    // A level index outside the per-level lists counts as 0 entries.
    size_t entries = levelIndex_ >= 0 && static_cast<size_t>(levelIndex_) < ctx_.levelSprites.size()
                         ? ctx_.levelSprites[static_cast<size_t>(levelIndex_)].size()
                         : 0;
    c.TextOut(0, 60, "Sum");
    // The cast to long makes an empty list show −1 rather than wrapping the unsigned size.
    c.TextOut(0, 80, std::to_string(static_cast<long>(entries) - 1));
    c.TextOut(0, 100, "Sprite");
    c.TextOut(0, 120, std::to_string(scene_.sprites.SpriteCount));
}

void TLevelSession::DrawDebugInfo() {
    Canvas& c = scene_.draw.surface.GetCanvas();
    c.TextOut(40, 60, "Map");
    if (BackGround) c.TextOut(40, 80, BackGround->PositionText);
    c.TextOut(100, 60, "Pos1");
    if (State.Tavio)
        c.TextOut(100, 80, std::to_string(std::lround(double(State.Tavio->X))) + "," +
                               std::to_string(std::lround(double(State.Tavio->Y))));
    c.TextOut(50, 100, "Debug");
    c.TextOut(50, 120, DebugText);
}

void TLevelSession::DrawHeroCollision() {
    if (!State.Tavio || !BackGround) return;
    const TPictureCollectionItem* tiles = scene_.draw.Image(ImageListNo::General, "TileSet");
    auto tile = [&](int value, int x, int y) {
        if (tiles && value >= 0) tiles->Draw(scene_.draw.surface, x, y, value);
    };
    // A cross of tiles centred at (80, 80): the hero's own tile in the middle, the probes 16
    // pixels away and the points 32 pixels away. A negative tile value is skipped.
    tile(BackGround->HeroTile, 80, 80);
    tile(State.Tavio->ProbeUp()->Tile, 80, 64);
    tile(State.Tavio->ProbeDown()->Tile, 80, 96);
    tile(State.Tavio->ProbeLeft()->Tile, 64, 80);
    tile(State.Tavio->ProbeRight()->Tile, 96, 80);
    tile(State.Tavio->PointTop()->Tile, 80, 48);
    tile(State.Tavio->PointBelow()->Tile, 80, 112);
    tile(State.Tavio->PointLeft()->Tile, 48, 80);
    tile(State.Tavio->PointRight()->Tile, 112, 80);
    Canvas& c = scene_.draw.surface.GetCanvas();
    c.TextOut(140, 80, "*");
    // A small star map centred at (140, 80). Each touching probe or point adds a star 5 or 10
    // pixels toward its side; null probes are skipped.
    const std::pair<TCheckSprite*, std::pair<int, int>> marks[] = {
        {State.Tavio->ProbeUp(), {140, 75}},         {State.Tavio->ProbeDown(), {140, 85}},       {State.Tavio->ProbeLeft(), {135, 80}},
        {State.Tavio->ProbeRight(), {145, 80}},      {State.Tavio->PointTopLeft(), {135, 75}},    {State.Tavio->PointBottomLeft(), {135, 85}},
        {State.Tavio->PointTopRight(), {145, 75}},   {State.Tavio->PointBottomRight(), {145, 85}}, {State.Tavio->PointTop(), {140, 70}},
        {State.Tavio->PointBelow(), {140, 90}},      {State.Tavio->PointLeft(), {130, 80}},       {State.Tavio->PointRight(), {150, 80}},
    };
    for (const auto& [probe, at] : marks)
        if (probe && probe->Touching) c.TextOut(at.first, at.second, "*");
    // A hero tile of −99 shows as a star; any other value is printed as a number.
    if (BackGround->HeroTile == -99)
        c.TextOut(180, 80, "*");
    else
        c.TextOut(180, 80, std::to_string(BackGround->HeroTile));
    c.TextOut(180, 64, std::to_string(State.Tavio->ProbeUp()->Tile));
    c.TextOut(180, 96, std::to_string(State.Tavio->ProbeDown()->Tile));
}
