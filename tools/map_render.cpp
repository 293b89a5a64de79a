// zogkit map-render: draws a whole level of a map library as a PNG, objects marked by id.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "companion/Companion.h"
#include "data/LoadProgress.h"
#include "data/MapLibrary.h"
#include "media/formats/Png.h"
#include "media/draw/Surface.h"
#include "media/platform/CollectingDialogs.h"
#include "tools/Command.h"
#include "tools/MapTileSource.h"

namespace {

// 64 * 1024 * 1024 = 67,108,864 pixels; a larger level is refused instead of drawn.
constexpr long kMaxPixels = 64L * 1024 * 1024;

// The argument list is scanned once for "--skin N", wherever it stands.
int Run(const std::vector<std::string>& argsIn) {
    std::vector<std::string> args;
    int skinSet = 0;
    for (size_t i = 0; i < argsIn.size(); ++i) {
        // A "--skin" that is not followed by an integer stays a positional argument, so the count
        // check below then fails with the usage text.
        if (argsIn[i] == "--skin" && i + 1 < argsIn.size() && companion::IsInteger(argsIn[i + 1]))
            skinSet = std::stoi(argsIn[++i]);
        else
            args.push_back(argsIn[i]);
    }
    // skinSet must lie in 0..kSkinSets-1 because it indexes tiles.Skins below.
    if (args.size() != 3 || skinSet < 0 || skinSet >= TTileSet::kSkinSets) {
        std::fprintf(stderr, "usage: zogkit map-render FILE LEVEL OUT.png [--skin 0..9]\n");
        return 2;
    }
    CollectingDialogs boxes;
    NoProgress progress;
    MapLibrary lib;
    CreateMapLib(lib, boxes);
    bool clean = LoadMapLib(lib, args[0], false, boxes, progress);
    // Load messages go to stderr while rendering goes on; clean only decides the final exit code.
    for (const auto& t : boxes.texts) std::fprintf(stderr, "map-render: %s\n", t.c_str());

    // The level by name (the file's GBK bytes; level names are ASCII), else by index.
    CollectingDialogs lookup;
    int index = LevelIndexByName(*lib.MapLib, args[1], lookup);
    // The index fallback is tried only for an integer of at most 5 characters, which keeps
    // std::stoi within int range; a level the library does not have is reported just below.
    if (index < 0 && companion::IsInteger(args[1]) && args[1].size() < 6) index = std::stoi(args[1]);
    const TMap* level = lib.MapLib->Map(index);
    if (!level) {
        std::fprintf(stderr, "map-render: no level \"%s\" in %s\n", args[1].c_str(), args[0].c_str());
        return 1;
    }
    // Each cell is 16 x 16 pixels: a 300 x 100-cell level is 4800 x 1600 = 7,680,000 pixels, well
    // under kMaxPixels.
    long pixels = static_cast<long>(level->Width()) * 16 * level->Height() * 16;
    if (level->Width() == 0 || level->Height() == 0 || pixels > kMaxPixels) {
        std::fprintf(stderr, "map-render: level %d is %d x %d cells, which cannot be drawn\n", index,
                     level->Width(), level->Height());
        return 1;
    }

    const TTileSet& tiles = *lib.TileLib;
    const auto& skinRows = tiles.Skins[static_cast<size_t>(skinSet)].SkinRows;
    // The tiles come from the resource pack built beside the map library.
    std::string packProblem;
    std::string packPath = (std::filesystem::path(args[0]).parent_path() / "zog.pak").string();
    auto source = MakeMapTileSource(static_cast<TColor>(level->SkyColour), packPath, &packProblem);
    // A pack problem does not stop the render; the message says numbered tiles are drawn in place
    // of pictures.
    if (!packProblem.empty()) std::fprintf(stderr, "map-render: %s; drawing numbered tiles\n", packProblem.c_str());
    Surface surface(level->Width() * 16, level->Height() * 16);
    CollectingDialogs tileBoxes;
    for (int c = 0; c < level->Width(); ++c)
        for (int r = 0; r < level->Height(); ++r) {
            // Layer 0 holds the tile of each cell; layer 1, read below, holds object ids.
            int t = level->Layers[0].Get(c, r);
            // The skin the game applies: skin set skinSet's value for the tile's row.
            if (tiles.TileList->Width() > 0 && tiles.TileList->IsSkinTile(t))
                t = tiles.SkinIndex(t, skinRows[static_cast<size_t>(tiles.TileList->RowOf(t))]);
            source->DrawTile(surface, c * 16, r * 16, t);
        }
    // Yellow frames and number text on black label boxes, converted to the surface's 16-bit 565
    // pixels.
    uint16_t frame = ToPixel565(RGB(255, 255, 0)), label = ToPixel565(clBlack);
    for (int c = 0; c < level->Width(); ++c)
        for (int r = 0; r < level->Height(); ++r) {
            int id = level->Layers[1].Get(c, r);
            // Id 0 means no object in the cell.
            if (id == 0) continue;
            int x = c * 16, y = r * 16;
            for (int i = 0; i < 16; ++i) {
                surface.SetPixel(x + i, y, frame);
                surface.SetPixel(x + i, y + 15, frame);
                surface.SetPixel(x, y + i, frame);
                surface.SetPixel(x + 15, y + i, frame);
            }
            int w = SmallNumberWidth(id);
            // The black box starts one pixel inside the frame and is the number's width plus
            // margin, so the yellow number at (x+2, y+2) stands on it.
            surface.FillRect({x + 1, y + 1, x + 3 + w, y + 8}, label);
            DrawSmallNumber(surface, x + 2, y + 2, id, frame);
        }
    if (!WritePng(args[2], surface)) {
        std::fprintf(stderr, "map-render: cannot write %s\n", args[2].c_str());
        return 1;
    }
    // The picture is written even after load problems, but the command then returns 1.
    return clean ? 0 : 1;
}

zogkit::Registrar reg{{"map-render", "map-render FILE LEVEL OUT.png [--skin N]",
                       "draw a level with its tiles and object ids as a PNG", Run}};

}  // namespace
