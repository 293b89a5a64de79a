// The solver's search over forked game processes.
#include "tools/SolveSearch.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "tools/SolveProgress.h"

namespace {

volatile sig_atomic_t g_stop = 0;

using Clock = std::chrono::steady_clock;

// What passes between the search and its game processes, one datagram each: a header
// and its items (the actions of an expansion, the segments of a replay).
enum : uint32_t { kExpand = 1, kReplay = 2, kQuit = 3 };

struct Header {
    uint32_t kind = kQuit;
    uint32_t count = 0;       // items
    uint32_t firstId = 0;     // the new processes' node ids: firstId + their index
    uint32_t frames = 0;      // a segment's length
    uint32_t leaveFrames = 0;
    uint32_t stay = 0;        // after an expansion the process stays (a checkpoint) or exits
    InputSet previous = 0;    // the action of the segment that led here
};

// The longest replay: every frame of the level's time its own segment.
constexpr size_t kMaxItems = 8192;

struct Message {
    Header header;
    InputSet items[kMaxItems];
};

// Where a game process receives: static, so that between frames it allocates nothing
// and a game replayed from a checkpoint lays out its heap as its forked twin did.
Message g_message;

struct Forked {
    uint32_t count = 0;
    int32_t pids[SolveOptions::kMaxActions] = {};
};

struct Hello {
    uint32_t id = 0;
    int32_t setupFailed = 0;
    SolveView view;
    char problem[240] = {};
};

static_assert(std::is_trivially_copyable_v<Message> && std::is_trivially_copyable_v<Forked> &&
              std::is_trivially_copyable_v<Hello>);

bool SendAll(int fd, const void* data, size_t size) {
    return ::send(fd, data, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
}

// One datagram of at most size bytes, waiting at most timeoutMs (negative: for ever);
// its length, or -1.
ssize_t ReceiveSome(int fd, void* data, size_t size, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        int r = ::poll(&p, 1, timeoutMs);
        if (r < 0 && errno == EINTR) {
            if (g_stop) return -1;
            continue;
        }
        if (r <= 0) return -1;
        break;
    }
    ssize_t n;
    do n = ::recv(fd, data, size, 0);
    while (n < 0 && errno == EINTR);
    return n;
}

bool Receive(int fd, void* data, size_t size, int timeoutMs) {
    return ReceiveSome(fd, data, size, timeoutMs) == static_cast<ssize_t>(size);
}

sockaddr_un Address(const std::string& name, socklen_t& length) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // An abstract name (leading NUL): nothing on disk to clean up after a crash.
    a.sun_path[0] = '\0';
    const size_t used = std::min(name.size(), sizeof a.sun_path - 2);
    std::memcpy(a.sun_path + 1, name.data(), used);
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + used);
    return a;
}

int Connect(const std::string& name) {
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    socklen_t length;
    sockaddr_un a = Address(name, length);
    int r;
    do r = ::connect(fd, reinterpret_cast<sockaddr*>(&a), length);
    while (r < 0 && errno == EINTR);
    if (r < 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Plays one segment: the action held for frames frames (Up pressed anew when the previous
// segment held it too); once the hero reaches an exit, nothing is held until the level
// ends, at most leaveFrames frames.
void PlaySegment(SolveGame& game, InputSet previous, InputSet action, uint32_t frames, uint32_t leaveFrames) {
    for (uint32_t i = 0; i < frames; ++i) {
        game.Step(SolveTimeline::SegmentHeld(action, previous, static_cast<int>(i)));
        const SolveOutcome o = game.View().outcome;
        if (o == SolveOutcome::Lost || o == SolveOutcome::Finished) return;
        if (o == SolveOutcome::Leaving) {
            for (uint32_t j = 0; j < leaveFrames && game.View().outcome == SolveOutcome::Leaving; ++j) game.Step(0);
            return;
        }
    }
}

// A game process: a paused game waiting on fd for the search's word. An expansion forks
// one child per action, each playing its segment; a replay forks one child that plays
// the segments given. The parent then stays (a checkpoint) or exits (a candidate has
// one expansion); each child reports on a new connection and, still in play, waits in
// turn. Never returns.
[[noreturn]] void Serve(int fd, SolveGame& game, const std::string& address) {
    for (;;) {
        const ssize_t n = ReceiveSome(fd, &g_message, sizeof g_message, -1);
        const Header& h = g_message.header;
        if (n < static_cast<ssize_t>(sizeof h) || h.count > kMaxItems ||
            static_cast<size_t>(n) != sizeof h + h.count * sizeof(InputSet) || (h.kind != kExpand && h.kind != kReplay))
            ::_exit(0);
        const uint32_t children = h.kind == kExpand ? h.count : 1;
        if (children > SolveOptions::kMaxActions) ::_exit(0);
        Forked forked;
        forked.count = children;
        uint32_t mine = children;
        for (uint32_t i = 0; i < children; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                mine = i;
                break;
            }
            forked.pids[i] = pid;
        }
        if (mine == children) {
            if (!SendAll(fd, &forked, sizeof forked) || (h.kind == kExpand && !h.stay)) ::_exit(0);
            continue;
        }
        ::close(fd);
        Hello hello;
        hello.id = h.firstId + mine;
        if (h.kind == kExpand) {
            PlaySegment(game, h.previous, g_message.items[mine], h.frames, h.leaveFrames);
        } else {
            InputSet previous = h.previous;
            for (uint32_t i = 0; i < h.count && game.View().outcome == SolveOutcome::Playing; ++i) {
                PlaySegment(game, previous, g_message.items[i], h.frames, h.leaveFrames);
                previous = g_message.items[i];
            }
        }
        hello.view = game.View();
        fd = Connect(address);
        if (fd < 0 || !SendAll(fd, &hello, sizeof hello)) ::_exit(0);
        if (hello.view.outcome != SolveOutcome::Playing) ::_exit(0);  // nothing more to give
    }
}

// The first game process: a fresh game at the level's first frame, the search's base.
[[noreturn]] void Root(const SolveOptions& o, const std::string& address) {
    // A game process that stays (a checkpoint, a run with choices left) outlives many of
    // the children it forks: the kernel reaps them, so no zombie waits on it. Every game
    // process inherits this.
    ::signal(SIGCHLD, SIG_IGN);
    try {
        SolveGame game(o.level);
        Hello hello;
        hello.view = game.View();
        if (!game.Ready()) {
            hello.setupFailed = 1;
            std::snprintf(hello.problem, sizeof hello.problem, "%s", game.Problem().c_str());
        }
        int fd = Connect(address);
        if (fd < 0 || !SendAll(fd, &hello, sizeof hello) || hello.setupFailed) ::_exit(0);
        Serve(fd, game, address);
    } catch (...) {
        ::_exit(3);
    }
}

class Search {
public:
    explicit Search(const SolveOptions& options) : o_(options), start_(Clock::now()) {
        deadline_ = start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o_.budgetSeconds));
    }
    ~Search() { Shutdown(); }

    SolveResult Run();

private:
    struct Node {
        uint32_t parent = 0;
        InputSet action = 0;  // held through its segment
        long startFrame = 0;  // the frame its segment began
        int depth = 0;        // forks between its process and the checkpoint it came from
    };
    // A run in the open set: its paused game and the next of its actions to try.
    struct Live {
        int fd = -1;  // its paused game; -1 when only a checkpoint holds it
        SolveView view;
        double score = 0;     // its priority: SolveProgress::Score less kTryPenalty a try
        size_t next = 0;      // index of the action its next child plays
    };
    struct Checkpoint {
        int fd = -1;
        uint64_t used = 0;  // when it last served, for dropping the oldest
    };
    using Pending = std::unordered_map<pid_t, uint32_t>;  // forked, not yet reported: pid, node

    // The fork of a process costs more the longer its line of forked ancestors (the
    // kernel links each private mapping to every ancestor's copy), so a line is cut
    // after this many forks: the game is replayed from the nearest checkpoint instead.
    static constexpr int kMaxDepth = 12;
    static constexpr size_t kMaxCheckpoints = 12;
    // Children are made one at a time, in the order of the actions: a run's first child
    // (running on) is tried before its second unless it got nowhere; each try lowers the
    // run's priority by this many pixels.
    static constexpr double kTryPenalty = 3;
    // Open runs kept at most (most without a process of their own).
    static constexpr size_t kMaxOpen = 200000;

    bool TimeLeft() const { return !g_stop && Clock::now() < deadline_; }
    int MillisLeft() const {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
        return left < 0 ? 0 : static_cast<int>(std::min<long long>(left, 1000));
    }
    bool Listen();
    // Takes the next report, waiting at most waitMs; false when none came.
    bool Accept(Hello& hello, int& fd, int waitMs);
    void Reap(Pending* pending);
    // Sends h (with its items) to fd and reads which processes it forked.
    bool Order(int fd, Header h, const std::vector<InputSet>& items, Pending& pending);
    // Waits until every pending process reported or died; reports of node `wanted` go to
    // *wantedReport, every other to Take.
    void Await(Pending& pending, uint32_t wanted = UINT32_MAX, std::pair<Hello, int>* wantedReport = nullptr);
    // The checkpoint holding node id's game, made by replay from the nearest one above
    // when there is none; -1 when that failed.
    int CheckpointAt(uint32_t id);
    void Expand(uint32_t id);
    void Take(const Hello& hello, int fd);
    void Drop(uint32_t id);
    void KeepProcessesBounded();
    void Finish(const Hello& hello);
    void Shutdown();

    SolveOptions o_;
    SolveResult result_;
    Clock::time_point start_, deadline_;
    std::string address_;
    int listenFd_ = -1;
    pid_t group_ = 0;
    bool wasSubreaper_ = false;  // the caller's own setting, given back at the end
    bool subreaper_ = false;
    std::vector<Node> nodes_;
    std::unordered_map<uint32_t, Live> live_;
    std::unordered_map<uint32_t, Checkpoint> checkpoints_;
    uint64_t uses_ = 0;
    std::set<std::pair<double, uint32_t>> open_;  // by score; the best is the last
    std::set<std::pair<double, uint32_t>> held_;  // the open runs with a process of their own
    std::unordered_set<uint64_t> visited_;
};

void Quit(int fd) {
    if (fd < 0) return;
    Header quit;
    quit.kind = kQuit;
    SendAll(fd, &quit, sizeof quit);
    ::close(fd);
}

bool Search::Listen() {
    static std::atomic<int> serial{0};
    address_ = "zogkit-solve-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + "-" +
               std::to_string(Clock::now().time_since_epoch().count() % 1000000007);
    listenFd_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) return false;
    socklen_t length;
    sockaddr_un a = Address(address_, length);
    return ::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), length) == 0 && ::listen(listenFd_, 64) == 0;
}

bool Search::Accept(Hello& hello, int& fd, int waitMs) {
    while (TimeLeft()) {
        pollfd p{listenFd_, POLLIN, 0};
        int r = ::poll(&p, 1, std::min(MillisLeft(), waitMs));
        if (r <= 0) return false;  // the caller reaps and asks again
        fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        if (Receive(fd, &hello, sizeof hello, 2000)) return true;
        ::close(fd);
    }
    return false;
}

void Search::Reap(Pending* pending) {
    int status;
    pid_t pid;
    while ((pid = ::waitpid(-group_, &status, WNOHANG)) > 0)
        if (pending) pending->erase(pid);
    if (!pending) return;
    // A child whose parent stays is reaped by the kernel, not here: it is gone when its
    // pid is.
    for (auto it = pending->begin(); it != pending->end();)
        it = ::kill(it->first, 0) != 0 && errno == ESRCH ? pending->erase(it) : std::next(it);
}

bool Search::Order(int fd, Header h, const std::vector<InputSet>& items, Pending& pending) {
    h.count = static_cast<uint32_t>(items.size());
    std::vector<uint8_t> bytes(sizeof h + items.size() * sizeof(InputSet));
    std::memcpy(bytes.data(), &h, sizeof h);
    if (!items.empty()) std::memcpy(bytes.data() + sizeof h, items.data(), items.size() * sizeof(InputSet));
    Forked forked;
    if (!SendAll(fd, bytes.data(), bytes.size()) || !Receive(fd, &forked, sizeof forked, 5000)) return false;
    const uint32_t children = h.kind == kExpand ? h.count : 1;
    for (uint32_t i = 0; i < forked.count && i < children; ++i)
        if (forked.pids[i] > 0) pending[forked.pids[i]] = h.firstId + i;
    return true;
}

void Search::Await(Pending& pending, uint32_t wanted, std::pair<Hello, int>* wantedReport) {
    while (!pending.empty() && TimeLeft() && !result_.found) {
        Hello hello;
        int fd = -1;
        if (Accept(hello, fd, 20)) {
            for (auto it = pending.begin(); it != pending.end(); ++it)
                if (it->second == hello.id) {
                    pending.erase(it);
                    break;
                }
            if (hello.id == wanted && wantedReport)
                *wantedReport = {hello, fd};
            else
                Take(hello, fd);
        }
        // A child that died before it reported (a crash in the game) counts as tried.
        Reap(&pending);
    }
    // A child may have reported and exited between the last look and the reaping: its
    // report waits in the queue.
    Hello late;
    int lateFd = -1;
    while (!result_.found && Accept(late, lateFd, 0)) {
        if (late.id == wanted && wantedReport)
            *wantedReport = {late, lateFd};
        else
            Take(late, lateFd);
    }
}

int Search::CheckpointAt(uint32_t id) {
    if (auto it = checkpoints_.find(id); it != checkpoints_.end()) {
        it->second.used = ++uses_;
        return it->second.fd;
    }
    std::vector<InputSet> path;
    uint32_t above = id;
    for (; !checkpoints_.count(above); above = nodes_[above].parent) path.push_back(nodes_[above].action);
    std::reverse(path.begin(), path.end());
    Checkpoint& from = checkpoints_[above];
    from.used = ++uses_;
    Header h;
    h.kind = kReplay;
    h.firstId = id;
    h.frames = static_cast<uint32_t>(o_.segmentFrames);
    h.leaveFrames = static_cast<uint32_t>(o_.leaveFrames);
    h.previous = nodes_[above].action;
    Pending pending;
    if (!Order(from.fd, h, path, pending)) return -1;
    std::pair<Hello, int> report{Hello{}, -1};
    Await(pending, id, &report);
    if (report.second < 0) return -1;
    ++result_.replays;
    const SolveView& v = report.first.view;
    if (v.outcome != SolveOutcome::Playing || v.frame != live_[id].view.frame || v.worldX != live_[id].view.worldX ||
        v.worldY != live_[id].view.worldY) {
        // The replay went elsewhere than the forked run: the game is not as deterministic
        // as it should be; the node is given up.
        ::close(report.second);
        ++result_.divergences;
        return -1;
    }
    while (checkpoints_.size() >= kMaxCheckpoints) {
        auto oldest = checkpoints_.end();
        for (auto it = checkpoints_.begin(); it != checkpoints_.end(); ++it)
            if (it->first != 0 && (oldest == checkpoints_.end() || it->second.used < oldest->second.used)) oldest = it;
        if (oldest == checkpoints_.end()) break;
        Quit(oldest->second.fd);
        checkpoints_.erase(oldest);
    }
    checkpoints_[id] = Checkpoint{report.second, ++uses_};
    return report.second;
}

void Search::Drop(uint32_t id) {
    auto it = live_.find(id);
    if (it == live_.end()) return;
    Quit(it->second.fd);
    open_.erase({it->second.score, id});
    held_.erase({it->second.score, id});
    live_.erase(it);
}

void Search::Expand(uint32_t id) {
    Live& node = live_.at(id);
    open_.erase({node.score, id});
    held_.erase({node.score, id});
    const InputSet action = o_.actions[node.next];
    const bool last = node.next + 1 >= o_.actions.size();
    int fd = node.fd;
    const bool fromCheckpoint = fd < 0 || nodes_[id].depth >= kMaxDepth;
    if (fromCheckpoint) {
        Quit(node.fd);  // its own copy is too deep to fork cheaply
        node.fd = -1;
        fd = CheckpointAt(id);
    }
    // CheckpointAt took reports, which may have moved the table.
    Live& same = live_.at(id);
    const SolveView view = same.view;
    if (fd < 0 || last) {
        live_.erase(id);
    } else {
        ++same.next;
        same.score = SolveProgress::Score(view, o_.goals) - kTryPenalty * static_cast<double>(same.next);
        open_.insert({same.score, id});
        if (same.fd >= 0) held_.insert({same.score, id});
    }
    if (fd < 0) return;
    Header h;
    h.kind = kExpand;
    h.firstId = static_cast<uint32_t>(nodes_.size());
    h.frames = static_cast<uint32_t>(o_.segmentFrames);
    h.leaveFrames = static_cast<uint32_t>(o_.leaveFrames);
    h.stay = fromCheckpoint || !last ? 1 : 0;
    h.previous = nodes_[id].action;
    nodes_.push_back({id, action, view.frame, fromCheckpoint ? 1 : nodes_[id].depth + 1});
    Pending pending;
    const bool sent = Order(fd, h, {action}, pending);
    if (!h.stay) ::close(fd);
    if (sent) Await(pending);
}

void Search::Take(const Hello& hello, int fd) {
    const SolveView& v = hello.view;
    ++result_.segments;
    if (v.outcome == SolveOutcome::Finished) {
        ::close(fd);
        Finish(hello);
        return;
    }
    if (v.outcome != SolveOutcome::Playing) {
        ::close(fd);
        return;
    }
    if (v.worldX > result_.bestX) result_.bestX = v.worldX;
    if (!visited_.insert(SolveProgress::VisitKey(v)).second) {
        Quit(fd);
        return;
    }
    const double score = SolveProgress::Score(v, o_.goals);
    live_[hello.id] = Live{fd, v, score, 0};
    open_.insert({score, hello.id});
    held_.insert({score, hello.id});
    KeepProcessesBounded();
}

void Search::KeepProcessesBounded() {
    // The worst runs give up their paused games but stay open: a checkpoint replays one
    // when it comes up again. Only beyond kMaxOpen runs is the worst given up whole.
    while (static_cast<int>(held_.size()) > o_.maxSnapshots) {
        Live& node = live_.at(held_.begin()->second);
        held_.erase(held_.begin());
        Quit(node.fd);
        node.fd = -1;
    }
    while (open_.size() > kMaxOpen) Drop(open_.begin()->second);
}

void Search::Finish(const Hello& hello) {
    const SolveView& v = hello.view;
    result_.found = true;
    result_.leaveFrame = v.leaveFrame;
    result_.endFrame = v.frame - 1;
    result_.destination = v.level;
    result_.destinationScene = v.scene;
    if (v.worldX > result_.bestX) result_.bestX = v.worldX;
    // The run from the root: each node's segment in order, then nothing held from the
    // frame after the hero reached the exit.
    std::vector<uint32_t> path;
    for (uint32_t id = hello.id; id != 0; id = nodes_[id].parent) path.push_back(id);
    for (auto it = path.rbegin(); it != path.rend(); ++it) result_.timeline.Segment(nodes_[*it].startFrame, nodes_[*it].action);
    result_.timeline.Hold(v.leaveFrame + 1, 0);
}

void Search::Shutdown() {
    for (auto& [id, node] : live_)
        if (node.fd >= 0) ::close(node.fd);
    for (auto& [id, point] : checkpoints_) ::close(point.fd);
    live_.clear();
    checkpoints_.clear();
    open_.clear();
    held_.clear();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
    if (group_ > 0) {
        ::kill(-group_, SIGKILL);
        int status;
        // Every process of the group is a child of this one by now (the subreaper takes
        // the orphans), so waiting until none is left leaves neither zombies nor orphans.
        while (::waitpid(-group_, &status, 0) > 0 || errno == EINTR) {
        }
        group_ = 0;
    }
    if (subreaper_ && !wasSubreaper_) ::prctl(PR_SET_CHILD_SUBREAPER, 0, 0, 0, 0);
    subreaper_ = false;
}

SolveResult Search::Run() {
    if (o_.actions.empty() || o_.actions.size() > SolveOptions::kMaxActions || o_.segmentFrames < 1) {
        result_.problem = "no input choices to search";
        return result_;
    }
    int was = 0;
    ::prctl(PR_GET_CHILD_SUBREAPER, &was, 0, 0, 0);
    wasSubreaper_ = was != 0;
    subreaper_ = ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) == 0;
    if (!subreaper_ || !Listen()) {
        result_.problem = std::string("cannot set up the search's processes: ") + std::strerror(errno);
        return result_;
    }
    std::fflush(nullptr);  // no buffered output is copied into the children
    const pid_t root = ::fork();
    if (root < 0) {
        result_.problem = std::string("cannot fork: ") + std::strerror(errno);
        return result_;
    }
    if (root == 0) {
        ::setpgid(0, 0);
        ::close(listenFd_);
        Root(o_, address_);
    }
    ::setpgid(root, root);
    group_ = root;
    result_.processGroup = root;
    nodes_.push_back({0, 0, 0, 0});

    // The root reports once the game has started up, which takes a moment.
    Hello hello;
    int fd = -1;
    bool rooted = false;
    while (TimeLeft() && !rooted) {
        rooted = Accept(hello, fd, 20);
        int status;
        if (!rooted && ::waitpid(root, &status, WNOHANG) == root) break;
    }
    if (!rooted || hello.setupFailed) {
        if (rooted) {
            ::close(fd);
            result_.problem = hello.problem;
        } else if (TimeLeft()) {
            result_.problem = "the game stopped before its first frame";
        } else {
            result_.stopped = true;
        }
        Shutdown();
        result_.seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        return result_;
    }
    // The root stays as the base checkpoint: the level's first frame.
    visited_.insert(SolveProgress::VisitKey(hello.view));
    checkpoints_[0] = Checkpoint{fd, 0};
    live_[0] = Live{-1, hello.view, SolveProgress::Score(hello.view, o_.goals), 0};
    open_.insert({live_[0].score, 0});

    while (!open_.empty() && !result_.found && TimeLeft()) Expand(open_.rbegin()->second);
    result_.stopped = !result_.found && (!open_.empty() || !TimeLeft());
    result_.interrupted = !result_.found && g_stop;
    Shutdown();
    result_.seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    return result_;
}

}  // namespace

SolveResult SolveLevel(const SolveOptions& options) {
    g_stop = 0;
    Search search(options);
    return search.Run();
}

void SolveRequestStop() { g_stop = 1; }

std::vector<InputSet> SolveActionsFor(const std::string& levelName) {
    const InputSet up = Bit(isUp), down = Bit(isDown), left = Bit(isLeft), right = Bit(isRight);
    const InputSet fire = Bit(Button(1)), high = Bit(Button(5));
    // In the order they are tried from a run: on first, then the jumps, then back.
    if (levelName == "fly")
        // Flying: Up and Down set the climb or dive each frame, Button5 doubles the speed;
        // any hero may shoot.
        return {right | high | fire, right | high | up | fire, right | high | down | fire, right | up | fire,
                right | down | fire, right | fire,             up | fire,                  down | fire,
                fire,                left | fire};
    if (levelName == "2-2")
        // Water: each new press of Up is a stroke upward; the hero sinks without one.
        return {right | up | fire, right | fire, right | up | high | fire, up | high, 0, left | up, left, down};
    // On foot: run, the high and the low jump, back with a high jump, stand, back, a
    // standing high jump, and Down for the pipes that need it (alone and on the run).
    return {right | fire, right | up | high | fire, right | up, left | up | high, 0, left, up | high, down, right | down};
}
