// The high-score table.
#include "data/HighScores.h"

#include <utility>

// Resets the five entries to the name "---" with scores 30000 down to 2000, best first.
void THighScoreTable::Reset() {
    const int32_t scores[kEntries] = {30000, 20000, 10000, 5000, 2000};
    for (int i = 0; i < kEntries; ++i) entries_[i] = {"---", scores[i]};
}

void THighScoreTable::Sort() {
    for (int a = 0; a < kEntries - 1; ++a)
        for (int i = a + 1; i < kEntries; ++i)
            if (entries_[a].score < entries_[i].score) std::swap(entries_[a], entries_[i]);
}

int THighScoreTable::Place(int32_t score) const {
    if (!Qualifies(score)) return 0;
    // The place is one more than the number of entries scoring at least as much: in the reset
    // table, 10000 counts 30000, 20000 and 10000 and gets place 4.
    int place = 1;  // below every entry of the same score or better
    for (const THighScore& e : entries_)
        if (e.score >= score) ++place;
    return place;
}

bool THighScoreTable::Enter(const std::string& name, int32_t score) {
    if (!Qualifies(score)) return false;
    // Qualifies showed the last entry scores lower, so that entry is the one replaced; Sort then
    // moves the new score up to its place.
    entries_[kEntries - 1] = {name, score};
    Sort();
    return true;
}
