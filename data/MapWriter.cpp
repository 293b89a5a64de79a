// Encodes a map library into the bytes of "zog.map".
#include "data/MapWriter.h"

#include <string_view>

#include "data/MapLib.h"
#include "data/MapLibrary.h"
#include "data/ObjLib.h"
#include "data/TileSet.h"

namespace {

class Out {
public:
    // Values arrive as int64 so that negatives and anything over 65535 are caught before the cast.
    // The low byte is written first.
    void U16(int64_t v, const std::string& what) {
        if (v < 0 || v > 0xFFFF) throw MapWriteError(what + " " + std::to_string(v) + " does not fit 16 bits");
        bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    }
    void I32(int32_t v) {
        // The cast to uint32 keeps the two's-complement bits, so -1 is written as four 0xFF bytes,
        // low byte first.
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>((u >> (8 * i)) & 0xFF));
    }
    void Text(std::string_view text, size_t width, const std::string& what) {
        // Longer texts are refused rather than cut, so a name never reads back shorter than it was
        // written.
        if (text.size() > width)
            throw MapWriteError(what + " is " + std::to_string(text.size()) + " bytes, the field holds " +
                                std::to_string(width));
        // MapReader ends a field at its first zero byte, so a text holding one would not read back
        // as written.
        if (text.find('\0') != std::string_view::npos) throw MapWriteError(what + " holds a zero byte");
        bytes.insert(bytes.end(), text.begin(), text.end());
        // A text exactly as wide as its field gets no zero byte, and the reader still takes all of
        // it, as with the 16-byte marks.
        bytes.insert(bytes.end(), width - text.size(), 0);
    }
    template <class Grid>
    void Cells(const Grid& grid, const std::string& what) {
        // Cells are walked in the same order ReadLayer fills them, so what is written here reads
        // back into the same positions.
        for (const auto& column : grid.Cells)
            for (int32_t cell : column) U16(cell, what + " cell");
    }
    std::vector<uint8_t> bytes;
};

}  // namespace

std::vector<uint8_t> EncodeMapLib(const std::string& notice, const TMapLib& maps, const TTileSet& tiles,
                                  const TObjLib& objects) {
    // These three refusals happen before anything is encoded.
    if (maps.Count() > kMaxMaps) throw MapWriteError("more than 255 maps");
    if (objects.Count() > kMaxObjects) throw MapWriteError("more than 255 objects");
    if (!tiles.TileList) throw MapWriteError("the tile set has no grid");
    Out out;
    out.Text(notice, 16, "notice");
    out.U16(maps.Count(), "map count");
    // Each map's fields follow the order ReadMaps reads them in.
    for (const auto& map : maps.Maps) {
        std::string what = "level " + map->LevelName;
        out.Text(map->LevelName, 32, what + " name");
        out.Text(map->BackMusic, 32, what + " music");
        out.Text(map->BackGround, 32, what + " background");
        out.I32(map->SkyColour);
        out.U16(map->StartCol, what + " start column");
        out.U16(map->StartRow, what + " start row");
        for (int32_t v : map->Further) out.U16(v, what + " further value");
        for (int32_t v : map->RowSkins) out.U16(v, what + " row skin");
        out.U16(map->Width(), what + " width");
        out.U16(map->Height(), what + " height");
        for (const auto& layer : map->Layers) out.Cells(layer, what);
    }
    out.Text(kMapMarkMidway, 16, "mark");
    const auto& grid = *tiles.TileList;
    out.U16(grid.Width(), "tile grid width");
    out.U16(grid.Height(), "tile grid height");
    // Tile attributes up to 65535 pass this check, but the reader keeps only their low byte.
    out.Cells(grid, "tile attribute");
    for (const auto& skin : tiles.Skins) {
        out.Text(skin.SkinName, 32, "skin name");
        for (int32_t v : skin.SkinRows) out.U16(v, "skin " + skin.SkinName + " value");
    }
    out.Text(kMapMarkMidway, 16, "mark");
    out.U16(objects.Count(), "object count");
    for (const auto& obj : objects.Objects) {
        out.Text(obj->ObjName, 32, "object name");
        out.U16(obj->Width(), "object " + obj->ObjName + " width");
        out.U16(obj->Height(), "object " + obj->ObjName + " height");
        out.Cells(*obj, "object " + obj->ObjName);
    }
    out.Text(kMapMarkEnd, 16, "mark");
    return std::move(out.bytes);
}
