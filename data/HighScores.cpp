// The high-score table.
#include "data/HighScores.h"

#include <algorithm>

void THighScoreTable::Reset() {
    const int32_t scores[kEntries] = {30000, 20000, 10000, 5000, 2000};
    for (int i = 0; i < kEntries; ++i) entries_[i] = {"---", scores[i]};
}

bool THighScoreTable::Enter(const std::string& name, int32_t score) {
    if (score <= Lowest()) return false;
    entries_[kEntries - 1] = {name, score};
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const THighScore& a, const THighScore& b) { return a.score > b.score; });
    return true;
}
