// A picture as an image item holds it: the "TDIB" or "TBitmap" graphic of a
// Picture.Data block, decoded once.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/Dib.h"

class TPicture {
public:
    // The Picture.Data block: class name, then that class's data. Returns null for no
    // picture (empty class name) and for graphic classes the game does not know. Throws
    // DibError / ReadError on damaged data.
    static std::shared_ptr<const TPicture> Read(std::span<const uint8_t> block, PixelBudget* budget = nullptr);
    static std::shared_ptr<const TPicture> FromDib(TDIB dib);

    std::vector<uint8_t> Write() const;

    const std::string& ClassName() const { return className_; }
    const TDIB& Dib() const { return dib_; }

private:
    std::string className_;        // "TDIB" or "TBitmap"
    TDIB dib_;
    std::vector<uint8_t> bmpFile_;  // a "TBitmap"'s whole file, written back as read
};
