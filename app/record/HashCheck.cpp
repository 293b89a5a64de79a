// Frame-by-frame comparison of a run with a replay's recorded state hashes.
#include "app/record/HashCheck.h"

#include <algorithm>

HashCheck::HashCheck(std::vector<RecordedHash> recorded, std::optional<long> end)
    : recorded_(std::move(recorded)), end_(end) {}

std::optional<std::string> HashCheck::Check(long frame, const StateHash& now) {
    // Once the run is at or past end_ and every recorded hash has been met, the frame passes
    // unchecked; a recorded hash still waiting is checked even beyond end_.
    if (end_ && frame >= *end_ && next_ >= recorded_.size()) return std::nullopt;
    const std::string at = "frame " + std::to_string(frame) + ": ";
    // Frames arrive in increasing order, so a recorded frame below this one was skipped now; next_
    // stays put, and every later call reports the same frame.
    if (next_ < recorded_.size() && recorded_[next_].frame < frame)
        return "frame " + std::to_string(recorded_[next_].frame) + ": it ran when recorded but not now";
    if (next_ >= recorded_.size() || recorded_[next_].frame != frame)
        return at + "it ran now but not when recorded (the recording has no hash for it)";
    const RecordedHash& r = recorded_[next_++];
    // A recorded line lists only the fields whose short hash changed, so fields_ builds up the
    // full set: if frame 10 lists a and b and frame 11 lists only b, fields_ then holds a from 10
    // and b from 11.
    for (const auto& [name, value] : r.changed) fields_[name] = value;
    const std::vector<std::string>& names = StateHashFieldNames();
    if (r.total == now.total) {
        // Every field hash the line lists is checked too: an edited one is noticed though
        // the total matches.
        for (const auto& [name, value] : r.changed) {
            auto at_ = std::find(names.begin(), names.end(), name);
            if (at_ == names.end() || static_cast<size_t>(at_ - names.begin()) >= now.fields.size())
                return at + "field " + name + " differs: recorded " + ShortHashHex(value) + ", now none";
            uint32_t mine = ShortFieldHash(now.fields[static_cast<size_t>(at_ - names.begin())]);
            if (mine != value)
                return at + "field " + name + " differs: recorded " + ShortHashHex(value) + ", now " +
                       ShortHashHex(mine) + " (the state hash matches: the recording was altered)";
        }
        ++checked_;
        return std::nullopt;
    }
    // The totals differ, so the first field in StateHashFieldNames order whose accumulated
    // recorded short hash disagrees with now's is named.
    for (size_t i = 0; i < names.size() && i < now.fields.size(); ++i) {
        uint32_t mine = ShortFieldHash(now.fields[i]);
        auto found = fields_.find(names[i]);
        if (found == fields_.end())
            return at + "field " + names[i] + " differs: recorded none, now " + ShortHashHex(mine);
        if (found->second != mine)
            return at + "field " + names[i] + " differs: recorded " + ShortHashHex(found->second) + ", now " +
                   ShortHashHex(mine) + " (state hash recorded " + HashHex(r.total) + ", now " +
                   HashHex(now.total) + ")";
    }
    // A recorded field name that the game's field list does not hold.
    for (const auto& [name, value] : fields_) {
        bool known = false;
        for (const std::string& n : names) known = known || n == name;
        if (!known) return at + "field " + name + " differs: recorded " + ShortHashHex(value) + ", now none";
    }
    // The 32-bit short hashes can all agree while the 64-bit totals differ.
    return at + "the state hash differs (recorded " + HashHex(r.total) + ", now " + HashHex(now.total) +
           ") though every field's short hash matches";
}

// Called after the run: next_ short of the end means a recorded hash whose frame never came.
std::optional<std::string> HashCheck::Unchecked() const {
    if (next_ >= recorded_.size()) return std::nullopt;
    return "frame " + std::to_string(recorded_[next_].frame) + ": it ran when recorded but not now";
}
