// Source-to-file conversion shared by the audio commands.
#include "tools/SourcePairs.h"

#include <cctype>
#include <cstdio>
#include <exception>
#include <fstream>

#include "media/util/WholeFile.h"

namespace zogkit {

// Checks each '#' in turn and cuts the line at the first one that opens the line or follows
// whitespace. For example, "c#4 # melody" keeps its sharp, because the '#' at index 1 follows 'c'.
// The second '#' follows a space, so the line becomes "c#4 ".
void StripComment(std::string& line) {
    for (std::size_t pos = 0; (pos = line.find('#', pos)) != std::string::npos; ++pos)
        if (pos == 0 || std::isspace(static_cast<unsigned char>(line[pos - 1]))) {
            line.erase(pos);
            return;
        }
}

// Args alternate SOURCE and OUT, so an odd count or fewer than two prints usage and returns 2.
// Pairs run in order and processing stops at the first failure, so outputs of earlier pairs stay
// written.
int ConvertSourcePairs(const std::string& command, const std::string& usage, const std::vector<std::string>& args,
                       const std::function<std::vector<uint8_t>(std::istream&)>& convert) {
    if (args.size() < 2 || args.size() % 2 != 0) {
        std::fprintf(stderr, "usage: zogkit %s\n", usage.c_str());
        return 2;
    }
    for (std::size_t i = 0; i < args.size(); i += 2) {
        std::ifstream in(args[i]);
        if (!in) {
            std::fprintf(stderr, "zogkit %s: cannot read %s\n", command.c_str(), args[i].c_str());
            return 1;
        }
        std::vector<uint8_t> bytes;
        try {
            bytes = convert(in);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "zogkit %s: %s: %s\n", command.c_str(), args[i].c_str(), e.what());
            return 1;
        }
        if (!WriteWholeFile(args[i + 1], bytes)) {
            std::fprintf(stderr, "zogkit %s: cannot write %s\n", command.c_str(), args[i + 1].c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace zogkit
