// The whole content of a file as a string (empty when it cannot be read), for tests that
// look into what the game wrote.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline std::string FileText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
