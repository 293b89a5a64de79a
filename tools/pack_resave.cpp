// zogkit pack-resave IN OUT: load a pack as the game does and write it back with the game's writer.
#include <cstdio>

#include "data/ResPack.h"
#include "tools/Command.h"
#include "tools/PackFiles.h"

namespace {

int Run(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: zogkit pack-resave IN OUT\n");
        return 2;
    }
    TResLists lists;
    PackReadResult res = ReadResPack(lists, zogkit::ReadWholeFile(args[0]));
    for (const std::string& m : res.messages) std::fprintf(stderr, "pack-resave: %s\n", m.c_str());
    SaveResPack(lists, args[1], false);
    return res.Clean() ? 0 : 1;
}

zogkit::Registrar reg{{"pack-resave", "pack-resave IN OUT", "load a resource pack and write it with the game's writer", Run}};

}  // namespace
