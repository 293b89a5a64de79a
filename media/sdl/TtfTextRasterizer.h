// The canvas font through SDL_ttf: DejaVu Sans for Latin text and a CJK face for
// anything else, rendered without smoothing (crisp on a 320x240 surface).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "media/draw/TextRasterizer.h"
#include "media/formats/CanvasGlyphs.h"

// The CJK-capable face the menus and canvas use (ZOG_FONT_CJK names another); empty
// when none is installed.
std::string FindCjkFontPath();

class TtfTextRasterizer final : public TextRasterizer {
public:
    TtfTextRasterizer();
    ~TtfTextRasterizer() override;
    const TextMask& Render(std::string_view utf8, int pointSize, bool bold) override;

    // Whether the font files were found; without them text draws nothing.
    bool Ready() const { return ready_; }
    const std::string& Problem() const { return problem_; }

    // One character drawn alone in the face that text of its kind uses (the CJK face for
    // text beyond ASCII), with its left bearing and advance: what "canvas.glyphs" holds.
    // False when the face lacks the character.
    bool RenderGlyph(bool cjkFace, bool bold, int pointSize, char32_t codePoint, CanvasGlyph& glyph);

private:
    struct Face;
    Face* FaceFor(bool cjk, bool bold, int pointSize);

    bool ready_ = false;
    bool ttfInit_ = false;  // this rasterizer holds one of SDL_ttf's init counts
    std::string problem_;
    std::string latinPath_, latinBoldPath_, cjkPath_;
    std::map<std::tuple<bool, bool, int>, std::unique_ptr<Face>> faces_;
    // Recently drawn texts; the overlays repeat the same strings every frame.
    TextMaskCache cache_;
    TextMask empty_;
};
