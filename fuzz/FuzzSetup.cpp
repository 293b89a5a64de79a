// Linked into every fuzz target and corpus replay: the error log is off, so the thousands
// of bad inputs a second neither append to "Log.txt" nor pile up in memory.
#include "companion/Companion.h"

namespace {

const bool kLogOff = [] {
    companion::SetLogEnabled(false);
    return true;
}();

}  // namespace
