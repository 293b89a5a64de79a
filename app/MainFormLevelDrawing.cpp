// What scene 4 draws besides the sprites: the background of the level, the weather,
// the water strip, the head-up display and the debug displays.
#include <cmath>

#include "app/GradientFill.h"
#include "app/MainForm.h"
#include "companion/Companion.h"
#include "data/GameState.h"
#include "data/GbkText.h"
#include "media/Random.h"
#include "sprites/Sprite_Factory_Method_Create.h"
#include "sprites/LevelGlobals.h"
#include "sprites/background/BackGround1.h"
#include "sprites/background/Sky.h"
#include "sprites/engine/AlphaSprite.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/CheckPointSprite.h"
#include "sprites/engine/CheckSideSprite.h"
#include "sprites/engine/CheckSprite.h"
#include "sprites/engine/CheckUpSprite.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/TavioSprite.h"

namespace {

// Unknown covers every name KindOf does not match.
enum class BackgroundKind { Blue, Black, Gradient0, Gradient1, RealSky, Unknown };

// Names match exactly, case included.
BackgroundKind KindOf(const std::string& name) {
    if (name == "Blue") return BackgroundKind::Blue;
    if (name == "Black") return BackgroundKind::Black;
    if (name == "GradFill0") return BackgroundKind::Gradient0;
    if (name == "GradFill1") return BackgroundKind::Gradient1;
    if (name == "RealSky") return BackgroundKind::RealSky;
    return BackgroundKind::Unknown;
}

}  // namespace

// False without a level. Otherwise true only for a sky colour of exactly RGB(0, 0, 255), which
// gates the weather in SceneMainFrame.
bool TMainForm::SkyIsBlue() const {
    const TMap* level = CurrentLevel();
    return level && static_cast<uint32_t>(level->SkyColour) == RGB(0, 0, 255);
}

void TMainForm::DrawBackGround() {
    BackgroundKind kind;
    // The first checked force option wins, from 1 to 5. Without any, the level's BackGround name
    // decides.
    if (Menu.Checked("Option_ForceBackGround_1"))
        kind = BackgroundKind::Blue;
    else if (Menu.Checked("Option_ForceBackGround_2"))
        kind = BackgroundKind::Black;
    else if (Menu.Checked("Option_ForceBackGround_3"))
        kind = BackgroundKind::Gradient0;
    else if (Menu.Checked("Option_ForceBackGround_4"))
        kind = BackgroundKind::Gradient1;
    else if (Menu.Checked("Option_ForceBackGround_5"))
        kind = BackgroundKind::RealSky;
    else
        kind = KindOf(CurrentLevel() ? CurrentLevel()->BackGround : std::string());
    // An unknown background only sets ErrorText. Nothing is filled this frame.
    if (kind == BackgroundKind::Unknown) {
        ErrorText = "DrawBackGround时BackGround未定义";
        return;
    }
    try {
        // The sky sprite is shown only for RealSky. In that case this switch fills nothing, and
        // the sky sprite is what gets drawn.
        if (Sky) Sky->Visible = kind == BackgroundKind::RealSky;
        switch (kind) {
            case BackgroundKind::Blue: surface.Fill(surface.ColorMatch(RGB(0, 0, 255))); break;
            case BackgroundKind::Black: surface.Fill(0); break;
            case BackgroundKind::Gradient0:
            case BackgroundKind::Gradient1:
                try {
                    if (Menu.Checked("Option_PreRender")) {
                        // The pre-rendered gradient surfaces are dereferenced without a check, so
                        // they must exist while Option_PreRender is checked.
                        CopySurface(kind == BackgroundKind::Gradient0 ? *PreGradFill0 : *PreGradFill1);
                    } else {
                        // The live fill spreads its bands over the window's outer size, as
                        // the original window measured it: the surface plus its frame.
                        GradientFill(surface, {0, 0, kWindowOuterWidth, kWindowOuterHeight}, RGB(0, 255, 255), RGB(0, 0, 255),
                                     GradientDirection::TopToBottom);
                    }
                } catch (...) {
                    ErrorText = "DrawBackGround_GradFill failed";
                }
                break;
            case BackgroundKind::RealSky:
            case BackgroundKind::Unknown: break;
        }
    } catch (...) {
        companion::ErrorLog("DrawBackGround failed");
    }
}

void TMainForm::DrawFog() {
    const uint16_t white = surface.ColorMatch(clWhite);
    // Puts a white dot every 4 px, 80 columns by 60 rows.
    for (int x = 4; x <= 320; x += 4)
        for (int y = 4; y <= 240; y += 4) surface.SetPixel(x, y, white);
}

// Weather sprites join the game with the scenery; until their class is in the factory's
// table, the weather makes nothing (and says nothing every frame).
TSprite* TMainForm::CreateWeatherSprite(std::string_view className) {
    // Searches the factory table by class name and needs the id to be defined. A null result makes
    // Snow and Rain skip their drop.
    for (int id = 0; id < kSpriteClassCount; ++id)
        if (SpriteClassTable(id).Name == className && IsSpriteIdDefined(id))
            return CreateSpriteById(SpriteEngine.get(), id);
    return nullptr;
}

void TMainForm::Snow() {
    if (Menu.Checked("Option_fastsnow")) {
        FastSnow();
        return;
    }
    GameRandom& r = Rng();
    // Returns early whenever Random(100) exceeds 60.
    if (r.Random(100) > 60) return;
    if (TSprite* flake = CreateWeatherSprite("TSnowFlake")) {
        // Flakes may start anywhere over 640 px, twice the 320 px view.
        flake->X = r.Random(640);
        flake->Y = 0;
        SetWeatherAlpha(*flake, 55 + r.Random(200));
    }
}

void TMainForm::Rain() {
    GameRandom& r = Rng();
    if (r.Random(100) > 60) return;
    if (TSprite* drop = CreateWeatherSprite("TRainPoint")) {
        drop->X = r.Random(640);
        drop->Y = 0;
        SetWeatherAlpha(*drop, 55 + r.Random(200));
    }
}

void TMainForm::FastSnow() {
    GameRandom& r = Rng();
    for (int k = 0; k < 4; ++k) {
        // Four random slots out of the 200 are re-seeded each frame, and a live particle in one of
        // them is simply replaced.
        SnowParticle& p = snow_[static_cast<size_t>(r.Random(200))];
        p.x = r.Random(640);
        p.y = 0;
        p.vx = (r.Random(10) - 5) * 0.25;
        p.vy = r.Random(2) + 0.5;
        p.life = 200 + r.Random(200);
    }
    // Subtracting the scroll keeps the flakes moving with the map.
    const double dx = BackGround ? BackGround->ScrollDX : 0, dy = BackGround ? BackGround->ScrollDY : 0;
    for (SnowParticle& p : snow_) {
        if (p.life <= 0) continue;
        int lifeBefore = p.life;
        p.x += p.vx - dx;
        p.y += p.vy - dy;
        --p.life;
        // A flake that leaves the 640 by 240 field dies. Only flakes left of x 320 are drawn.
        if (p.x < 0 || p.x > 640 || p.y < 0 || p.y > 240) {
            p.life = 0;
        } else if (p.x < 320 && ImgSnowFlake) {
            int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
            ImgSnowFlake->DrawAlpha(surface, Bounds(x, y, ImgSnowFlake->Width(), ImgSnowFlake->Height()), 0,
                                    (lifeBefore * 255 - 255) / 400);
        }
    }
}

void TMainForm::DrawWaterStrip() {
    if (Scene != SceneMain) return;
    const TPictureCollectionItem* water = Image(1, "water_transparence");
    // The phase counts up by one per call and restarts at 0 after 16. The current scroll is added
    // into the stored phase and also subtracted from the drawn x.
    int phase = waterPhase_ > 15 ? 0 : waterPhase_ + 1;
    int a = BackGround ? static_cast<int>(std::lround(BackGround->ScrollDX)) : 0;
    waterPhase_ = phase + a;
    if (!water) return;
    for (int i = 0; i < 22; ++i) water->Draw(surface, 16 * i - a - phase - 16, 208, 0);
}

void TMainForm::SetWeatherAlpha(TSprite& sprite, int alpha) {
    // Only alpha sprites take the value. Any other sprite is left as it is.
    if (auto* a = dynamic_cast<TAlphaSprite*>(&sprite)) a->Alpha = alpha;
}

// The canvas is taken once and released at the end. The font set here also serves the collision,
// count and debug displays.
void TMainForm::DrawHUD() {
    if (const TPictureCollectionItem* tiles = Image(1, "TileSet")) tiles->Draw(surface, 78, 3, 2044);
    Canvas& c = surface.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Bold = true;
    c.Font.Size = 8;
    c.Font.Color = clWhite;
    if (Menu.Checked("OptionShowTavioCollision")) DrawHeroCollision();
    c.TextOut(0, 0, "World");
    c.TextOut(0, 20, LevelName(player.level));
    c.TextOut(40, 0, "Life");
    c.TextOut(40, 20, std::to_string(player.life));
    c.TextOut(80, 20, std::to_string(player.coin));
    c.TextOut(120, 0, "Score");
    c.TextOut(120, 20, std::to_string(player.score));
    c.TextOut(160, 0, "Time");
    // player.time is shown divided by 20, so 6000 reads 300. It turns red below 1000 ticks, under
    // 50 shown.
    if (player.time < 1000) c.Font.Color = clRed;
    c.TextOut(160, 20, std::to_string(player.time / 20));
    c.Font.Color = clWhite;
    if (Menu.Checked("OptionShowSpriteCount")) DrawSpriteCounts();
    if (Menu.Checked("OptionShowDebug")) DrawDebugInfo();
    surface.ReleaseCanvas();
}

void TMainForm::DrawSpriteCounts() {
    Canvas& c = surface.GetCanvas();
    size_t entries = player.level >= 0 && static_cast<size_t>(player.level) < LevelSprites.size()
                         ? LevelSprites[static_cast<size_t>(player.level)].size()
                         : 0;
    c.TextOut(0, 60, "Sum");
    // The cast to long makes an empty list show -1 instead of a huge unsigned number.
    c.TextOut(0, 80, std::to_string(static_cast<long>(entries) - 1));
    c.TextOut(0, 100, "Sprite");
    c.TextOut(0, 120, std::to_string(SpriteEngine->SpriteCount));
}

void TMainForm::DrawDebugInfo() {
    Canvas& c = surface.GetCanvas();
    c.TextOut(40, 60, "Map");
    if (BackGround) c.TextOut(40, 80, BackGround->PositionText);
    c.TextOut(100, 60, "Pos1");
    if (Tavio)
        c.TextOut(100, 80, std::to_string(std::lround(double(Tavio->X))) + "," +
                               std::to_string(std::lround(double(Tavio->Y))));
    c.TextOut(50, 100, "Debug");
    // DebugText holds the level index last found by DefaultSuccessor or LevelIndexByNameFlow.
    c.TextOut(50, 120, DebugText);
}

void TMainForm::DrawHeroCollision() {
    if (!Tavio || !BackGround) return;
    const TPictureCollectionItem* tiles = Image(1, "TileSet");
    auto tile = [&](int value, int x, int y) {
        if (tiles && value >= 0) tiles->Draw(surface, x, y, value);
    };
    // The tile under the hero is drawn at (80, 80). The tiles its probes report form a cross
    // around it at 16 and 32 px.
    tile(BackGround->HeroTile, 80, 80);
    tile(Tavio->ProbeUp()->Tile, 80, 64);
    tile(Tavio->ProbeDown()->Tile, 80, 96);
    tile(Tavio->ProbeLeft()->Tile, 64, 80);
    tile(Tavio->ProbeRight()->Tile, 96, 80);
    tile(Tavio->PointTop()->Tile, 80, 48);
    tile(Tavio->PointBelow()->Tile, 80, 112);
    tile(Tavio->PointLeft()->Tile, 48, 80);
    tile(Tavio->PointRight()->Tile, 112, 80);
    Canvas& c = surface.GetCanvas();
    c.TextOut(140, 80, "*");
    const std::pair<TCheckSprite*, std::pair<int, int>> marks[] = {
        {Tavio->ProbeUp(), {140, 75}},        {Tavio->ProbeDown(), {140, 85}},
        {Tavio->ProbeLeft(), {135, 80}},      {Tavio->ProbeRight(), {145, 80}},
        {Tavio->PointTopLeft(), {135, 75}},   {Tavio->PointBottomLeft(), {135, 85}},
        {Tavio->PointTopRight(), {145, 75}},  {Tavio->PointBottomRight(), {145, 85}},
        {Tavio->PointTop(), {140, 70}},       {Tavio->PointBelow(), {140, 90}},
        {Tavio->PointLeft(), {130, 80}},      {Tavio->PointRight(), {150, 80}},
    };
    // A star marks each probe that touches something, around the centre star at (140, 80).
    for (const auto& [probe, at] : marks)
        if (probe && probe->Touching) c.TextOut(at.first, at.second, "*");
    // -99 in HeroTile is shown as a star, not as a number.
    if (BackGround->HeroTile == -99)
        c.TextOut(180, 80, "*");
    else
        c.TextOut(180, 80, std::to_string(BackGround->HeroTile));
    c.TextOut(180, 64, std::to_string(Tavio->ProbeUp()->Tile));
    c.TextOut(180, 96, std::to_string(Tavio->ProbeDown()->Tile));
}
