// zogkit font-build: renders the six bitmap fonts and writes the game's font file.
#include <iostream>

#include "media/util/WholeFile.h"
#include "tools/Command.h"
#include "tools/font_art.h"

namespace {

// Exactly one argument, the output path, is accepted; any other count prints the usage and returns
// 2.
int Run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::cerr << "usage: zogkit font-build OUT.fnt\n";
        return 2;
    }
    try {
        // Rendering throws std::logic_error for a glyph with no pixels, one wider than 255 or font
        // data past 65535 bytes; the catch below reports it and returns 1.
        auto fonts = fontart::BuildGameFonts();
        std::vector<uint8_t> bytes = WriteFontTable(fonts);
        std::string why;
        if (!WriteWholeFile(args[0], std::span<const uint8_t>(bytes), &why)) {
            std::cerr << "font-build: " << why << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "font-build: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

zogkit::Registrar reg{{"font-build", "font-build OUT.fnt", "render the six bitmap fonts into the font file", Run}};

}  // namespace
