// Generated pictures for the pack: pictures too large to draw by hand as text grids are
// drawn here in code, in the shared palette's letters, so the art stays one palette.
#pragma once

#include <string>
#include <vector>

namespace zogkit {

// Rows of palette letters ('.' is the colour key). Throws std::runtime_error for an
// unknown generator or bad arguments.
std::vector<std::string> GeneratePicture(const std::string& generator, const std::vector<std::string>& args);

}  // namespace zogkit
