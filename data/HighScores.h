// The five-entry high-score table, best first, with its ordering and entry rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct THighScore {
    std::string name;
    int32_t score = 0;
};

class THighScoreTable {
public:
    static constexpr int kEntries = 5;

    // ("---", 30000), ("---", 20000), ("---", 10000), ("---", 5000), ("---", 2000).
    void Reset();
    // Swaps entries into descending order, front to back; equal scores are never swapped.
    void Sort();
    // A score above entry 4's replaces it and the table is sorted again. In a sorted
    // table it ends below every older entry of the same score. Returns whether it entered.
    bool Enter(const std::string& name, int32_t score);
    bool Qualifies(int32_t score) const { return score > entries_[kEntries - 1].score; }
    // The place (1 = best) Enter would give this score in a sorted table; 0 when it
    // would not enter.
    int Place(int32_t score) const;

    const THighScore& operator[](int i) const { return entries_[i]; }
    THighScore& operator[](int i) { return entries_[i]; }

private:
    // Before the settings are read: every name empty, every score 0.
    std::array<THighScore, kEntries> entries_;
};
