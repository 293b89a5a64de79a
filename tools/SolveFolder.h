// The solver's scratch game folder: the game's data files linked in from a game folder
// (a map library or a pack given apart taking the place of the folder's own), a settings
// file of its own, and the working directory and ZOG_HOME pointed at it while it lives,
// so a search never writes into the game's folder.
#pragma once

#include <filesystem>
#include <string>

class SolveFolder {
public:
    struct Sources {
        std::string gameDir;   // the folder the game runs from ("zog.pak", "zog.map", tunes ...)
        std::string mapFile;   // empty: the game folder's "zog.map"
        std::string packFile;  // empty: the game folder's "zog.pak"
    };

    // Ok() is false (Problem() says why) when a source is missing or the folder cannot be made.
    explicit SolveFolder(const Sources& sources);
    // Gives back the working directory and ZOG_HOME and removes the folder.
    ~SolveFolder();
    SolveFolder(const SolveFolder&) = delete;
    SolveFolder& operator=(const SolveFolder&) = delete;

    bool Ok() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }
    const std::filesystem::path& Path() const { return path_; }

    // The game folder of this tool: GameDirBeside its own folder.
    static std::string DefaultGameDir();
    // toolDir itself when it holds a game's "zog.map" and "zog.pak" (the tool shipped
    // beside the game), else the build folder's "game" beside it (build/tools -> build/game).
    static std::string GameDirBeside(const std::filesystem::path& toolDir);

    // The options the bot's commands share: --game, --map, --pack and --budget (seconds
    // above 0, at most a day). False when arg is none of them; a bad value is said on
    // standard error under the command's name, and ok becomes false.
    static bool TakeOption(const char* command, const std::string& arg, const std::string& value, Sources& sources,
                           double& budget, bool& ok);

private:
    bool Fill(const Sources& sources);

    std::string problem_;
    std::filesystem::path path_;
    std::filesystem::path oldDir_;
    std::string oldHome_;
    bool hadHome_ = false;
    bool entered_ = false;
};
