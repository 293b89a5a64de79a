// The run: start-up, the message loop, scripts, replays and the headless outputs.
#include "app/Application.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "data/DuzFont.h"
#include "data/GamePack.h"
#include "data/GameState.h"
#include "data/Settings.h"
#include "app/record/StateDump.h"
#include "app/record/StateHash.h"
#include "companion/Companion.h"
#include "media/util/AtomicFile.h"
#include "media/formats/Png.h"
#include "media/util/Random.h"
#include "media/formats/Utf8.h"
#include "media/platform/Window.h"
#include "media/util/WholeFile.h"

namespace {

std::unique_ptr<ScriptPlayer> LoadScript(const CommandLine& o, std::string& problem) {
    const std::string& path = !o.replayFile.empty() ? o.replayFile : o.inputFile;
    if (path.empty()) return nullptr;
    std::optional<InputScript> s = LoadInputScript(path, problem);
    if (!s) return nullptr;
    return std::make_unique<ScriptPlayer>(std::move(*s));
}

// Set by SIGTERM and SIGINT: the run closes as the window's close box closes it, so the
// settings, the recording and the other outputs are still written.
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void StopPolitely(int signal) { g_stopSignal = signal; }

// The handlers the run replaced, given back when it ends.
struct sigaction g_oldTerm{}, g_oldInt{};

void CatchStopSignals() {
    struct sigaction action{};
    action.sa_handler = StopPolitely;
    sigemptyset(&action.sa_mask);
    g_stopSignal = 0;
    sigaction(SIGTERM, &action, &g_oldTerm);
    sigaction(SIGINT, &action, &g_oldInt);
}

void ReleaseStopSignals() {
    sigaction(SIGTERM, &g_oldTerm, nullptr);
    sigaction(SIGINT, &g_oldInt, nullptr);
}

// Where a file the run writes is checked before the first frame: "" when a save there
// would work, the reason when not.
std::string OutputProblem(const std::string& path) {
    std::string why;
    return CanSaveAt(path, why) ? std::string() : why;
}

// A file the run reads or keeps, by what it is on the disk (device and inode), so that
// links and other spellings of one file compare equal.
struct KnownFile {
    std::string what;  // "--input s.txt", "the game file zog.pak"
    dev_t device = 0;
    ino_t inode = 0;
};

void AddKnownFile(std::vector<KnownFile>& files, std::string what, const std::string& path) {
    struct stat st{};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    files.push_back({std::move(what), st.st_dev, st.st_ino});
}

// "" when no output of the run is the same file as one of its inputs, a game file or
// another output; else why the run is refused. A device, pipe or socket is written into,
// never replaced, and is not compared.
std::string SameFileProblem(const CommandLine& o) {
    std::vector<KnownFile> kept;
    AddKnownFile(kept, "--input " + o.inputFile, o.inputFile);
    AddKnownFile(kept, "--replay " + o.replayFile, o.replayFile);
    AddKnownFile(kept, "--answers " + o.answersFile, o.answersFile);
    const TGamePack pack;
    for (const std::string& name : pack.Names()) AddKnownFile(kept, "the game file " + name, name);
    AddKnownFile(kept, std::string("the game file ") + kFontFileName, kFontFileName);
    AddKnownFile(kept, "the settings file " + SettingsPath(), SettingsPath());
    AddKnownFile(kept, "the log " + companion::LogFile(), companion::LogFile());
    AddKnownFile(kept, "the game itself", "/proc/self/exe");
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--screenshot", &o.screenshot}, {"--state", &o.stateFile}, {"--trace", &o.traceFile},
        {"--record", &o.recordFile}};
    // Two outputs that do not exist yet are one file when their names lead to one place.
    std::vector<std::pair<std::string, std::string>> named;  // "--state a.json", the place
    for (const auto& [option, path] : outputs) {
        if (path->empty()) continue;
        std::error_code ec;
        std::string place = std::filesystem::weakly_canonical(*path, ec).string();
        if (!ec) {
            for (const auto& [what, other] : named)
                if (other == place)
                    return std::string(option) + " " + *path + " is the same file as " + what +
                           "; one output would replace the other";
            named.push_back({std::string(option) + " " + *path, place});
        }
        struct stat st{};
        if (::stat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        for (const KnownFile& k : kept)
            if (k.device == st.st_dev && k.inode == st.st_ino)
                return std::string(option) + " " + *path + " is the same file as " + k.what +
                       "; an output never replaces it";
        kept.push_back({std::string(option) + " " + *path, st.st_dev, st.st_ino});
    }
    return {};
}

}  // namespace

Application::Application(Platform& machine, const CommandLine& options)
    : options_(options),
      script_(LoadScript(options, problem_)),
      platform_(machine, script_ != nullptr),
      surface_(320, 240, &machine.GetText()) {
    // A file-size limit or a reader that went away make a write fail, and the failure is
    // reported; neither signal may end the game with nothing said.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    if (!problem_.empty()) return;
    if (!options_.answersFile.empty() && !LoadAnswers(options_.answersFile)) return;
    problem_ = SameFileProblem(options_);
    if (!problem_.empty()) return;
    // A damaged file the game goes on past is said where a headless run's user looks.
    if (machine.Headless())
        companion::BindWarnings(
            [](const std::string& message) { std::fprintf(stderr, "zog: warning: %s\n", message.c_str()); });

    // One seed for the whole run: the option, the replay's own, or 1 headless; a window
    // without either takes the clock's.
    uint64_t seed = 1;
    if (options_.seed)
        seed = *options_.seed;
    else if (script_ && script_->Script().seed)
        seed = *script_->Script().seed;
    else if (!machine.Headless())
        seed = machine.GetClock().Ticks();
    Rng().Seed(seed);

    // A replay starts where its run started, unless the command line says otherwise.
    if (script_ && !options_.level && script_->Script().level) {
        options_.level = script_->Script().level;
        levelSource_ = ScriptPath() + ": line " + std::to_string(script_->Script().headerLine) + ": level=";
    }
    if (script_ && !options_.scene) options_.scene = script_->Script().scene;

    if (options_.frames)
        frameLimit_ = *options_.frames;
    else if (machine.Headless())
        frameLimit_ = script_ ? script_->Script().FrameSpan() : 1;

    if (options_.verify) {
        if (!script_ || script_->Script().hashes.empty()) {
            problem_ = options_.replayFile + " carries no state hashes to verify (record it again with --record)";
            return;
        }
        check_ = std::make_unique<HashCheck>(script_->Script().hashes, script_->Script().hashesEnd);
    }
    if (!options_.recordFile.empty()) {
        recorder_ = std::make_unique<ReplayRecorder>(seed, options_.level, options_.scene);
        platform_.StartRecording(*recorder_, frame_);
    }
    // Every output is checked before the first frame: a run that could not write what
    // it was asked for stops here rather than run for nothing.
    for (const std::string* out : {&options_.screenshot, &options_.stateFile, &options_.recordFile}) {
        if (out->empty()) continue;
        if (std::string why = OutputProblem(*out); !why.empty()) {
            problem_ = why;
            return;
        }
    }
    if (!options_.traceFile.empty()) {
        trace_ = std::make_unique<AtomicFile>(options_.traceFile);
        if (!trace_->Ok()) {
            problem_ = trace_->Error();
            return;
        }
    }
    if (!options_.shotsDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.shotsDir, ec);
        if (ec) {
            problem_ = "cannot make the folder " + options_.shotsDir + ": " + ec.message();
            return;
        }
        if (std::string why = OutputProblem(ShotPath(0)); !why.empty()) {
            problem_ = why;
            return;
        }
    }
    companion::Bind([&clock = platform_.GetClock()](uint32_t ms) { clock.Sleep(ms); },
                    [&boxes = platform_.GetDialogs()](const std::string& text, const std::string& caption) {
                        boxes.MessageBox(text, caption);
                    });
    form_ = std::make_unique<TMainForm>(platform_, surface_);
}

Application::~Application() {
    Finish();
    companion::Bind({}, {});
    companion::BindWarnings({});
}

bool Application::LoadAnswers(const std::string& path) {
    // Answers are a few lines; a bound keeps a wrong file name from eating the memory.
    constexpr std::uintmax_t kMaxBytes = 16u << 20;
    ReadFailure failure;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path, kMaxBytes, &failure);
    if (!bytes) {
        problem_ = ReadFailureText(path, failure);
        return false;
    }
    ScriptedDialogs* answers = platform_.ScriptAnswers();
    if (!answers) {
        problem_ = "--answers needs --headless, --input or --replay";
        return false;
    }
    answers->PushAnswers(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    return true;
}

std::string Application::ScriptPath() const {
    return !options_.replayFile.empty() ? options_.replayFile : options_.inputFile;
}

std::string Application::ShotPath(long frame) const {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06ld.png", frame);
    return (std::filesystem::path(options_.shotsDir) / name).string();
}

void Application::RunFailed(const std::string& why) {
    companion::ErrorLog(why);
    std::fprintf(stderr, "zog: %s\n", why.c_str());
    failed_ = true;
}

bool Application::CheckStart() {
    // What can only be checked against the loaded game: the level and the script's menu items.
    if (options_.level && form_->StartedUp() && *options_.level >= form_->LevelCount()) {
        std::string where = levelSource_.empty() ? "--level " : levelSource_;
        problem_ = where + std::to_string(*options_.level) +
                   (form_->LevelCount() == 0 ? std::string(": the map holds no level")
                                             : ": there are levels 0.." + std::to_string(form_->LevelCount() - 1));
        return false;
    }
    if (script_)
        for (const ScriptLine& line : script_->Script().lines)
            for (const ScriptEvent& e : line.events)
                if (e.kind == ScriptEvent::Kind::Menu && e.value != TMainForm::kSystemMenuItem &&
                    !form_->Menu.Find(e.value)) {
                    problem_ = ScriptPath() + ": line " + std::to_string(line.lineNo) + ": no menu item '" +
                               e.value + "'";
                    return false;
                }
    return true;
}

void Application::Start() {
    if (started_) return;
    started_ = true;
    CatchStopSignals();
    // A recording that carries its settings replays with them, beside any "zog.ini".
    if (script_ && script_->Script().settings) form_->UseSettingsText(*script_->Script().settings);
    form_->FormCreate();
    if (recorder_) recorder_->Settings(SettingsText(form_->Settings));
    if (!CheckStart()) return;
    if (!form_->StartedUp()) {
        // The window stays up with what was set up, as start-up leaves it; the run still
        // says that it did not come up whole.
        std::string last = companion::LoggedMessages().empty() ? "" : ": " + companion::LoggedMessages().back();
        RunFailed("start-up stopped before the game could run" + last);
        failed_ = false;
        startupStopped_ = true;
    }
    if (options_.fullscreen && !form_->Options.FullScreen) form_->OptionFullScreenClick();
    // Development starts: a level and a scene chosen on the command line.
    if (options_.level) form_->Game.player.level = *options_.level;
    if (options_.scene) form_->Scenes().NextScene = static_cast<SceneNo>(*options_.scene);
    form_->DXTimerActivate();
}

int Application::Run() {
    if (!Ready()) return 2;
    Start();
    if (!Ready()) {
        std::fprintf(stderr, "zog: %s\n", problem_.c_str());
        return 2;
    }
    while (Step()) {
    }
    Finish();
    if (failed_ || startupStopped_) return 1;
    if (!check_) return 0;
    const InputScript& recorded = script_->Script();
    if (verifyFailure_.empty())
        if (std::optional<std::string> missing = check_->Unchecked()) verifyFailure_ = *missing;
    if (verifyFailure_.empty() && recorded.version >= 2) {
        // The closing line says how the recorded run ended; without it the recording was
        // cut short, whatever its remaining frames say.
        if (!recorded.end)
            verifyFailure_ = "the recording was cut short: its closing line (frames recorded and the final hash) is "
                             "missing after " + std::to_string(check_->FramesChecked()) + " checked frames";
        else if (recorded.end->frames != frame_)
            verifyFailure_ = "the recording ran " + std::to_string(recorded.end->frames) + " frames, now " +
                             std::to_string(frame_) + " ran";
        else if (recorded.end->hash && *recorded.end->hash != lastHash_)
            verifyFailure_ = "the final state hash differs: recorded " + HashHex(*recorded.end->hash) + ", now " +
                             HashHex(lastHash_);
    }
    if (!verifyFailure_.empty()) {
        std::fprintf(stderr, "zog: %s: %s\n", options_.replayFile.c_str(), verifyFailure_.c_str());
        return 1;
    }
    std::printf("zog: %s: all %ld recorded frames match%s%s\n", options_.replayFile.c_str(), check_->FramesChecked(),
                recorded.hashesEnd ? " (the recording kept no hashes after that)" : "",
                recorded.version >= 2 ? ", and its end"
                                      : " (an older recording without a closing line: its end cannot be checked)");
    return 0;
}

bool Application::Step() {
    if (!started_) Start();
    if (!Ready() || finished_ || failed_ || !verifyFailure_.empty()) return false;
    if (g_stopSignal) {
        companion::ErrorLog(std::string("closing on ") + (g_stopSignal == SIGINT ? "SIGINT" : "SIGTERM"));
        g_stopSignal = 0;
        form_->RequestClose();
    }
    if (frameLimit_ >= 0 && frame_ >= frameLimit_) return false;
    platform_.PumpEvents(*this);
    if (form_->CloseRequested()) return false;
    form_->Audio->MediaPlayer1Notify();

    Clock& source = platform_.SourceClock();
    if (ScriptDriven() || platform_.Headless()) {
        // Virtual time: every pass runs one frame.
        RunFrame();
        platform_.Virtual()->Advance(form_->DXTimer.Interval() > 0 ? form_->DXTimer.Interval() : 1);
    } else if (platform_.GetWindow().MenuOpen() || form_->ControlsOpen()) {
        // A menu or the controls screen is open: the game waits for the player's choice,
        // the timer included.
        platform_.Idle();
    } else if (form_->DXTimer.Due(source.Ticks())) {
        RunFrame();
    } else {
        platform_.Idle();
    }
    return !form_->CloseRequested();
}

void Application::RunFrame() {
    FrameClock& clock = platform_.GameClock();
    clock.Sample();
    ApplyScript();
    if (!form_->DXTimer.Running()) {
        // The script's events stopped the timer (the surface is being switched): the
        // frame passes without running, so a scripted run still comes to its end.
        if (ScriptDriven() || platform_.Headless()) ++frame_;
        return;
    }
    form_->DXTimer.Fired(clock.Ticks());
    if (recorder_ && RecordsTicks()) recorder_->Tick(frame_, clock.Ticks());
    form_->DXTimerTimer();
    AfterFrame();
    ++frame_;
}

void Application::ApplyScript() {
    if (!script_) return;
    std::vector<const ScriptLine*> lines = script_->LinesFor(frame_);
    // The frame's answers queue up first: a box that an event of the same frame opens
    // (a menu item asking for a number) finds its answer, as it did when recorded.
    for (const ScriptLine* line : lines)
        for (const ScriptEvent& e : line->events)
            if (e.kind == ScriptEvent::Kind::Answer) platform_.ScriptAnswers()->PushAnswer(e.value);
    for (const ScriptLine* line : lines) {
        if (line->tick) {
            platform_.Virtual()->Set(*line->tick);
            platform_.GameClock().Set(*line->tick);
            if (recorder_) recorder_->Tick(frame_, *line->tick);
        }
        if (line->held) platform_.ScriptInput()->SetHeld(*line->held);
        for (const ScriptEvent& e : line->events) {
            switch (e.kind) {
                case ScriptEvent::Kind::Answer: break;  // queued above; recorded when a box takes it
                case ScriptEvent::Kind::Key:
                    if (recorder_) recorder_->Key(frame_, e.key);
                    if (!form_->ShortcutKey(e.key)) form_->FormKeyDown(e.key);
                    break;
                case ScriptEvent::Kind::Pad:
                    if (recorder_) recorder_->Pad(frame_, e.pad);
                    form_->FormPadButton(e.pad);
                    break;
                case ScriptEvent::Kind::Menu:
                    if (recorder_) recorder_->Menu(frame_, e.value);
                    if (!form_->MenuClick(e.value))
                        RunFailed(ScriptPath() + ": line " + std::to_string(line->lineNo) + ": menu item '" +
                                  e.value + "' cannot be clicked at frame " + std::to_string(frame_) +
                                  " (disabled, hidden or a submenu)");
                    break;
                case ScriptEvent::Kind::Text: {
                    const std::string& typed = e.value;
                    for (std::size_t i = 0; i < typed.size();) {
                        char32_t ch = utf8::Decode(typed, i);
                        if (recorder_) recorder_->Text(frame_, ch);
                        form_->FormKeyPress(ch);
                    }
                    break;
                }
            }
        }
    }
}

void Application::AfterFrame() {
    if (trace_ || recorder_ || check_) {
        StateHash hash = HashState(*form_);
        if (recorder_) recorder_->Hash(frame_, hash);
        if (check_ && verifyFailure_.empty())
            if (std::optional<std::string> wrong = check_->Check(frame_, hash)) verifyFailure_ = *wrong;
        lastHash_ = hash.total;
        if (trace_ && trace_->Ok()) {
            std::string line = TraceRecord(*form_, frame_, hash.total, options_.traceSprites)
                                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                               "\n";
            if (!trace_->Write(line.data(), line.size())) RunFailed(trace_->Error());
        }
    }
    if (options_.shotsEvery > 0 && frame_ % options_.shotsEvery == 0) {
        std::string why;
        if (!WritePng(ShotPath(frame_), surface_, &why)) RunFailed(why);
    }
}

void Application::Finish() {
    if (!started_ || finished_) return;
    finished_ = true;
    // A signal that arrives while the outputs are written ends the program at once.
    ReleaseStopSignals();
    if (!Ready()) {
        // Refused before the first frame: the form goes down, no output is written, the
        // settings file included.
        form_->Settings.ReadOnly = true;
        form_->FormCloseQuery();
        form_->FormClose();
        form_->FormDestroy();
        return;
    }
    std::string why;
    if (!options_.screenshot.empty() && !WritePng(options_.screenshot, surface_, &why)) RunFailed(why);
    // The state is the last frame's, taken before the form goes down.
    nlohmann::json state;
    if (!options_.stateFile.empty()) state = StateRecord(*form_, platform_, frame_);
    // Closing: the close query always allows it, then the form goes down.
    form_->FormCloseQuery();
    form_->FormClose();
    form_->FormDestroy();
    if (!form_->Settings.SaveProblem.empty()) RunFailed("the settings were not saved: " + form_->Settings.SaveProblem);
    if (!options_.stateFile.empty()) {
        // What shutdown logged and asked belongs to the run as well.
        state["log"] = LogRecord();
        state["boxes"] = platform_.Boxes().Boxes();
        if (!WriteWholeFile(options_.stateFile,
                            state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", &why))
            RunFailed(why);
    }
    if (recorder_) {
        recorder_->End(frame_);
        if (!recorder_->Save(options_.recordFile, &why)) RunFailed(why);
    }
    if (trace_ && trace_->Ok() && !trace_->Commit()) RunFailed(trace_->Error());
}

// ---------------------------------------------------------------------------------
// Events between frames

void Application::OnKeyDown(const KeyEvent& key) {
    if (ScriptDriven()) return;
    if (recorder_) recorder_->Key(frame_, key);
    if (!form_->ShortcutKey(key)) form_->FormKeyDown(key);
}

void Application::OnKeyPress(char32_t character) {
    if (ScriptDriven()) return;
    if (recorder_) recorder_->Text(frame_, character);
    form_->FormKeyPress(character);
}

void Application::OnMenuClick(const std::string& itemName) {
    if (ScriptDriven()) return;
    if (recorder_) recorder_->Menu(frame_, itemName);
    form_->MenuClick(itemName);
}

void Application::OnSystemMenu() {
    if (ScriptDriven()) return;
    if (recorder_) recorder_->Menu(frame_, TMainForm::kSystemMenuItem);
    form_->SystemMenuClick();
}

void Application::OnActivate() {
    form_->DXTimer.SetActive(true);
    form_->DXTimerActivate();
}

void Application::OnDeactivate() {
    form_->DXTimer.SetActive(false);
    form_->DXTimerDeactivate();
}

void Application::OnCloseRequest() { form_->RequestClose(); }

void Application::OnPadButton(PadInput input) {
    if (ScriptDriven()) return;
    if (recorder_) recorder_->Pad(frame_, input);
    form_->FormPadButton(input);
}

void Application::OnNotice(const std::string& text) { form_->ShowNotice(text); }

int RunGame(Platform& machine, const CommandLine& options) {
    try {
        Application app(machine, options);
        if (!app.Ready()) {
            companion::ErrorLog(app.Problem());
            std::fprintf(stderr, "zog: %s\n", app.Problem().c_str());
            return 2;
        }
        return app.Run();
    } catch (const std::exception& e) {
        companion::ErrorLog(std::string("stopped: ") + e.what());
        std::fprintf(stderr, "zog: stopped: %s\n", e.what());
        return 1;
    }
}
