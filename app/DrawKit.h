// The drawing kit the scenes draw with: the surface, the pack's pictures by list and
// name, the bitmap fonts and the canvas font, the pre-rendered gradients, the border and
// the high-score table. The form creates it and fills it at start-up.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "data/DuzFont.h"
#include "data/GameOptions.h"
#include "data/HighScores.h"
#include "data/ImageLists.h"
#include "data/PictureCollectionItem.h"
#include "media/draw/Surface.h"

class TDXImageListEX;
struct TResLists;

// A text drawn in one of the six bitmap fonts (1..6) with its box's top-left corner at
// (x, y), or, when "Beautiful Font" is unchecked, in the canvas font.
struct TBitmapTextForm {
    int font;
    int x, y;
    std::string_view text;
};
struct TCanvasTextForm {
    int x, y;
    std::string_view text;
    TColor colour;
    int size;  // points
};

class TDrawKit {
public:
    // res: the form's pack lists (empty until start-up loads them, and after shutdown).
    TDrawKit(Surface& surface, const TGameOptions& options, const std::unique_ptr<TResLists>& res)
        : surface(surface), options_(options), res_(res) {}

    Surface& surface;

    // The window's outer size as the scenes measure it: the surface with its frame and
    // menu bar (sparks fly within it; live gradients spread their bands over it).
    static constexpr int kWindowOuterWidth = 320 + 6;
    static constexpr int kWindowOuterHeight = 240 + 45;
    // The maker's logo alpha for logo counter n (pulses 1..253 over 256 frames).
    static int LogoAlpha(int n);

    void DrawMenuBackground();
    void DrawBorder();
    void DrawPicture(std::string_view name, int x, int y);
    void DrawSceneText(int x, int y, std::string_view text, TColor colour, int size);
    // The bitmap form when "Beautiful Font" is checked and the fonts are there, else the
    // canvas form.
    void DrawText(const TBitmapTextForm& bitmap, const TCanvasTextForm& canvas);
    // The prompt at the foot of a scene, shown 600 ms of every 1200 of the scene's time;
    // the title and the letter say plainly what to press.
    void DrawBlinkingPrompt(int sceneTime, std::string_view text = "PUSH Space Bar...");
    void CopySurface(const Surface& source);
    void DrawHighScoreTable(const THighScoreTable& table, int pointSize, int top);
    // Whether a name stands in the high-score table whole, clear of the score column.
    bool NameFitsHighScoreTable(std::string_view name);
    // An image of an image list by name; null (and the message logged) when missing.
    const TPictureCollectionItem* Image(ImageListNo list, std::string_view name);
    // A whole image list of the pack (start-up loads the pack before any scene runs).
    TDXImageListEX& ImageList(ImageListNo list);

    // Start-up: the gradients drawn once, the pictures looked up once, the fonts.
    void PrepareGradients();
    void FindNamedPictures();
    void SetFonts(std::unique_ptr<TDuzFontTable> fonts) { fonts_ = std::move(fonts); }
    // Shutdown: what refers to the pack's lists goes before them.
    void Clear();

    int FrameStyle = 0;  // 1 selects the border "frame_1", else "frame_0"
    std::unique_ptr<Surface> PreGradFill0, PreGradFill1, PreGradFill2;
    // The pictures looked up once at start-up (null when the pack lacks them).
    const TPictureCollectionItem* ImgVODodazi = nullptr;
    const TPictureCollectionItem* ImgLogoLogo = nullptr;
    const TPictureCollectionItem* ImgLogoLightBar = nullptr;
    const TPictureCollectionItem* ImgLogoSpark = nullptr;
    const TPictureCollectionItem* ImgSnowFlake = nullptr;
    const TPictureCollectionItem* ImgGlitter = nullptr;

private:
    // Draws text in bitmap font n; false when the font table is not filled.
    bool BitmapTextOut(int font, int x, int y, std::string_view text);

    const TGameOptions& options_;
    const std::unique_ptr<TResLists>& res_;
    // The six bitmap fonts by DuzFontIndex 1..6 (position 0 is font 1); filled at start-up.
    std::unique_ptr<TDuzFontTable> fonts_;
    // Pictures found by (list, name); null for a name the pack lacks. Valid while the lists are.
    std::map<std::pair<ImageListNo, std::string>, const TPictureCollectionItem*> images_;
};
