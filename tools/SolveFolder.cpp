// The solver's scratch game folder.
#include "tools/SolveFolder.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

// Files of a game folder that the run must not share: its own settings and log are
// written at exit, and "zog.dpr" would open the Debug menu.
bool Private(const std::string& name) {
    // Matches whole, case-sensitive file names only, so any other file of the game folder,
    // whatever it is, still gets linked into the scratch folder.
    return name == "zog.ini" || name == "Log.txt" || name == "zog.dpr" || name == "zog";
}

// The error_code overload reports a missing or unreadable path as "not a file" rather than
// throwing.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

// When /proc/self/exe cannot be read, this falls back to the relative "game" folder. Otherwise the
// result comes from the executable's own folder, whatever the current directory is.
std::string SolveFolder::DefaultGameDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "game";
    return GameDirBeside(exe.parent_path());
}

std::string SolveFolder::GameDirBeside(const fs::path& toolDir) {
    // A shipped game keeps the tool beside the game and its data: that folder first.
    if (IsFile((toolDir / "zog.map").string()) && IsFile((toolDir / "zog.pak").string())) return toolDir.string();
    // The build tree: build/tools/zogkit beside build/game.
    return (toolDir.parent_path() / "game").string();
}

// ZOG_HOME and the working directory are recorded before anything changes, so the destructor can
// give them back. When Fill fails, path_ may already be set, and the destructor still removes that
// folder.
SolveFolder::SolveFolder(const Sources& sources) {
    if (const char* home = std::getenv("ZOG_HOME")) {
        hadHome_ = true;
        oldHome_ = home;
    }
    std::error_code ec;
    oldDir_ = fs::current_path(ec);
    if (!Fill(sources)) return;
    fs::current_path(path_, ec);
    if (ec) {
        problem_ = "cannot enter " + path_.string() + ": " + ec.message();
        return;
    }
    // ZOG_HOME is pointed at the folder only after the change of directory succeeded, so a failed
    // entry leaves the environment as it was.
    entered_ = true;
    ::setenv("ZOG_HOME", path_.c_str(), 1);
}

bool SolveFolder::Fill(const Sources& s) {
    std::error_code ec;
    if (!fs::is_directory(s.gameDir, ec)) {
        problem_ = "no game folder " + s.gameDir + " (give one with --game DIR)";
        return false;
    }
    // The path is made absolute because the links live in another folder, where a relative target
    // would resolve against the scratch folder instead.
    const fs::path game = fs::absolute(s.gameDir, ec);
    const std::string map = s.mapFile.empty() ? (game / "zog.map").string() : s.mapFile;
    const std::string pack = s.packFile.empty() ? (game / "zog.pak").string() : s.packFile;
    for (const std::string* f : {&map, &pack})
        if (!IsFile(*f)) {
            problem_ = "no file " + *f;
            return false;
        }
    std::random_device seed;
    // Up to 20 random names under this pid are tried, such as zogkit-solve-4242-381907.
    // create_directory returns false when the name already exists, so a clash just tries another.
    for (int attempt = 0; attempt < 20 && path_.empty(); ++attempt) {
        fs::path p = fs::temp_directory_path(ec) /
                     ("zogkit-solve-" + std::to_string(::getpid()) + "-" + std::to_string(seed() % 1000000));
        if (fs::create_directory(p, ec)) path_ = p;
    }
    if (path_.empty()) {
        problem_ = "cannot make a scratch folder in " + fs::temp_directory_path(ec).string();
        return false;
    }
    // When the game folder cannot be listed, ec yields an end iterator at once, and only the
    // required links below are made.
    for (const auto& e : fs::directory_iterator(game, ec)) {
        const std::string name = e.path().filename().string();
        // zog.map and zog.pak are skipped here because they are linked below from the chosen
        // sources, which may differ from the folder's own.
        if (Private(name) || name == "zog.map" || name == "zog.pak") continue;
        std::error_code linkError;  // a file that cannot be linked is one the level may not need
        fs::create_symlink(e.path(), path_ / name, linkError);
    }
    std::error_code needed;
    // Unlike the optional links above, these must succeed. needed carries the first failure
    // through the chain, so the later steps are skipped.
    fs::create_symlink(fs::absolute(map, ec), path_ / "zog.map", needed);
    if (!needed) fs::create_symlink(fs::absolute(pack, ec), path_ / "zog.pak", needed);
    // The game folder's settings when it has them, else the game's defaults: enabled,
    // no plug-in levels.
    if (!needed && IsFile((game / "zog.ini").string()))
        fs::copy_file(game / "zog.ini", path_ / "zog.ini", needed);
    else if (!needed && !(std::ofstream(path_ / "zog.ini") << "[ini]\nenable=1\nplugin=0\n"))
        needed = std::make_error_code(std::errc::io_error);
    if (needed) {
        problem_ = "cannot fill " + path_.string() + ": " + needed.message();
        return false;
    }
    return true;
}

// The directory and ZOG_HOME are given back only when the constructor entered the folder.
// remove_all deletes the symlinks themselves, not the game files they point to.
SolveFolder::~SolveFolder() {
    std::error_code ec;
    if (entered_) {
        fs::current_path(oldDir_, ec);
        if (hadHome_)
            ::setenv("ZOG_HOME", oldHome_.c_str(), 1);
        else
            ::unsetenv("ZOG_HOME");
    }
    if (!path_.empty()) fs::remove_all(path_, ec);
}

// Returns true for any of the four options even when its value is bad. ok is only ever set to
// false here, so a caller can check it once after all the options.
bool SolveFolder::TakeOption(const char* command, const std::string& arg, const std::string& value, Sources& sources,
                             double& budget, bool& ok) {
    if (arg == "--game") {
        sources.gameDir = value;
    } else if (arg == "--map") {
        sources.mapFile = value;
    } else if (arg == "--pack") {
        sources.packFile = value;
    } else if (arg == "--budget") {
        double seconds = 0;
        try {
            size_t used = 0;
            // used rejects trailing text such as "10s". stod throws when there is no number or it
            // is out of range, and both cases become 0 and are refused. For example, "90" gives 90
            // seconds, while "0" or "90000" is refused.
            seconds = std::stod(value, &used);
            if (used != value.size() || !std::isfinite(seconds)) seconds = 0;
        } catch (const std::exception&) {
            seconds = 0;
        }
        if (seconds <= 0 || seconds > 86400) {
            std::fprintf(stderr, "zogkit %s: --budget %s: give seconds above 0, at most a day\n", command, value.c_str());
            ok = false;
        } else {
            budget = seconds;
        }
    } else {
        return false;
    }
    return true;
}
