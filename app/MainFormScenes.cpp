// The scenes' start, end and frame routines and what they share.
#include <algorithm>
#include <cmath>

#include "app/GradientFill.h"
#include "app/MainForm.h"
#include "app/SceneTexts.h"
#include "media/Random.h"
#include "data/GameState.h"
#include "companion/Companion.h"
#include "media/Platform.h"
#include "media/Window.h"

// Each frame, the scene loop calls RunScene, which hands control to the frame routine of the
// current Scene; StartScene and EndScene run a scene's own setup and teardown around a change of
// scene. Most frame routines follow the same order: clear the surface, draw the menu background,
// draw the scene's content, then the border and the blinking prompt on top, and finally
// UpdateSceneClock. A routine asks for a change by setting NextScene, except the input and
// game-over frames, which fade and call ChangeScene themselves. SceneTime drives the prompt's
// blinking and the title logo's pulse.
void TMainForm::RunScene() {
    switch (Scene) {
        case SceneTitle: SceneTitleFrame(); break;
        case SceneStory: SceneStoryFrame(); break;
        case SceneHelp: SceneHelpFrame(); break;
        case SceneMain: SceneMainFrame(); break;
        case SceneGameOver: SceneGameOverFrame(); break;
        case SceneHighScore: SceneHighScoreFrame(); break;
        case SceneInput: SceneInputFrame(); break;
        case SceneWater: SceneWaterFrame(); break;
        case SceneLetter: SceneLetterFrame(); break;
        case SceneQuiz: SceneQuizFrame(); break;
        case SceneEnd: SceneEndFrame(); break;
        default: break;  // scene 0: before the first change
    }
}

void TMainForm::StartScene(int n) {
    switch (n) {
        case SceneTitle: PlayMusic("title.mid", true); break;
        case SceneStory:
        case SceneHelp:
            PlayMusic("highscore.mid", true);
            // Story and help share ScrollCounter, so it is reset here to start their text from the
            // bottom again.
            ScrollCounter = 0;
            break;
        case SceneMain:
            // An exception thrown while setting up the main scene is logged and swallowed, so the
            // change of scene still completes.
            try {
                StartSceneMain();
            } catch (...) {
                companion::ErrorLog("StartSceneMain failed");
            }
            break;
        case SceneHighScore: PlayMusic("highscore.mid", true); break;
        // Clearing the name gives each high-score entry an empty field to type into.
        case SceneInput: player.name.clear(); break;
        case SceneWater: StartSceneWater(); break;
        case SceneQuiz: QuizID = 1; break;
        case SceneEnd: StartSceneEnd(); break;
        default: break;
    }
}

void TMainForm::EndScene(int n) {
    switch (n) {
        case SceneMain: EndSceneMain(); break;
        case SceneWater:
            try {
                // A failure while clearing the water scene's sprites is logged rather than passed
                // on to the caller.
                ClearSprites();
            } catch (...) {
                companion::ErrorLog("EndSceneWater程序检测到1个内部指针错误！");
            }
            break;
        case SceneEnd: EndingPicture.reset(); break;
        default: break;
    }
}

// ---------------------------------------------------------------------------------
// Shared drawing

void TMainForm::CopySurface(const Surface& source) {
    // Only the overlap of the two surfaces is copied. For example, a 640×480 source on a 320×240
    // target copies the first 320 pixels of each of the first 240 rows.
    int w = std::min(surface.Width(), source.Width());
    int h = std::min(surface.Height(), source.Height());
    for (int y = 0; y < h; ++y) std::copy(source.Row(y), source.Row(y) + w, surface.Row(y));
}

void TMainForm::DrawMenuBackground() {
    // The pre-rendered gradient is used only when the option is checked and that surface exists.
    // Otherwise the blue-to-black gradient is drawn live on every frame.
    if (Menu.Checked("Option_PreRender") && PreGradFill2)
        CopySurface(*PreGradFill2);
    else
        GradientFill(surface, surface.ClipRect(), RGB(0, 0, 255), RGB(0, 0, 0), GradientDirection::LeftToRight);
}

void TMainForm::DrawBorder() {
    // Only FrameStyle 1 selects "frame_1"; every other value draws "frame_0".
    DrawPicture(FrameStyle == 1 ? "frame_1" : "frame_0", 0, 0);
}

void TMainForm::DrawPicture(std::string_view name, int x, int y) {
    // If the picture cannot be found, nothing is drawn and no error is raised.
    if (const TPictureCollectionItem* picture = Image(1, name)) picture->Draw(surface, x, y, 0);
}

void TMainForm::DrawSceneText(int x, int y, std::string_view text, TColor colour, int size) {
    Canvas& c = surface.GetCanvas();
    // A clear brush leaves the background behind the text visible.
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Color = colour;
    c.Font.Size = size;
    c.Font.Bold = false;
    c.TextOut(x, y, text);
    // Every GetCanvas here is paired with a ReleaseCanvas before any other drawing on the surface.
    surface.ReleaseCanvas();
}

void TMainForm::DrawText(const TBitmapTextForm& bitmap, const TCanvasTextForm& canvas) {
    // The bitmap font is used only when "OptionBeautifulFont" is checked and BitmapTextOut
    // succeeds. Otherwise the canvas form, with its own position, colour and size, is drawn
    // instead.
    if (Menu.Checked("OptionBeautifulFont") && BitmapTextOut(bitmap.font, bitmap.x, bitmap.y, bitmap.text)) return;
    DrawSceneText(canvas.x, canvas.y, canvas.text, canvas.colour, canvas.size);
}

bool TMainForm::BitmapTextOut(int font, int x, int y, std::string_view text) {
    // Returning false when no fonts are loaded is what makes DrawText fall back to canvas text.
    if (!Fonts) return false;
    DrawString(*Fonts, font, surface, x, y, text);
    return true;
}

// The logo's alpha pulses with the scene's clock: k = SceneTime div 60, a 256-step cosine.
int TMainForm::TitleLogoAlpha() const {
    // The maker's logo pulse reads the same table half a period on.
    return LogoAlpha((SceneTime / 60) % 256 + 128);
}

// Each spark fades by its own decrement and moves by its velocity, and gravity adds 0.1 to vy on
// every frame. A spark that has faded out or left the outer window is respawned in place, so the
// pool never grows or shrinks.
void TMainForm::MoveAndDrawSparks() {
    GameRandom& r = Rng();
    for (TLogoSpark& s : LogoSparks) {
        s.alpha -= s.alphaDecrement;
        s.x += s.vx;
        s.vy += 0.1;
        s.y += s.vy;
        if (s.alpha > 0 && s.x >= 0 && s.x <= kWindowOuterWidth && s.y >= 0 && s.y <= kWindowOuterHeight) {
            if (ImgLogoSpark)
                ImgLogoSpark->DrawAdd(surface,
                                      Bounds(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
                                             ImgLogoSpark->Width(), ImgLogoSpark->Height()),
                                      0, static_cast<int>(std::lround(s.alpha)));
        } else {
            s.x = r.Random(310);
            s.y = 70 + r.Random(30);
            // The speeds are symmetric around zero: a draw of 0 gives -2.0, a draw of 10 gives 0,
            // and a draw of 20 gives +2.0.
            s.vx = (r.Random(21) - 10) / 5.0;
            s.vy = (r.Random(21) - 10) / 5.0;
            s.alpha = 255;
            // The decrement sets how long a spark lives. With a decrement of 3, an alpha of 255
            // reaches zero after 85 frames.
            s.alphaDecrement = 3 + r.Random(10);
        }
    }
}

void TMainForm::DrawBlinkingPrompt() {
    // The prompt is shown while SceneTime / 600 is even and hidden while it is odd. For example,
    // SceneTime 0–599 shows it and 600–1199 hides it.
    if ((SceneTime / 600) % 2 != 0) return;
    DrawText({1, 110, 210, "PUSH Space Bar..."}, {110, 210, "PUSH Space Bar...", clWhite, 8});
}

// ---------------------------------------------------------------------------------
// Scene frames

void TMainForm::SceneTitleFrame() {
    surface.Fill(0);
    DrawMenuBackground();
    // Sub-scene 0 shows the additive, pulsing logo. Sub-scene 1 shows the date, light bar, logo
    // and sparks.
    if (SubScene == 0) {
        if (const TPictureCollectionItem* logo = Image(1, "Logo"))
            logo->DrawAdd(surface, Bounds(20, 30, logo->Width(), logo->Height()), 0, TitleLogoAlpha());
        if (SceneTransition(2)) {
            // When a letter is pending, the first transition only moves to sub-scene 1. Without a
            // letter, it goes straight to the main scene.
            if (ShowLetter)
                SubScene = 1;
            else
                NextScene = SceneMain;
        }
    } else {
        DrawText({4, 110, 180, "Oct. 1999"}, {110, 180, "1999.10", clRed, 8});
        DrawPicture("Logo_LightBar", 0, 75);
        DrawPicture("Logo_Logo", 34, 85);
        MoveAndDrawSparks();
        if (SceneTransition(2)) NextScene = ShowLetter ? SceneLetter : SceneMain;
    }
    // The border and the prompt are drawn after the scene's content so that they overlay it.
    DrawBorder();
    DrawBlinkingPrompt();
    UpdateSceneClock();
}

void TMainForm::SceneLetterFrame() {
    surface.Fill(0);
    DrawMenuBackground();
    DrawBorder();
    if (const TPictureCollectionItem* letter = Image(1, "Letter"))
        letter->Draw(surface, (surface.Width() - letter->Width()) / 2, (surface.Height() - letter->Height()) / 2, 0);
    if (SceneTransition(20)) {
        NextScene = SceneMain;
        // Clearing ShowLetter makes later title scenes skip the letter, since both title
        // sub-scenes test it.
        ShowLetter = false;
    }
    DrawBlinkingPrompt();
    UpdateSceneClock();
}

// The story and the key help scroll the same way; they differ in text, length and
// successor, and in their pictures.
void TMainForm::ScrollingTextFrame(std::span<const TSceneTextLine> lines, int wrapAfter, uint8_t next) {
    surface.Fill(0);
    DrawMenuBackground();
    DrawBorder();
    // The help picture is drawn before the text. The story picture is drawn after it, so the story
    // picture covers any text beneath it.
    if (Scene == SceneHelp) DrawPicture("Help", 230, 40);
    ++ScrollCounter;
    for (size_t i = 0; i < lines.size(); ++i) {
        int y = 15 * static_cast<int>(i) - ScrollCounter / 3 + 160;
        // Only the band 61–179 shows text. Lines outside it are skipped, not clipped.
        if (y > 60 && y < 180) DrawSceneText(20, y, lines[i].text, lines[i].colour, lines[i].size);
    }
    if (ScrollCounter > wrapAfter) ScrollCounter = 0;
    if (Scene == SceneStory) DrawPicture("Story", 60, 20);
    if (SceneTransition(20)) NextScene = next;
    DrawBlinkingPrompt();
    UpdateSceneClock();
}

// The story wraps after 2960 counts, which is about 986 pixels of scrolling, and its transition
// leads to the title.
void TMainForm::SceneStoryFrame() { ScrollingTextFrame(StoryText(), 2960, SceneTitle); }

// The help wraps after 800 counts, which is about 266 pixels, and its transition leads to the
// story.
void TMainForm::SceneHelpFrame() { ScrollingTextFrame(HelpText(), 800, SceneStory); }

void TMainForm::DrawHighScoreTable(int pointSize, int top) {
    Canvas& c = surface.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Size = pointSize;
    c.Font.Bold = true;
    // Each entry has one colour: the top entry is white, followed by magenta, red, green and
    // yellow.
    const TColor colours[5] = {clWhite, RGB(255, 0, 255), RGB(255, 0, 0), RGB(0, 170, 0), RGB(210, 210, 0)};
    for (int i = 0; i < THighScoreTable::kEntries; ++i) {
        c.Font.Color = colours[i];
        // Rows are 20 pixels apart, with names at x 90 and scores at x 190. With top 70, the rows
        // fall at 70, 90, 110 and so on.
        c.TextOut(90, top + 20 * i, Settings.HighScores[i].name);
        c.TextOut(190, top + 20 * i, std::to_string(Settings.HighScores[i].score));
    }
    surface.ReleaseCanvas();
}

void TMainForm::SceneHighScoreFrame() {
    surface.Fill(0);
    DrawMenuBackground();
    DrawBorder();
    DrawBlinkingPrompt();
    DrawPicture("HighScore", 90, 40);
    DrawHighScoreTable(10, 70);
    if (SceneTransition(20)) NextScene = SceneTitle;
    UpdateSceneClock();
}

void TMainForm::SceneInputFrame() {
    surface.Fill(0);
    DrawMenuBackground();
    DrawHighScoreTable(8, 70);
    Canvas& c = surface.GetCanvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Size = 8;
    c.Font.Bold = false;
    const std::string name = "Your Name: " + player.name;
    DrawText({1, 100, 180, name}, {100, 180, name, clRed, 8});
    // The hint blinks on the same 600-unit period as the prompt.
    if ((SceneTime / 600) % 2 == 0) {
        c.Font.Size = 10;
        c.Font.Color = clWhite;
        c.TextOut(100, 200, "Enter Your Name...");
    }
    surface.ReleaseCanvas();
    DrawPicture("HighScore", 90, 30);
    UpdateSceneClock();
    // On Button(2), the typed name and the current score are entered into the table, and the scene
    // changes at once without waiting for NextScene.
    if (Input.Has(Button(2))) {
        FadeToBlack();
        Settings.HighScores.Enter(player.name, player.score);
        ChangeScene(SceneHighScore);
    }
}

void TMainForm::SceneInputKey(const KeyEvent& key) {
    if (key.key == Key::Backspace || key.key == Key::Delete) {
        PlayWave("click_enter");
        // Backspace on an empty name plays the click but changes nothing.
        if (!player.name.empty()) player.name.pop_back();
    } else if (IsLetterKey(key.key)) {
        char letter = LetterOf(key.key);
        // When exactly one of Caps Lock and Shift is active, the letter is kept as LetterOf
        // returns it. Otherwise it is shifted by 'a' - 'A', so 'C' becomes 'c'. That shift assumes
        // LetterOf returns an uppercase letter.
        if (key.capsLock != key.shift) {
            player.name += letter;
            PlayWave("click_KEYpress2");
        } else {
            player.name += static_cast<char>(letter - 'A' + 'a');
            PlayWave("click_keypress");
        }
    }
}

void TMainForm::SceneGameOverFrame() {
    surface.Fill(0);
    DrawMenuBackground();
    // While lives remain, this scene shows the coming level's name. Only when lives reach zero
    // does it show "Game Over".
    if (player.life > 0) {
        const std::string level = "Level " + LevelName(player.level);
        DrawText({4, 110, 80, level}, {110, 80, level, clWhite, 12});
    } else {
        DrawText({2, 100, 100, "GAME OVER"}, {100, 100, "Game Over", clRed, 12});
    }
    // This prompt blinks on a 300-unit period, twice as fast as the shared one, and uses its own
    // canvas position and size.
    if ((SceneTime / 300) % 2 == 0)
        DrawText({1, 110, 210, "PUSH Space Bar..."}, {80, 200, "PUSH Space Bar...", clWhite, 16});
    DrawPicture("logo_GameOver", 20, 30);
    UpdateSceneClock();
    if (Input.Has(Button(1))) {
        FadeToBlack();
        // The input scene is reached only when the game is over and the score qualifies for the
        // table. Every other case returns to the main scene.
        if (player.life > 0)
            ChangeScene(SceneMain);
        else if (Settings.HighScores.Qualifies(player.score))
            ChangeScene(SceneInput);
        else
            ChangeScene(SceneMain);
    }
}
