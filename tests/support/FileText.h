// Files in tests: the whole content of a file as a string (empty when it cannot be
// read), for tests that look into what the game wrote, and a file written as given.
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

// Writes text to path as it is (no line-end translation), replacing what was there.
inline void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
