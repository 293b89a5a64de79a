// Runs the built game with a command line in a shell, from the current folder; its
// standard output and error go to outputFile (to the test's own when it is empty).
// prefix: shell words before the command (limits, environment). Gives the exit status,
// -1 when the game did not exit by itself.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "BuildPaths.h"

inline int Zog(const std::string& args, const std::string& outputFile = "", const std::string& prefix = "") {
    std::string cmd = prefix + "SDL_AUDIODRIVER=dummy '" + std::string(ZOG_EXE) + "' " + args;
    if (!outputFile.empty()) cmd += " > '" + outputFile + "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
