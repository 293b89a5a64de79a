// Modal boxes for the fuzz targets: counted, never shown, every question declined.
#pragma once

#include <optional>
#include <string>

#include "media/platform/Dialogs.h"

class FuzzBoxes final : public Dialogs {
public:
    void MessageBox(const std::string&, const std::string&) override { ++shown; }
    bool Confirm(const std::string&, const std::string&) override {
        ++shown;
        return false;
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        ++shown;
        return std::nullopt;
    }
    long shown = 0;
};
