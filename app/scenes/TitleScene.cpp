// The title scene.
#include "app/scenes/TitleScene.h"

#include <cmath>

#include "app/MainForm.h"
#include "media/util/Random.h"

void TTitleScene::Start() { form_.PlayMusic("title.mid", true); }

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
    return TMainForm::LogoAlpha((form_.SceneTime / 60) % 256 + 128);
}

void TTitleScene::MoveAndDrawSparks() {
    GameRandom& r = Rng();
    const TPictureCollectionItem* spark = form_.ImgLogoSpark;
    for (TLogoSpark& s : sparks_) {
        s.alpha -= s.alphaDecrement;
        s.x += s.vx;
        s.vy += 0.1;
        s.y += s.vy;
        if (s.alpha > 0 && s.x >= 0 && s.x <= TMainForm::kWindowOuterWidth && s.y >= 0 &&
            s.y <= TMainForm::kWindowOuterHeight) {
            if (spark)
                spark->DrawAdd(form_.surface,
                               Bounds(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
                                      spark->Width(), spark->Height()),
                               0, static_cast<int>(std::lround(s.alpha)));
        } else {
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
    TMainForm& f = form_;
    f.surface.Fill(0);
    f.DrawMenuBackground();
    if (f.SubScene == 0) {
        if (const TPictureCollectionItem* logo = f.Image(ImageListNo::General, "Logo"))
            logo->DrawAdd(f.surface, Bounds(20, 30, logo->Width(), logo->Height()), 0, TitleLogoAlpha());
        if (f.SceneTransition(2)) {
            if (f.Game.ShowLetter)
                f.SubScene = 1;
            else
                f.NextScene = SceneMain;
        }
    } else {
        f.DrawText({4, 110, 180, "Oct. 1999"}, {110, 180, "1999.10", clRed, 8});
        f.DrawPicture("Logo_LightBar", 0, 75);
        f.DrawPicture("Logo_Logo", 34, 85);
        MoveAndDrawSparks();
        if (f.SceneTransition(2)) f.NextScene = f.Game.ShowLetter ? SceneLetter : SceneMain;
    }
    f.DrawBorder();
    f.DrawBlinkingPrompt("Press Space to start");
    f.UpdateSceneClock();
}
