// The colour identifiers a stream may use for "TransparentColor" (clBlack, clFuchsia,
// the system colours ...), both ways.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "media/draw/Color.h"

namespace namedcolors {

// The identifier of a named value, or nothing.
std::optional<std::string> NameOf(TColor value);
// The value of an identifier (letter case ignored), or nothing.
std::optional<TColor> ValueOf(std::string_view ident);

}  // namespace namedcolors
