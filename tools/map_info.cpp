// zogkit map-info: prints what a map library file holds, as JSON.
#include <zlib.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/GbkText.h"
#include "data/LoadProgress.h"
#include "data/MapLibrary.h"
#include "media/platform/CollectingDialogs.h"
#include "tools/Command.h"

namespace {

// CRC-32 of the cells as little-endian 16-bit values, column by column like the file.
template <class Grid>
uint32_t CellCrc(const Grid& grid) {
    // Only the low 16 bits of each cell are hashed, low byte first, so cells that differ only
    // above bit 15 give the same CRC.
    std::vector<uint8_t> bytes;
    for (const auto& column : grid.Cells)
        for (int32_t v : column) {
            bytes.push_back(static_cast<uint8_t>(v & 0xFF));
            bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
        }
    // A start value of 0 is zlib's initial value for a fresh CRC-32.
    return static_cast<uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

int Run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: zogkit map-info FILE\n");
        return 2;
    }
    CollectingDialogs boxes;
    NoProgress progress;
    MapLibrary lib;
    // Messages raised while creating and loading the library are collected in boxes and end up in
    // the JSON's "messages" array instead of being shown.
    CreateMapLib(lib, boxes);
    // The JSON is printed even when loading was not clean; clean only decides whether the command
    // returns 0 or 1.
    bool clean = LoadMapLib(lib, args[0], false, boxes, progress);

    nlohmann::ordered_json out;
    // Text fields are held as GBK bytes and converted to UTF-8 for the JSON output.
    out["notice"] = GbkToUtf8(lib.MapLib->Notice);
    out["messages"] = boxes.texts;
    out["maps"] = nlohmann::json::array();
    for (const auto& m : lib.MapLib->Maps) {
        nlohmann::ordered_json j;
        j["name"] = GbkToUtf8(m->LevelName);
        j["music"] = GbkToUtf8(m->BackMusic);
        j["background"] = GbkToUtf8(m->BackGround);
        j["sky_colour"] = m->SkyColour;
        j["start_col"] = m->StartCol;
        j["start_row"] = m->StartRow;
        j["further"] = m->Further;
        j["row_skins"] = m->RowSkins;
        j["width"] = m->Width();
        j["height"] = m->Height();
        // Each of the three layers is hashed on its own, so a change shows up in the entry of the
        // layer that changed.
        j["layer_crc32"] = {CellCrc(m->Layers[0]), CellCrc(m->Layers[1]), CellCrc(m->Layers[2])};
        out["maps"].push_back(j);
    }
    const auto& grid = *lib.TileLib->TileList;
    std::vector<uint8_t> attributes;
    for (const auto& column : grid.Cells)
        for (int32_t v : column) attributes.push_back(static_cast<uint8_t>(v));
    out["tile_grid"] = {{"width", grid.Width()},
                        {"height", grid.Height()},
                        {"attributes_crc32", static_cast<uint32_t>(crc32(0L, attributes.data(),
                                                                          static_cast<uInt>(attributes.size())))}};
    out["skins"] = nlohmann::json::array();
    for (const auto& s : lib.TileLib->Skins)
        out["skins"].push_back(nlohmann::ordered_json{{"name", GbkToUtf8(s.SkinName)}, {"rows", s.SkinRows}});
    out["objects"] = nlohmann::json::array();
    for (const auto& o : lib.ObjLib->Objects)
        out["objects"].push_back(nlohmann::ordered_json{{"name", GbkToUtf8(o->ObjName)},
                                                        {"width", o->Width()},
                                                        {"height", o->Height()},
                                                        {"cells_crc32", CellCrc(*o)}});
    std::printf("%s\n", out.dump(2).c_str());
    // 2 for a usage error, 1 for a load with problems, 0 otherwise.
    return clean ? 0 : 1;
}

zogkit::Registrar reg{{"map-info", "map-info FILE", "print a map library's levels, tile set and objects as JSON", Run}};

}  // namespace
