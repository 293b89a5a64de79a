// zogkit pack-export FILE DIR: every picture of a pack as a PNG, plus a labelled contact sheet per list.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "data/ResPack.h"
#include "media/draw/Canvas.h"
#include "media/formats/Png.h"
#include "media/draw/Surface.h"
#include "media/sdl/TtfTextRasterizer.h"
#include "tools/Command.h"
#include "tools/PackFiles.h"

namespace {

// A file name from an item name: letters, digits and a few marks kept, the rest '_'.
std::string FileStem(const std::string& name, int index) {
    // Each byte is tested as an unsigned char, so std::isalnum never receives a negative value;
    // any byte that is not kept becomes '_', so "Hero 01.bmp" becomes "Hero_01_bmp".
    std::string s;
    for (unsigned char c : name) s += (std::isalnum(c) || c == '-' || c == '_' || c == '[' || c == ']') ? char(c) : '_';
    // Only a truly empty name falls back to the index, e.g. index 7 gives "item7"; a name made
    // only of dropped characters still yields underscores.
    return s.empty() ? "item" + std::to_string(index) : s;
}

// Pictures with Transparent unset never have a key colour; otherwise both colours are compared
// after ToPixel565, so two TColor values that map to the same 565 pixel both count as the key.
bool IsKey(const TPictureCollectionItem& it, TColor c) {
    return it.Transparent && ToPixel565(c) == ToPixel565(it.TransparentColor);
}

// Position and size of one picture on a contact sheet, filled by the layout pass and read by the
// drawing pass; w is the wider of the scaled picture and its label, h is only the scaled picture
// height, and the label goes below it.
struct Cell {
    const TPictureCollectionItem* item;
    int x, y, w, h;
    int zoom;  // small pictures are shown enlarged so their pixels can be judged
};

int ZoomFor(const TPictureCollectionItem& it) {
    // Items without a picture are never enlarged.
    if (!it.Picture()) return 1;
    int side = std::max(it.Width(), it.Height());
    // The zoom grows as the longer side shrinks: side 20 gives 96/20 = 4, side 40 gives 2, side
    // 100 gives 0, which is clamped to 1; max(side,1) keeps a zero size from dividing by zero.
    int zoom = std::clamp(96 / std::max(side, 1), 1, 4);
    while (zoom > 1 && it.Picture()->Dib().Width() * zoom > 600) --zoom;
    // The loop above lowers the zoom until the scaled DIB width is at most 600, e.g. a 200-pixel
    // DIB at zoom 4 (800) drops to 3 (600).
    return zoom;
}

void ContactSheet(const TDXImageListEX& list, const std::string& path, const std::string& title,
                  TtfTextRasterizer& text) {
    constexpr int kPad = 6, kLabel = 14, kMinWidth = 640;
    // The sheet is at least 640 wide and grows so the widest unscaled DIB fits with padding on
    // both sides.
    int sheetWidth = kMinWidth;
    for (int i = 0; i < list.Count(); ++i)
        if (list[i].Picture()) sheetWidth = std::max(sheetWidth, list[i].Picture()->Dib().Width() + 2 * kPad);
    // A 1x1 surface is used only to measure labels at font size 8, the same size used to draw them
    // later, because the real sheet's size depends on this layout.
    Surface probe(1, 1, &text);
    Canvas& pc = probe.GetCanvas();
    pc.Font.Size = 8;
    std::vector<Cell> cells;
    // The first row starts 18 pixels lower to leave room for the title.
    int x = kPad, y = kPad + 18, rowHeight = 0;
    for (int i = 0; i < list.Count(); ++i) {
        const TPictureCollectionItem& it = list[i];
        int zoom = ZoomFor(it);
        // Items without a picture reserve a 16x16 slot so their label still has a place.
        int pw = it.Picture() ? it.Picture()->Dib().Width() * zoom : 16;
        int ph = it.Picture() ? it.Picture()->Dib().Height() * zoom : 16;
        int w = std::max(pw, pc.TextWidth(it.Name.empty() ? "-" : it.Name));
        // A cell that would cross the right edge starts a new row, but only if it is not already
        // first in its row, so an overwide cell gets a row of its own instead of wrapping again
        // and again.
        if (x + w + kPad > sheetWidth && x > kPad) {
            x = kPad;
            // The next row starts below the tallest picture of this row, plus a label line and
            // padding.
            y += rowHeight + kLabel + kPad;
            rowHeight = 0;
        }
        cells.push_back({&it, x, y, w, ph, zoom});
        x += w + kPad * 2;
        rowHeight = std::max(rowHeight, ph);
    }
    // The height is capped at 16384 pixels, so an overlong layout is cut off at the bottom of the
    // sheet.
    int sheetHeight = std::min(y + rowHeight + kLabel + kPad, 16384);
    Surface sheet(sheetWidth, sheetHeight, &text);
    sheet.Fill(sheet.ColorMatch(RGB(40, 44, 52)));
    Canvas& c = sheet.GetCanvas();
    // A clear brush draws text without a filled background box.
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Size = 9;
    c.Font.Bold = true;
    c.Font.Color = clWhite;
    c.TextOut(kPad, 3, title);
    c.Font.Bold = false;
    c.Font.Size = 8;
    for (const Cell& cell : cells) {
        const TPictureCollectionItem& it = *cell.item;
        if (it.Picture()) {
            const TDIB& d = it.Picture()->Dib();
            for (int py = 0; py < d.Height(); ++py)
                for (int px = 0; px < d.Width(); ++px) {
                    TColor col = d.PixelAt(px, py);
                    // A checkerboard shows through transparent pixels.
                    if (IsKey(it, col)) col = ((px / 4 + py / 4) & 1) ? RGB(96, 96, 96) : RGB(128, 128, 128);
                    const int z = cell.zoom;
                    // Each source pixel is drawn as a z-by-z square.
                    sheet.FillRect(Bounds(cell.x + px * z, cell.y + py * z, z, z), sheet.ColorMatch(col));
                }
            // Pattern boundaries as a faint tick below the picture.
            for (int p = 0; p < it.PatternCount(); ++p) {
                TRect r = it.PatternRect(p);
                const int z = cell.zoom, bottom = cell.y + d.Height() * z;
                // Each pattern gets a thin line one pixel under the picture, ending one pixel
                // short of the pattern's right edge so that neighbouring patterns stay visibly
                // apart.
                sheet.FillRect({cell.x + r.Left * z, bottom + 1, cell.x + r.Right * z - 1, bottom + 2},
                               sheet.ColorMatch(RGB(90, 160, 90)));
            }
        }
        c.Font.Color = RGB(230, 230, 200);
        // The empty-name "-" matches the text measured during layout, so the label fits the cell
        // width.
        c.TextOut(cell.x, cell.y + cell.h + 2, it.Name.empty() ? "-" : it.Name);
    }
    WritePng(path, sheet);
}

int Run(const std::vector<std::string>& args) {
    // Anything other than exactly two arguments exits with 2.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: zogkit pack-export FILE DIR\n");
        return 2;
    }
    TResLists lists;
    // A file that cannot be read throws here, and main reports it and returns 1.
    PackReadResult res = ReadResPack(lists, zogkit::ReadWholeFile(args[0]));
    // Load messages are only reported; the export continues with whatever was loaded.
    for (const std::string& m : res.messages) std::fprintf(stderr, "pack-export: %s\n", m.c_str());
    std::filesystem::create_directories(args[1]);
    TtfTextRasterizer text;
    int written = 0;
    // All six image lists are exported even if loading stopped early, so every list gets a
    // directory and a contact sheet, even if it is empty.
    for (int n = 1; n <= 6; ++n) {
        const TDXImageListEX& list = lists.ImageList(n);
        std::string listName = "ImageList" + std::to_string(n);
        std::filesystem::path dir = std::filesystem::path(args[1]) / listName;
        std::filesystem::create_directories(dir);
        std::set<std::string> used;
        for (int i = 0; i < list.Count(); ++i) {
            const TPictureCollectionItem& it = list[i];
            // Items without a picture or with an empty DIB get no PNG, but they still appear on
            // the contact sheet.
            if (!it.Picture() || it.Picture()->Dib().Empty()) continue;
            const TDIB& d = it.Picture()->Dib();
            std::vector<uint8_t> rgba;
            rgba.reserve(d.Pixels().size() * 4);
            for (TColor col : d.Pixels()) {
                rgba.push_back(static_cast<uint8_t>(GetR(col)));
                rgba.push_back(static_cast<uint8_t>(GetG(col)));
                rgba.push_back(static_cast<uint8_t>(GetB(col)));
                // Key-colour pixels keep their RGB but get alpha 0; all other pixels are fully
                // opaque.
                rgba.push_back(IsKey(it, col) ? 0 : 255);
            }
            std::string stem = FileStem(it.Name, i);
            while (!used.insert(stem).second) stem += "_";
            // Only files that WritePngRgba reports as written are counted.
            if (WritePngRgba((dir / (stem + ".png")).string(), d.Width(), d.Height(), rgba)) ++written;
        }
        ContactSheet(list, (std::filesystem::path(args[1]) / (listName + ".png")).string(),
                     listName + " (" + std::to_string(list.Count()) + " items)", text);
    }
    std::printf("%d pictures and 6 contact sheets written to %s\n", written, args[1].c_str());
    // Exit 0 only when loading was clean, 1 otherwise, even if every file was written.
    return res.Clean() ? 0 : 1;
}

zogkit::Registrar reg{{"pack-export", "pack-export FILE DIR", "write every picture of a pack as PNG, with contact sheets", Run}};

}  // namespace
