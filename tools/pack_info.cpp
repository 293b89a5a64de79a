// zogkit pack-info FILE: what a resource pack holds and what loading it would report, as JSON.
#include <cstdio>

#include <nlohmann/json.hpp>

#include "data/ResPack.h"
#include "tools/Command.h"
#include "tools/PackFiles.h"

namespace {

using json = nlohmann::ordered_json;

// The checksum covers only the R, G, B bytes of each pixel in that order, so pictures with the
// same colours match whatever their bit count; the key and transparency are not included.
uint32_t RgbCrc(const TDIB& dib) {
    std::vector<uint8_t> rgb;
    rgb.reserve(dib.Pixels().size() * 3);
    for (TColor c : dib.Pixels()) {
        rgb.push_back(static_cast<uint8_t>(GetR(c)));
        rgb.push_back(static_cast<uint8_t>(GetG(c)));
        rgb.push_back(static_cast<uint8_t>(GetB(c)));
    }
    return zogkit::Crc32(rgb);
}

json ImageListJson(const TDXImageListEX& list) {
    json items = json::array();
    for (int i = 0; i < list.Count(); ++i) {
        const TPictureCollectionItem& it = list[i];
        // The picture stays JSON null for items that have none.
        json picture = nullptr;
        if (it.Picture()) {
            const TDIB& d = it.Picture()->Dib();
            picture = {{"class", it.Picture()->ClassName()}, {"width", d.Width()},     {"height", d.Height()},
                       {"bit_count", d.BitCount()},          {"rgb_crc32", RgbCrc(d)}};
        }
        items.push_back({{"name", it.Name},
                         {"pattern_width", it.PatternWidth},
                         {"pattern_height", it.PatternHeight},
                         {"skip_width", it.SkipWidth},
                         {"skip_height", it.SkipHeight},
                         {"system_memory", it.SystemMemory},
                         {"transparent", it.Transparent},
                         {"transparent_color", it.TransparentColor},
                         {"pattern_count", it.PatternCount()},
                         {"picture", picture}});
    }
    // The colour table is hashed as B, G, R, 0 per entry, a byte order different from RgbCrc's, so
    // the two checksums cannot be compared with each other.
    std::vector<uint8_t> table;
    for (TColor c : list.ColorTable) {
        table.push_back(static_cast<uint8_t>(GetB(c)));
        table.push_back(static_cast<uint8_t>(GetG(c)));
        table.push_back(static_cast<uint8_t>(GetR(c)));
        table.push_back(0);
    }
    return {{"class", TDXImageListEX::kClassName}, {"items", items}, {"color_table_crc32", zogkit::Crc32(table)}};
}

// Each wave is described by its format fields, plus the size and CRC of its raw data bytes.
json WaveListJson(const TDXWaveList& list) {
    json items = json::array();
    for (int i = 0; i < list.Count(); ++i) {
        const TWaveCollectionItem& w = list[i];
        items.push_back({{"name", w.Name},
                         {"looped", w.Looped},
                         {"max_playing_count", w.MaxPlayingCount},
                         {"format_tag", w.Wave.FormatTag()},
                         {"channels", w.Wave.Channels()},
                         {"samples_per_sec", w.Wave.SamplesPerSec()},
                         {"bits_per_sample", w.Wave.BitsPerSample()},
                         {"data_bytes", w.Wave.data.size()},
                         {"data_crc32", zogkit::Crc32(w.Wave.data)}});
    }
    return {{"class", TDXWaveList::kClassName}, {"items", items}};
}

int Run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: zogkit pack-info FILE\n");
        return 2;
    }
    TResLists lists;
    PackReadResult res;
    // Any failure to read the file is turned into the game's pack-missing message and a failed
    // result instead of propagating, so JSON is still printed.
    try {
        std::vector<uint8_t> bytes = zogkit::ReadWholeFile(args[0]);
        res = ReadResPack(lists, bytes);
    } catch (const std::exception&) {
        // The game's own words for a pack it cannot find.
        res.messages = {kMsgPackMissing};
        res.failed = true;
    }
    json lj = json::array();
    // Only lists whose stream was started are output: streamsStarted 3 gives three image lists and
    // no wave list; the wave list appears only when all seven were started.
    for (int n = 1; n <= std::min(res.streamsStarted, 6); ++n) lj.push_back(ImageListJson(lists.ImageList(n)));
    if (res.streamsStarted == 7) lj.push_back(WaveListJson(lists.WaveList));
    json out = {{"header", res.header},
                {"trailer", res.trailer},
                {"trailer_ok", res.trailerOk},
                {"messages", res.messages},
                {"lists", lj}};
    // The error key appears only when loading failed and gave a reason.
    if (res.failed && !res.error.empty()) out["error"] = res.error;
    // Invalid UTF-8 in names or messages is replaced rather than making dump throw.
    std::printf("%s\n", out.dump(2, ' ', false, json::error_handler_t::replace).c_str());
    return res.Clean() ? 0 : 1;
}

zogkit::Registrar reg{{"pack-info", "pack-info FILE", "print what a resource pack holds, as JSON", Run}};

}  // namespace
