// A scratch working folder for one test: the built game's data files linked in, its
// own "zog.ini" and log, so tests never touch the game folder's files.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BuildPaths.h"

// Owns a per-test folder under the temp directory and makes it the process's working folder and
// ZOG_HOME for its lifetime.
class GameDir {
public:
    explicit GameDir(const std::string& name = "") {
        namespace fs = std::filesystem;
        old_ = fs::current_path();
        // The pid keeps parallel test processes apart. The same name used twice in one process
        // reuses the folder, which the next line wipes.
        path_ = fs::temp_directory_path() / ("zog-test-" + std::to_string(::getpid()) + (name.empty() ? "" : "-" + name));
        fs::remove_all(path_);
        fs::create_directories(path_);
        for (const auto& e : fs::directory_iterator(ZOG_GAME_DIR)) {
            std::string f = e.path().filename().string();
            // These are not linked, so the game's log and settings are written in the scratch
            // folder, not through links into the game folder.
            if (f == "Log.txt" || f == "zog.ini" || f == "zog.dpr" || f == "zog") continue;
            fs::create_symlink(e.path(), path_ / f);
        }
        // A fresh copy of the source settings file, so every test starts from the same settings.
        fs::copy_file(std::string(ZOG_SOURCE_DIR) + "/assets/settings/zog.ini", path_ / "zog.ini");
        fs::current_path(path_);
        ::setenv("ZOG_HOME", path_.c_str(), 1);
    }
    // The error_code overloads keep the destructor from throwing when the old folder or the
    // scratch folder is gone.
    ~GameDir() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
        std::filesystem::remove_all(path_, ec);
        ::unsetenv("ZOG_HOME");
    }
    // Copies are deleted: each copy would wipe the folder and reset the working folder on
    // destruction.
    GameDir(const GameDir&) = delete;
    GameDir& operator=(const GameDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& file) const { return (path_ / file).string(); }

private:
    std::filesystem::path old_;
    std::filesystem::path path_;
};
