// The five-entry high-score table, best first.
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
    THighScoreTable() { Reset(); }

    // ("---", 30000), ("---", 20000), ("---", 10000), ("---", 5000), ("---", 2000).
    void Reset();
    int32_t Lowest() const { return entries_[kEntries - 1].score; }
    // A score above the lowest replaces it and the table is sorted again, best first
    // (an equal score keeps its older entries ahead). Returns whether it entered.
    bool Enter(const std::string& name, int32_t score);

    const THighScore& operator[](int i) const { return entries_[i]; }
    THighScore& operator[](int i) { return entries_[i]; }

private:
    std::array<THighScore, kEntries> entries_;
};
