// zogkit game-script: plays the whole game headless from the title, as a player would,
// and writes every input it held as one input script: Space through the title and the
// letter, each level of the road by its own finishing script (assets/maps/scripts), Space
// on every card, through the water scene and the ending, then one more game lost life by
// life into the name entry and the high-score table. The script is then played from
// scratch by the game's own script runner to prove it.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/record/InputScript.h"
#include "data/Scenes.h"
#include "app/record/StateHash.h"
#include "data/GameState.h"
#include "data/MapLibrary.h"
#include "media/util/AtomicFile.h"
#include "media/util/WholeFile.h"
#include "media/headless/HeadlessPlatform.h"
#include "media/sdl/TtfTextRasterizer.h"
#include "tools/Command.h"
#include "tools/SolveFolder.h"
#include "tools/SolveScript.h"

namespace {

constexpr const char* kUsage =
    "usage: zogkit game-script [--scripts DIR] [--out SCRIPT] [--name NAME] [--game DIR]\n"
    "  --scripts the levels' finishing scripts, NAME.txt each (default: assets/maps/scripts,\n"
    "            from the repository's root)\n"
    "  --out     where the script goes (default: standard output)\n"
    "  --name    the name typed into the high-score table (letters only, default ZOG)\n"
    "  --game    the game's folder (default: the one beside this tool)\n";

constexpr long kSceneFrames = 20'000;  // no title, card or ending takes this long with Space held
constexpr long kLevelSlack = 400;      // frames a level may take to end after its script's last line

struct Args {
    std::string scripts = "assets/maps/scripts";
    std::string out;
    std::string name = "ZOG";
    SolveFolder::Sources sources{SolveFolder::DefaultGameDir(), "", ""};
};

std::optional<Args> Parse(const std::vector<std::string>& args) {
    Args a;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "zogkit game-script: '%s' needs a value\n%s", arg.c_str(), kUsage);
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (arg == "--scripts") {
            a.scripts = value;
        } else if (arg == "--out") {
            a.out = value;
        } else if (arg == "--name") {
            a.name = value;
        } else if (arg == "--game") {
            a.sources.gameDir = value;
        } else {
            std::fprintf(stderr, "zogkit game-script: unknown option '%s'\n%s", arg.c_str(), kUsage);
            return std::nullopt;
        }
    }
    // The game runs in a scratch folder of its own: the scripts are found from here.
    a.scripts = std::filesystem::absolute(a.scripts).string();
    if (!a.out.empty()) a.out = std::filesystem::absolute(a.out).string();
    bool letters = !a.name.empty() && a.name.size() <= 12;
    for (char c : a.name) letters = letters && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    if (!letters) {
        std::fprintf(stderr, "zogkit game-script: the name must be 1 to 12 letters A-Z\n");
        return std::nullopt;
    }
    return a;
}

// A level's finishing script, held input only (a whole game is played without menus).
std::optional<SolveTimeline> LevelTimeline(const std::string& path, long& span, std::string& why) {
    ReadFailure failure = ReadFailure::None;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path, kAnyFileSize, &failure);
    if (!bytes) {
        why = ReadFailureText(path, failure);
        return std::nullopt;
    }
    std::optional<InputScript> script = ParseInputScript(std::string(bytes->begin(), bytes->end()), why);
    if (!script) {
        why = path + ": " + why;
        return std::nullopt;
    }
    SolveTimeline timeline;
    for (const ScriptLine& line : script->lines) {
        if (!line.events.empty() || line.tick) {
            why = path + ": line " + std::to_string(line.lineNo) +
                  ": a whole game plays held input only (no menu, key, text, answer or tick)";
            return std::nullopt;
        }
        if (line.held) timeline.Hold(line.frame, *line.held);
    }
    span = script->FrameSpan();
    return timeline;
}

// The game played from the title, and what it was given, frame by frame.
class WholeGame {
public:
    WholeGame() : machine_(text_) {
        CommandLine options;
        options.headless = true;
        options.frames = 1'000'000'000;
        app_ = std::make_unique<Application>(machine_, options);
        if (app_->Ready()) app_->Start();
    }
    bool Ready() const { return app_->Ready() && app_->Form().StartedUp(); }
    std::string Problem() const { return app_->Ready() ? "the game did not start up" : app_->Problem(); }

    TMainForm& Form() { return app_->Form(); }
    long Frame() const { return app_->FramesRun(); }

    void Step(InputSet held) {
        if (held != held_ || lines_.empty()) Line(InputTokens(held));
        held_ = held;
        machine_.Scripted().SetHeld(held);
        app_->Step();
    }
    // Sets the clock at the start of the next frame, as a script's "tick:" does.
    void SetClock(uint32_t ms) {
        Line("tick:" + std::to_string(ms));
        app_->GetPlatform().Virtual()->Set(ms);
        app_->GetPlatform().GameClock().Set(ms);
    }
    // Presses keys at the start of the next frame, as a script's "key:" tokens do
    // (tokens such as "key:Shift+Z"); false when the script reader refuses them.
    bool Keys(const std::string& tokens) {
        std::string why;
        std::optional<InputScript> keys = ParseInputScript("0 " + tokens + "\n", why);
        if (!keys || keys->lines.size() != 1) return false;
        Line(tokens);
        for (const ScriptEvent& e : keys->lines[0].events)
            if (!Form().ShortcutKey(e.key)) Form().FormKeyDown(e.key);
        return true;
    }
    // Holds Space until the scene is the wanted one; false when it never came.
    bool SpaceUntil(int scene) {
        for (long n = 0; n < kSceneFrames; ++n) {
            if (Form().Scenes().Scene == scene && Form().Scenes().NextScene == SceneNone) return true;
            Step(Bit(Button(1)));
        }
        return false;
    }
    void Comment(const std::string& text) { comments_.push_back({Frame(), text}); }

    // With closing, a last line at the last frame run, so the script runs that long.
    std::string ScriptText(const std::vector<std::string>& header, bool closing = true) const {
        std::string out;
        for (const std::string& h : header) out += "# " + h + "\n";
        size_t c = 0;
        for (const auto& [frame, tokens] : lines_) {
            for (; c < comments_.size() && comments_[c].first <= frame; ++c) out += "# " + comments_[c].second + "\n";
            out += std::to_string(frame) + " " + tokens + "\n";
        }
        if (closing) out += std::to_string(Frame() - 1) + " none\n";
        return out;
    }

private:
    void Line(const std::string& tokens) { lines_.push_back({Frame(), tokens}); }

    TtfTextRasterizer text_;
    HeadlessPlatform machine_;
    std::unique_ptr<Application> app_;
    InputSet held_ = 0;
    std::vector<std::pair<long, std::string>> lines_;
    std::vector<std::pair<long, std::string>> comments_;
};

// Runs what in a forked copy of the game and gives its exit code (-1: it could not run).
template <typename F>
int InACopy(F what) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) ::_exit(what());
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

uint32_t RandomField(const TMainForm& form) {
    const std::vector<std::string>& names = StateHashFieldNames();
    const StateHash hash = HashState(form);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == "random") return ShortFieldHash(hash.fields[i]);
    return 0;
}

// The level started alone ("zog --level N --scene 4"), as its own script was written for:
// the clock of its first frame and the random generator's state after it. The level
// start draws its skins reseeding the generator from the clock, so a level reached in
// order plays its script's run only when its first frame reads the same clock.
struct AloneStart {
    uint32_t clock = 0;
    uint32_t random = 0;
};
std::optional<AloneStart> LevelAlone(int level, InputSet first) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const int code = InACopy([&] {
        // A game of its own in the copy (the game's record is global: one game a process).
        TtfTextRasterizer raster;
        HeadlessPlatform machine(raster);
        CommandLine options;
        options.headless = true;
        options.frames = 1'000'000'000;
        options.level = level;
        options.scene = SceneMain;
        Application app(machine, options);
        if (!app.Ready()) return 1;
        app.Start();
        AloneStart a;
        a.clock = app.GetPlatform().Virtual()->Ticks();
        machine.Scripted().SetHeld(first);
        app.Step();
        a.random = RandomField(app.Form());
        return ::write(fds[1], &a, sizeof a) == static_cast<ssize_t>(sizeof a) ? 0 : 1;
    });
    ::close(fds[1]);
    AloneStart a;
    const bool got = code == 0 && ::read(fds[0], &a, sizeof a) == static_cast<ssize_t>(sizeof a);
    ::close(fds[0]);
    if (!got) return std::nullopt;
    return a;
}

// Holds Space (with first, the next level's first input, which a title or card passes
// over) until a level has begun; returns the frame in which it began, its frame 0: the
// frame that leaves a card runs the level's first frame too. When alone is given, that
// frame starts with the clock of the level started alone (found by trying the few
// values near it in copies of the game, matched by the random generator's state).
std::optional<long> SpaceIntoLevel(WholeGame& game, InputSet first, const std::optional<AloneStart>& alone = {}) {
    const InputSet held = Bit(Button(1)) | first;
    for (long n = 0; n < kSceneFrames; ++n) {
        const long frame = game.Frame();
        if (alone && InACopy([&] {
                game.Step(held);
                return game.Form().Scenes().Scene == SceneMain ? 0 : 1;
            }) == 0) {
            // A card's fade to black (600 ms) passes on the clock inside the frame, before
            // the level starts.
            std::vector<int64_t> shifts;
            for (int64_t s = 0; s <= 1000; s += 10) shifts.push_back(-s);
            for (int64_t shift : shifts) {
                const auto clock = static_cast<uint32_t>(static_cast<int64_t>(alone->clock) + shift);
                if (InACopy([&] {
                        game.SetClock(clock);
                        game.Step(held);
                        return RandomField(game.Form()) == alone->random ? 0 : 1;
                    }) == 0) {
                    game.SetClock(clock);
                    break;
                }
            }
        }
        game.Step(held);
        if (game.Form().Scenes().Scene == SceneMain) return frame;
    }
    return std::nullopt;
}

// Plays on the level that began in frame start by its script (whose frame 0 is the
// level's first); true when the level ended through its exit with no life lost.
bool PlayLevel(WholeGame& game, const SolveTimeline& script, long span, long start, int life) {
    const long last = start + span + kLevelSlack;
    while (game.Form().Scenes().Scene == SceneMain && game.Form().Scenes().NextScene == SceneNone && game.Frame() < last)
        game.Step(script.HeldAt(game.Frame() - start));
    const int next = game.Form().Scenes().NextScene != SceneNone ? game.Form().Scenes().NextScene : game.Form().Scenes().Scene;
    return game.Form().Game.player.life == life &&
           (next == SceneGameOver || next == SceneWater || next == SceneEnd);
}

// Whether the level would be finished by its script from here: tried in a forked copy of
// the game, so this one stays where it is.
bool FinishesFromHere(WholeGame& game, const SolveTimeline& script, long span, long start, int life) {
    return InACopy([&] { return PlayLevel(game, script, span, start, life) ? 0 : 1; }) == 0;
}

std::string Play(WholeGame& game, const Args& args, std::vector<std::string>& report) {
    TMainForm& form = game.Form();
    std::map<std::string, int> visits;
    game.Comment("The title and the letter: Space.");
    for (;;) {
        const std::string name = form.LevelName(form.Game.player.level);
        if (++visits[name] > 1) break;  // the road has come round to a level played before
        long span = 0;
        std::string why;
        std::optional<SolveTimeline> script = LevelTimeline(args.scripts + "/" + name + ".txt", span, why);
        if (!script) return why;
        const int index = form.Game.player.level;
        std::optional<long> start = SpaceIntoLevel(game, script->HeldAt(0), LevelAlone(index, script->HeldAt(0)));
        if (!start) return "the game never went on into level " + name;
        const int life = form.Game.player.life;
        if (!FinishesFromHere(game, *script, span, *start, life))
            return "level " + name + " is not finished by its script when the game reaches it in order (its first frame " +
                   "could not be given the clock it reads when started alone)";
        game.Comment("Level " + name + " began in frame " + std::to_string(*start) + ": its script (assets/maps/scripts/" +
                     name + ".txt) from there.");
        PlayLevel(game, *script, span, *start, life);
        report.push_back(name + ": frames " + std::to_string(*start) + ".." + std::to_string(game.Frame() - 1));
        if (form.Scenes().NextScene == SceneEnd || form.Scenes().Scene == SceneEnd) {
            game.Comment("The ending: Space through the rescue and the picture, then the credits, then the title.");
            if (!game.SpaceUntil(SceneTitle)) return "the ending never returned to the title";
            game.Comment("The title again: Space into the next game.");
        } else {
            game.Comment("Space on what comes between the levels.");
        }
    }
    // The last game is lost on purpose: run right into whatever comes until no life is left.
    game.Comment("A game lost on purpose: the hero runs right until every life is gone.");
    if (!SpaceIntoLevel(game, 0)) return "the game never went on into a level";
    while (form.Game.player.life > 0) {
        const int life = form.Game.player.life;
        for (long n = 0; n < 7000 && form.Game.player.life == life; ++n) game.Step(Bit(isRight));
        if (form.Game.player.life == life)
            return "the hero could not be lost in level " + form.LevelName(form.Game.player.level);
        if (form.Game.player.life > 0 && !SpaceIntoLevel(game, 0)) return "the game did not go on after a life was lost";
    }
    game.Comment("The game-over card: Space into the name entry.");
    if (!game.SpaceUntil(SceneInput)) return "the score did not lead into the name entry";
    game.Step(0);
    game.Comment("The name, then Enter into the high-score table.");
    // The name typed as keys, capitals with Shift; then Enter for one frame.
    std::string keys;
    for (char c : args.name)
        keys += std::string(keys.empty() ? "" : " ") + "key:" + (c >= 'A' && c <= 'Z' ? "Shift+" : "") +
                static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    if (!game.Keys(keys)) return "the name's keys are not understood: " + keys;
    game.Step(0);
    game.Step(Bit(Button(2)));
    for (long n = 0; n < kSceneFrames && form.Scenes().Scene != SceneHighScore; ++n) game.Step(0);
    if (form.Scenes().Scene != SceneHighScore) return "the name entry did not lead to the high-score table";
    for (int n = 0; n < 120; ++n) game.Step(0);
    return "";
}

// Plays the written script from scratch as "zog --headless --input SCRIPT" does; empty when
// it ends in the high-score table holding the name.
std::string Prove(const std::string& path, const std::string& name) {
    TtfTextRasterizer raster;
    HeadlessPlatform machine(raster);
    CommandLine options;
    options.headless = true;
    options.inputFile = path;
    Application app(machine, options);
    if (!app.Ready()) return app.Problem();
    app.Start();
    while (app.Step()) {
    }
    if (app.Form().Scenes().Scene != SceneHighScore) return "the script ends in scene " + std::to_string(app.Form().Scenes().Scene);
    for (int i = 0; i < THighScoreTable::kEntries; ++i)
        if (app.Form().Settings.HighScores[i].name == name) return "";
    std::string table;
    for (int i = 0; i < THighScoreTable::kEntries; ++i)
        table += " " + app.Form().Settings.HighScores[i].name + "=" + std::to_string(app.Form().Settings.HighScores[i].score);
    return "the high-score table does not hold the name " + name + ":" + table;
}

int Run(const std::vector<std::string>& argsIn) {
    std::optional<Args> args = Parse(argsIn);
    if (!args) return 2;
    std::string why;
    if (!args->out.empty() && !CanSaveAt(args->out, why)) {
        std::fprintf(stderr, "zogkit game-script: %s\n", why.c_str());
        return 2;
    }
    SolveFolder folder(args->sources);
    if (!folder.Ok()) {
        std::fprintf(stderr, "zogkit game-script: %s\n", folder.Problem().c_str());
        return 2;
    }
    std::string text;
    std::vector<std::string> report;
    {
        WholeGame game;
        if (!game.Ready()) {
            std::fprintf(stderr, "zogkit game-script: %s\n", game.Problem().c_str());
            return 1;
        }
        if (std::string wrong = Play(game, *args, report); !wrong.empty()) {
            std::fprintf(stderr, "zogkit game-script: %s (at frame %ld)\n", wrong.c_str(), game.Frame());
            return 1;
        }
        text = game.ScriptText({"The whole game from the title: every level of the road by its own script, the",
                                "water scene, the ending, then a game lost into the name entry and the high-score",
                                "table. Written by zogkit game-script; run it: zog --headless --input THIS.",
                                "Made again with zogkit game-script --out THIS whenever a level's script changes."});
    }
    const std::string proof = (folder.Path() / "whole-game.txt").string();
    if (!WriteWholeFile(proof, text, &why)) {
        std::fprintf(stderr, "zogkit game-script: %s\n", why.c_str());
        return 1;
    }
    if (std::string wrong = Prove(proof, args->name); !wrong.empty()) {
        std::fprintf(stderr, "zogkit game-script: the written script does not replay: %s\n", wrong.c_str());
        return 1;
    }
    if (args->out.empty()) {
        std::fputs(text.c_str(), stdout);
    } else if (!WriteWholeFile(args->out, text, &why)) {
        std::fprintf(stderr, "zogkit game-script: %s\n", why.c_str());
        return 1;
    }
    for (const std::string& line : report) std::fprintf(stderr, "zogkit game-script: %s\n", line.c_str());
    return 0;
}

zogkit::Registrar reg{{"game-script", "game-script [--scripts DIR] [--out SCRIPT] [--name NAME]",
                       "play the whole game by the levels' scripts and write it as one input script", Run}};

}  // namespace
