// The sprite tree's own error: raised by Items on a sprite that has no children.
#pragma once

#include <stdexcept>
#include <string>

class ESpriteError : public std::runtime_error {
public:
    explicit ESpriteError(const std::string& message) : std::runtime_error(message) {}
};
