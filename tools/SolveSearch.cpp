// The solver's search over forked game processes.
#include "tools/SolveSearch.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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

// What passes between the search and its candidates, one datagram each.
enum : uint32_t { kExpand = 1, kQuit = 2 };

struct Command {
    uint32_t kind = kQuit;
    uint32_t count = 0;
    uint32_t firstId = 0;     // the children's ids: firstId + their index
    uint32_t frames = 0;      // the segment's length
    uint32_t leaveFrames = 0;
    InputSet previous = 0;    // the segment that led here
    InputSet actions[SolveOptions::kMaxActions] = {};
};

struct Forked {
    uint32_t count = 0;
    int32_t pids[SolveOptions::kMaxActions] = {};  // -1: that child could not be made
};

struct Hello {
    uint32_t id = 0;
    int32_t setupFailed = 0;
    SolveView view;
    char problem[240] = {};
};

static_assert(std::is_trivially_copyable_v<Command> && std::is_trivially_copyable_v<Forked> &&
              std::is_trivially_copyable_v<Hello>);

bool SendAll(int fd, const void* data, size_t size) {
    return ::send(fd, data, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
}

// One datagram of exactly size bytes; waits at most timeoutMs (negative: for ever).
bool Receive(int fd, void* data, size_t size, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        int r = ::poll(&p, 1, timeoutMs);
        if (r < 0 && errno == EINTR) {
            if (g_stop) return false;
            continue;
        }
        if (r <= 0) return false;
        break;
    }
    ssize_t n;
    do n = ::recv(fd, data, size, 0);
    while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(size);
}

sockaddr_un Address(const std::string& name, socklen_t& length) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // An abstract name (leading NUL): nothing on disk to clean up after a crash.
    a.sun_path[0] = '\0';
    std::memcpy(a.sun_path + 1, name.data(), std::min(name.size(), sizeof a.sun_path - 2));
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + std::min(name.size(), sizeof a.sun_path - 2));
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

// A candidate process: waits on fd for the search's word. Told to expand, it forks one
// child per action and exits; each child plays its segment, reports on a new connection
// and, when still in play, becomes a candidate in turn. Never returns.
[[noreturn]] void Candidate(int fd, SolveGame& game, const std::string& address) {
    for (;;) {
        Command c;
        if (!Receive(fd, &c, sizeof c, -1) || c.kind != kExpand || c.count > SolveOptions::kMaxActions) ::_exit(0);
        Forked forked;
        forked.count = c.count;
        bool child = false;
        uint32_t mine = 0;
        for (uint32_t i = 0; i < c.count; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                child = true;
                mine = i;
                break;
            }
            forked.pids[i] = pid;
        }
        if (!child) {
            SendAll(fd, &forked, sizeof forked);
            ::_exit(0);
        }
        ::close(fd);
        PlaySegment(game, c.previous, c.actions[mine], c.frames, c.leaveFrames);
        Hello hello;
        hello.id = c.firstId + mine;
        hello.view = game.View();
        fd = Connect(address);
        if (fd < 0 || !SendAll(fd, &hello, sizeof hello)) ::_exit(0);
        if (hello.view.outcome != SolveOutcome::Playing) ::_exit(0);  // nothing more to give
    }
}

// The first candidate: a fresh game at the level's first frame.
[[noreturn]] void Root(int level, const std::string& address) {
    try {
        SolveGame game(level);
        Hello hello;
        hello.view = game.View();
        if (!game.Ready()) {
            hello.setupFailed = 1;
            std::snprintf(hello.problem, sizeof hello.problem, "%s", game.Problem().c_str());
        }
        int fd = Connect(address);
        if (fd < 0 || !SendAll(fd, &hello, sizeof hello) || hello.setupFailed) ::_exit(0);
        Candidate(fd, game, address);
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
        InputSet action = 0;
        long startFrame = 0;  // the frame its segment began
    };
    struct Live {
        int fd = -1;
        SolveView view;
        double score = 0;
    };

    bool TimeLeft() const { return !g_stop && Clock::now() < deadline_; }
    int MillisLeft() const {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
        return left < 0 ? 0 : static_cast<int>(std::min<long long>(left, 1000));
    }
    bool Listen();
    // Takes the next report, waiting at most waitMs; false when none came.
    bool Accept(Hello& hello, int& fd, int waitMs);
    void Reap(std::unordered_map<pid_t, uint32_t>* pending);
    void Expand(uint32_t id);
    void Take(const Hello& hello, int fd);
    void Drop(uint32_t id);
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
    std::set<std::pair<double, uint32_t>> open_;  // by score; the best is the last
    std::unordered_set<uint64_t> visited_;
};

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

void Search::Reap(std::unordered_map<pid_t, uint32_t>* pending) {
    int status;
    pid_t pid;
    while ((pid = ::waitpid(-group_, &status, WNOHANG)) > 0)
        if (pending) pending->erase(pid);
}

void Search::Drop(uint32_t id) {
    auto it = live_.find(id);
    if (it == live_.end()) return;
    Command quit;
    quit.kind = kQuit;
    SendAll(it->second.fd, &quit, sizeof quit);
    ::close(it->second.fd);
    open_.erase({it->second.score, id});
    live_.erase(it);
}

void Search::Expand(uint32_t id) {
    Live node = live_.at(id);
    open_.erase({node.score, id});
    live_.erase(id);
    Command c;
    c.kind = kExpand;
    c.count = static_cast<uint32_t>(o_.actions.size());
    c.firstId = static_cast<uint32_t>(nodes_.size());
    c.frames = static_cast<uint32_t>(o_.segmentFrames);
    c.leaveFrames = static_cast<uint32_t>(o_.leaveFrames);
    c.previous = nodes_[id].action;
    for (uint32_t i = 0; i < c.count; ++i) {
        c.actions[i] = o_.actions[i];
        nodes_.push_back({id, o_.actions[i], node.view.frame});
    }
    Forked forked;
    const bool sent = SendAll(node.fd, &c, sizeof c) && Receive(node.fd, &forked, sizeof forked, 5000);
    ::close(node.fd);
    if (!sent) return;
    std::unordered_map<pid_t, uint32_t> pending;
    for (uint32_t i = 0; i < forked.count && i < c.count; ++i)
        if (forked.pids[i] > 0) pending[forked.pids[i]] = c.firstId + i;
    while (!pending.empty() && TimeLeft() && !result_.found) {
        Hello hello;
        int fd = -1;
        if (Accept(hello, fd, 20)) {
            for (auto it = pending.begin(); it != pending.end(); ++it)
                if (it->second == hello.id) {
                    pending.erase(it);
                    break;
                }
            Take(hello, fd);
        }
        // A child that died before it reported (a crash in the game) counts as tried.
        Reap(&pending);
    }
    // A child may have reported and exited between the last look and the reaping: its
    // report waits in the queue.
    Hello late;
    int lateFd = -1;
    while (!result_.found && Accept(late, lateFd, 0)) Take(late, lateFd);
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
        Command quit;
        quit.kind = kQuit;
        SendAll(fd, &quit, sizeof quit);
        ::close(fd);
        return;
    }
    const double score = SolveProgress::Score(v);
    live_[hello.id] = Live{fd, v, score};
    open_.insert({score, hello.id});
    while (static_cast<int>(live_.size()) > o_.maxSnapshots && !open_.empty()) Drop(open_.begin()->second);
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
    for (auto& [id, node] : live_) ::close(node.fd);
    live_.clear();
    open_.clear();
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
        Root(o_.level, address_);
    }
    ::setpgid(root, root);
    group_ = root;
    result_.processGroup = root;
    nodes_.push_back({0, 0, 0});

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
    visited_.insert(SolveProgress::VisitKey(hello.view));
    live_[0] = Live{fd, hello.view, SolveProgress::Score(hello.view)};
    open_.insert({live_[0].score, 0});

    while (!open_.empty() && !result_.found && TimeLeft()) Expand(open_.rbegin()->second);
    result_.stopped = !result_.found && !open_.empty();
    if (!result_.found && !TimeLeft()) result_.stopped = true;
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
    if (levelName == "fly")
        // Flying: Up and Down set the climb or dive each frame, Button5 doubles the speed;
        // any hero may shoot.
        return {right | high | fire,      right | high | up | fire, right | high | down | fire,
                right | fire,             right | up | fire,        right | down | fire,
                up | fire,                down | fire,              fire,
                left | fire};
    if (levelName == "2-2")
        // Water: each new press of Up is a stroke upward; the hero sinks without one.
        return {right | fire, right | up | fire, right | up | high | fire, up | high, 0, left, left | up, down};
    // On foot: run, the low and the high jump, stand, turn back, a standing high jump,
    // and Down for the pipes that need it (alone and on the run).
    return {right | fire, right | up, right | up | high | fire, 0, left, left | up | high, up | high, down, right | down};
}
