// Commands that turn text sources into files, pair by pair: "SOURCE OUT [SOURCE OUT ...]",
// and the comment rule their sources share.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace zogkit {

// Cuts a '#' comment off a source line. '#' starts a comment only at the start of a word;
// after a note letter it is a sharp.
void StripComment(std::string& line);

// Reads each SOURCE, converts it (exceptions are reported with the source's name) and
// writes OUT whole. Returns the exit code: 0, 1 on the first failure, 2 on bad arguments.
int ConvertSourcePairs(const std::string& command, const std::string& usage, const std::vector<std::string>& args,
                       const std::function<std::vector<uint8_t>(std::istream&)>& convert);

}  // namespace zogkit
