// Runs a game or tool command line in a shell for a scenario test, its output read and
// dropped (what matters is in the files it writes); gives the status pclose gives.
#pragma once

#include <cstdio>
#include <string>

inline int RunGame(const std::string& cmd) {
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (p == nullptr) return -1;
    char buf[4096];
    while (fread(buf, 1, sizeof buf, p) > 0) {
    }
    return pclose(p);
}
