// Checks a run against the state hashes a replay recorded, frame by frame, and names the
// first field that differs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/record/InputScript.h"
#include "app/record/StateHash.h"

class HashCheck {
public:
    // end: the frame from which on the recording kept no hashes (those frames pass).
    explicit HashCheck(std::vector<RecordedHash> recorded, std::optional<long> end = std::nullopt);

    // After frame `frame` ran (frames in increasing order): nothing when it matches the
    // recording, else what differs ("frame N: field F differs: ...").
    std::optional<std::string> Check(long frame, const StateHash& now);
    // Once the run is over: a recorded frame that never ran, or nothing.
    std::optional<std::string> Unchecked() const;
    long FramesChecked() const { return checked_; }

private:
    std::vector<RecordedHash> recorded_;
    std::optional<long> end_;
    size_t next_ = 0;                           // the next recorded hash to meet
    std::map<std::string, uint32_t> fields_;    // recorded short field hashes so far
    long checked_ = 0;
};
