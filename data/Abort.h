// The silent abort: ends a start-up sequence without any further report (the step that
// raised it has already told the user).
#pragma once

#include <exception>

class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};
