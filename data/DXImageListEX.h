// An image list of the resource pack: ordered picture items found by name, the shared
// 256-entry colour table, the copy operations sprites use, and the list's stream form.
#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "media/formats/ByteReader.h"
#include "data/PictureCollectionItem.h"
#include "media/draw/Color.h"

// Raised by Find for a missing name: "Image '%s' not found".
class EImageNotFound : public std::runtime_error {
public:
    explicit EImageNotFound(const std::string& name) : std::runtime_error("Image '" + name + "' not found") {}
};

class TDXImageListEX {
public:
    static constexpr const char* kClassName = "TDXImageListEX";
    // Owner name, full stop, surface component: the "DXDraw" property the writer stores.
    static constexpr const char* kSurfaceName = "MainForm.DXDraw";

    int Count() const { return static_cast<int>(items_.size()); }
    TPictureCollectionItem& operator[](int i) { return *items_.at(static_cast<size_t>(i)); }
    const TPictureCollectionItem& operator[](int i) const { return *items_.at(static_cast<size_t>(i)); }
    // Appends an empty item and returns it.
    TPictureCollectionItem& Add();
    void Clear() { items_.clear(); }

    // The item of that name, letter case ignored; of equal names the last wins.
    // Throws EImageNotFound.
    TPictureCollectionItem& Find(std::string_view name);
    const TPictureCollectionItem& Find(std::string_view name) const;
    // Index of that item, or -1.
    int IndexOf(std::string_view name) const;

    // Palette entries as 0x00BBGGRR colours (stored as blue, green, red, 0 in the pack).
    std::array<TColor, 256> ColorTable{};
    // Fixed entries, then every picture's palette colours in list order, each new colour
    // in the lowest free entry.
    void RebuildColorTable();

    // Copies one item into another; failures are logged, never thrown.
    static void ItemCopy(const TPictureCollectionItem* srcItem, TPictureCollectionItem* destItem);
    // Appends a copy of item srcItemIndex (or the item named srcItemName) of src; returns
    // the new index or -1, logging what went wrong.
    int ItemInsert(const TDXImageListEX* src, int srcItemIndex);
    int ItemInsert(const TDXImageListEX* src, std::string_view srcItemName);

    // The list's component stream ("TPF0" ... ). Reading replaces the items with those of
    // a non-empty collection, appending each as it completes; throws ReadError /
    // DibError on damaged data, leaving what was read.
    // budget, when given, bounds the pixels the pictures may decode to.
    void ReadStream(ByteReader& in, PixelBudget* budget = nullptr);
    void WriteStream(std::vector<uint8_t>& out) const;

private:
    std::vector<std::unique_ptr<TPictureCollectionItem>> items_;
};

// Letter-case-blind comparison of item names (ASCII letters).
bool SameName(std::string_view a, std::string_view b);
