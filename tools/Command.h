// zogkit's subcommands register themselves here, one source file each.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zogkit {

struct Command {
    std::string name;     // "pack-info"
    std::string usage;    // "pack-info FILE"
    std::string summary;  // one line for the help
    std::function<int(const std::vector<std::string>& args)> run;  // returns the exit code
};

std::vector<Command>& Commands();

// In a command's source file: static zogkit::Registrar reg{{"name", "usage", "summary", Run}};
struct Registrar {
    explicit Registrar(Command c) { Commands().push_back(std::move(c)); }
};

}  // namespace zogkit
