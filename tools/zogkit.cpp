// zogkit's entry: dispatches to the registered subcommands.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/Command.h"

namespace zogkit {
std::vector<Command>& Commands() {
    // A function-local static is built on its first call, so it is ready whenever it is first
    // reached, including from other files' static initializers.
    static std::vector<Command> commands;
    return commands;
}
}  // namespace zogkit

namespace {

void PrintHelp() {
    std::printf("usage: zogkit COMMAND [ARGS...]\n\nCommands:\n");
    // A copy is sorted, so the registered order in Commands() is left as it is.
    auto commands = zogkit::Commands();
    std::sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.name < b.name; });
    for (const auto& c : commands) std::printf("  %-40s %s\n", c.usage.c_str(), c.summary.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        PrintHelp();
        // Running with no command is a usage error (2); an explicit help request succeeds (0).
        return argc < 2 ? 2 : 0;
    }
    std::string name = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    // The first command registered under the name runs.
    for (const auto& c : zogkit::Commands())
        if (c.name == name) {
            try {
                // An exception from a command is reported with the command's name and exits with
                // 1.
                return c.run(args);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "zogkit %s: %s\n", name.c_str(), e.what());
                return 1;
            }
        }
    std::fprintf(stderr, "zogkit: unknown command '%s'\n", name.c_str());
    PrintHelp();
    return 2;
}
