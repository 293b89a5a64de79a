// Fuzz target: the command line. The input is the arguments after the program's name,
// separated by NUL bytes. A line that parses keeps the promises the run relies on; one
// that does not says why.
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A shell line holds a few dozen arguments; more only slows the fuzzer.
    constexpr size_t kMaxArgs = 64;
    std::vector<std::string> args{"zog"};
    std::string arg;
    for (size_t i = 0; i < size && args.size() < kMaxArgs; ++i) {
        if (data[i] == 0) {
            args.push_back(arg);
            arg.clear();
        } else {
            arg.push_back(static_cast<char>(data[i]));
        }
    }
    if (args.size() < kMaxArgs && !arg.empty()) args.push_back(arg);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::string error;
    std::optional<CommandLine> c = ParseCommandLine(static_cast<int>(args.size()), argv.data(), error);
    if (!c) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(c->inputFile.empty() || c->replayFile.empty());
    if (c->verify) FUZZ_CHECK(c->headless && !c->replayFile.empty() && !c->frames);
    if (c->headless) FUZZ_CHECK(!c->scale && !c->fullscreen);
    if (c->traceSprites) FUZZ_CHECK(!c->traceFile.empty());
    if (c->scene) FUZZ_CHECK(*c->scene >= 1 && *c->scene <= 11);
    if (c->level) FUZZ_CHECK(*c->level >= 0);
    if (c->frames) FUZZ_CHECK(*c->frames >= 0);
    if (c->scale) FUZZ_CHECK(*c->scale >= 1 && *c->scale <= 16);
    FUZZ_CHECK((c->shotsEvery > 0) == !c->shotsDir.empty());
    // Every option that names a file was given one: an empty name would quietly do nothing.
    for (size_t i = 1; i + 1 < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--input" || a == "--screenshot" || a == "--state" || a == "--trace" || a == "--answers" ||
            a == "--record" || a == "--replay")
            FUZZ_CHECK(!args[i + 1].empty());
    }
    return 0;
}
