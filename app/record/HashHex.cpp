// The text form of state hashes, apart from the hashing itself: the replay readers and
// the recorder's closing line need it without the whole game behind HashState.
#include <cstdio>

#include "app/record/StateHash.h"

std::string HashHex(uint64_t value) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(value));
    return buf;
}

std::string ShortHashHex(uint32_t value) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(value));
    return buf;
}
