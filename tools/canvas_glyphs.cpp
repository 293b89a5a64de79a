// zogkit canvas-glyphs: the canvas font as single-glyph masks ("canvas.glyphs") for the
// browser's build, rendered by the windowed build's own font renderer.
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

#include "media/formats/CanvasGlyphs.h"
#include "media/formats/Utf8.h"
#include "media/sdl/TtfTextRasterizer.h"
#include "media/util/WholeFile.h"
#include "tools/Command.h"

namespace {

// The point sizes the game's canvas text uses lie well inside these.
constexpr int kSmallestSize = 6;
constexpr int kLargestSize = 20;

int Run(const std::vector<std::string>& args) {
    if (args.empty()) {
        std::cerr << "usage: zogkit canvas-glyphs OUT [TEXT_FILE...]\n";
        return 2;
    }
    // Every ASCII character in every face; the characters beyond ASCII that the game's texts
    // hold (its sources and data sources, given as files) in the CJK faces too.
    std::set<char32_t> latin, wide;
    for (char32_t c = 0x20; c < 0x7F; ++c) latin.insert(c);
    for (size_t f = 1; f < args.size(); ++f) {
        std::ifstream in(args[f], std::ios::binary);
        if (!in) {
            std::cerr << "canvas-glyphs: cannot read " << args[f] << "\n";
            return 1;
        }
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (size_t i = 0; i < text.size();) {
            bool ok = true;
            const char32_t cp = utf8::Decode(text, i, &ok);
            if (ok && cp >= 0x80) wide.insert(cp);
        }
    }
    TtfTextRasterizer ttf;
    if (!ttf.Ready()) {
        std::cerr << "canvas-glyphs: " << ttf.Problem() << "\n";
        return 1;
    }
    CanvasGlyphs glyphs;
    for (bool cjk : {false, true})
        for (bool bold : {false, true})
            for (int size = kSmallestSize; size <= kLargestSize; ++size) {
                CanvasGlyphFace face;
                face.cjk = cjk;
                face.bold = bold;
                face.pointSize = size;
                auto add = [&](char32_t cp) {
                    CanvasGlyph g;
                    if (ttf.RenderGlyph(cjk, bold, size, cp, g)) face.glyphs.emplace(cp, std::move(g));
                };
                for (char32_t cp : latin) add(cp);
                if (cjk)
                    for (char32_t cp : wide) add(cp);
                glyphs.faces.push_back(std::move(face));
            }
    std::vector<uint8_t> bytes = WriteCanvasGlyphs(glyphs);
    std::string why;
    if (!WriteWholeFile(args[0], std::span<const uint8_t>(bytes), &why)) {
        std::cerr << "canvas-glyphs: " << why << "\n";
        return 1;
    }
    return 0;
}

zogkit::Registrar reg{{"canvas-glyphs", "canvas-glyphs OUT [TEXT_FILE...]",
                       "render the canvas font's glyphs for the browser's build", Run}};

}  // namespace
