// zogkit font-sample: draws sample texts of every font of a font file on the menu blue,
// to look at the fonts as a player sees them.
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "data/DuzFont.h"
#include "media/formats/ByteReader.h"
#include "media/formats/Png.h"
#include "media/draw/Surface.h"
#include "tools/Command.h"

namespace {

// Needs the font file and the output picture; any further arguments replace the built-in sample
// lines for every font drawn.
int Run(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        std::cerr << "usage: zogkit font-sample FONTS.fnt OUT.png [TEXT...]\n";
        return 2;
    }
    try {
        auto fonts = LoadFontTable(args[0]);
        Surface surface(320, 300);
        surface.Fill(surface.ColorMatch(RGB(0, 0, 160)));
        int y = 2;
        const char* firstEnv = std::getenv("ZOG_FONT_FIRST");
        // ZOG_FONT_FIRST=n starts the sheet at font n, clamped to 1..kFontCount; a non-number
        // reads as 0 from atoi and clamps to font 1.
        int first = firstEnv ? std::clamp(std::atoi(firstEnv), 1, kFontCount) - 1 : 0;
        for (int i = first; i < kFontCount; ++i) {
            std::vector<std::string> texts;
            for (size_t a = 2; a < args.size(); ++a) texts.push_back(args[a]);
            if (texts.empty()) {
                // Fonts 2 and 3 (indices 1 and 2) have only capitals in their code sets, so they
                // get upper-case samples.
                texts = {i == 1 || i == 2 ? "PLAY GAME 1-2" : "Play game 1-2",
                         i == 1 || i == 2 ? "QUIZ HIGH SCORE" : "Quiz: High Score!"};
                // These extra lines use codes only some fonts have: font 1's emblems 1-3, font 5's
                // symbols 128-139, 242 and 252, and high codes of fonts 1 and 3.
                if (i == 0) texts.push_back("\x01\x02\x03 \x8c\xb9\xf3 ok?");
                if (i == 4) texts.push_back("\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\xf2\xfc 12345");
                if (i == 2) texts.push_back("\x8c\xa5\xa3 WXYZ");
            }
            for (const std::string& t : texts) {
                fonts[i].DrawString(surface, 4, y, t);
                std::cout << "font " << (i + 1) << " width " << fonts[i].TextWidth(t) << ": " << t << "\n";
                // Lines are spaced by the font's height plus a 2-pixel gap; with the default texts
                // each font adds at least two lines.
                y += fonts[i].DuzStrukt().FontHeight + 2;
            }
        }
        // ZOG_FONT_ZOOM=n writes the picture n times enlarged, to judge single pixels.
        const char* zoomEnv = std::getenv("ZOG_FONT_ZOOM");
        // The zoom is clamped to 1..4, and each output pixel copies the source pixel at (x/zoom,
        // y/zoom), so zoom 3 turns one pixel into a 3x3 block.
        int zoom = zoomEnv ? std::clamp(std::atoi(zoomEnv), 1, 4) : 1;
        Surface big(surface.Width() * zoom, surface.Height() * zoom);
        for (int y = 0; y < big.Height(); ++y)
            for (int x = 0; x < big.Width(); ++x) big.SetPixel(x, y, surface.Pixel(x / zoom, y / zoom));
        if (!WritePng(args[1], big)) {
            std::cerr << "cannot write " << args[1] << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "font-sample: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

zogkit::Registrar reg{{"font-sample", "font-sample FONTS.fnt OUT.png [TEXT...]",
                       "draw sample texts of the six bitmap fonts into a picture", Run}};

}  // namespace
