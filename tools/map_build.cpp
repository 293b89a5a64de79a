// zogkit map-build: turns the level sources of assets/maps into the game's "zog.map".
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "data/MapWriter.h"
#include "media/util/WholeFile.h"
#include "tools/Command.h"
#include "tools/MapSource.h"

namespace {

// Exactly two arguments, the source directory and the output file, are accepted; any other count
// returns 2.
int Run(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: zogkit map-build SRC_DIR OUT\n");
        return 2;
    }
    try {
        MapSource src = ReadMapSource(args[0]);
        // The file is written only after reading and encoding succeed; only MapSourceError and
        // MapWriteError are caught below, each reported as one line with exit code 1.
        std::vector<uint8_t> bytes = EncodeMapLib(src.Notice, src.Maps, src.Tiles, src.Objects);
        if (!WriteWholeFile(args[1], bytes)) {
            std::fprintf(stderr, "map-build: cannot write %s\n", args[1].c_str());
            return 1;
        }
        // The summary is printed only after a successful write.
        std::printf("map-build: %s: %d levels, tile grid %d x %d, %d objects, %zu bytes\n", args[1].c_str(),
                    src.Maps.Count(), src.Tiles.TileList->Width(), src.Tiles.TileList->Height(),
                    src.Objects.Count(), bytes.size());
        return 0;
    } catch (const MapSourceError& e) {
        std::fprintf(stderr, "map-build: %s\n", e.what());
    } catch (const MapWriteError& e) {
        std::fprintf(stderr, "map-build: %s\n", e.what());
    }
    // Reached only after one of the two caught errors.
    return 1;
}

zogkit::Registrar reg{{"map-build", "map-build SRC_DIR OUT", "build \"zog.map\" from the level sources", Run}};

}  // namespace
