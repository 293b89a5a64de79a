// The pack's list of sound effects, found by name, with its component stream form.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "media/formats/ByteReader.h"
#include "data/WaveCollectionItem.h"

class TDXWaveList {
public:
    static constexpr const char* kClassName = "TDXWaveList";
    static constexpr const char* kSoundName = "MainForm.DXSound1";

    int Count() const { return static_cast<int>(items_.size()); }
    TWaveCollectionItem& operator[](int i) { return *items_.at(static_cast<size_t>(i)); }
    const TWaveCollectionItem& operator[](int i) const { return *items_.at(static_cast<size_t>(i)); }
    TWaveCollectionItem& Add();
    void Clear() { items_.clear(); }

    // Index of the item of that name (letter case ignored, the last of equal names), or -1.
    int IndexOf(std::string_view name) const;
    // The item of that name, or null.
    const TWaveCollectionItem* Find(std::string_view name) const;

    // Component stream; reading replaces the items with a non-empty collection's items.
    // Throws ReadError / WaveError on damaged data, leaving what was read.
    void ReadStream(ByteReader& in);
    void WriteStream(std::vector<uint8_t>& out) const;

private:
    std::vector<std::unique_ptr<TWaveCollectionItem>> items_;
};
