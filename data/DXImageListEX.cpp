// Image list lookup, colour table, item copies and the list's component stream.
#include "data/DXImageListEX.h"

#include <strings.h>

#include "companion/Companion.h"
#include "data/ComponentStream.h"
#include "data/NamedColors.h"
#include "media/util/TextCase.h"

// Letter case is ignored only for ASCII letters, the way the header describes SameName.
bool SameName(std::string_view a, std::string_view b) { return SameIgnoringCase(a, b); }

TPictureCollectionItem& TDXImageListEX::Add() {
    // Items are held through unique_ptr, so a reference returned here or by Find stays valid when
    // later appends make the vector move its pointers.
    items_.push_back(std::make_unique<TPictureCollectionItem>());
    return *items_.back();
}

int TDXImageListEX::IndexOf(std::string_view name) const {
    // Searches from the end, so of equal names the last item wins; an empty list or a name that is
    // nowhere gives -1.
    for (int i = Count() - 1; i >= 0; --i)
        if (SameName(items_[static_cast<size_t>(i)]->Name, name)) return i;
    return -1;
}

TPictureCollectionItem& TDXImageListEX::Find(std::string_view name) {
    int i = IndexOf(name);
    if (i < 0) throw EImageNotFound(std::string(name));
    return *items_[static_cast<size_t>(i)];
}

const TPictureCollectionItem& TDXImageListEX::Find(std::string_view name) const {
    // Find changes nothing, so the const overload shares its code by casting away const and hands
    // the item back as const.
    return const_cast<TDXImageListEX*>(this)->Find(name);
}

void TDXImageListEX::RebuildColorTable() {
    // The table is cleared and refilled from scratch: 16 fixed entries take slots 0 to 7 and 248
    // to 255, and the 240 slots in between are filled from the pictures.
    ColorTable.fill(0);
    std::array<bool, 256> used{};
    static constexpr struct {
        int index, r, g, b;
    } kFixed[] = {{0, 0, 0, 0},         {1, 128, 0, 0},       {2, 0, 128, 0},     {3, 128, 128, 0},
                  {4, 0, 0, 128},       {5, 128, 0, 128},     {6, 0, 128, 128},   {7, 192, 192, 192},
                  {248, 128, 128, 128}, {249, 255, 0, 0},     {250, 0, 255, 0},   {251, 255, 255, 0},
                  {252, 0, 0, 255},     {253, 255, 0, 255},   {254, 0, 255, 255}, {255, 255, 255, 255}};
    for (const auto& f : kFixed) {
        ColorTable[f.index] = RGB(f.r, f.g, f.b);
        used[f.index] = true;
    }
    int freeCount = 256 - static_cast<int>(std::size(kFixed));
    // Only filled entries are compared, so an empty slot, which holds 0, never counts as a black
    // already present.
    auto present = [&](TColor c) {
        for (int i = 0; i < 256; ++i)
            if (used[i] && ColorTable[i] == c) return true;
        return false;
    };
    for (const auto& item : items_) {
        if (!item->Picture()) continue;
        for (TColor c : item->Picture()->Dib().Palette()) {
            // Once all 240 free slots are taken the rebuild stops, and colours of later pictures
            // are dropped; while freeCount is above 0 a free slot exists, so the scan below always
            // finds one.
            if (freeCount == 0) return;
            if (present(c)) continue;
            int slot = 0;
            while (used[slot]) ++slot;
            ColorTable[slot] = c;
            used[slot] = true;
            --freeCount;
        }
    }
}

void TDXImageListEX::ItemCopy(const TPictureCollectionItem* srcItem, TPictureCollectionItem* destItem) {
    // A null source or destination is logged and nothing happens; copying an item onto itself
    // returns without any change.
    if (!srcItem || !destItem) {
        companion::ErrorLog("TDXImageListEX.ItemCopy failed");
        return;
    }
    if (srcItem == destItem) return;
    try {
        // The picture goes first, so when it cannot be copied the destination keeps all of its old
        // fields, not only its old picture.
        destItem->SetPicture(srcItem->Picture());
    } catch (const std::exception&) {
        // The drawable copy could not be made (memory); the item keeps its old picture.
        companion::ErrorLog("TDXImageListEX.ItemCopy failed");
        return;
    }
    destItem->TransparentColor = srcItem->TransparentColor;
    destItem->SystemMemory = srcItem->SystemMemory;
    destItem->Transparent = srcItem->Transparent;
    destItem->Name = srcItem->Name;
    destItem->SkipWidth = srcItem->SkipWidth;
    destItem->SkipHeight = srcItem->SkipHeight;
    destItem->PatternWidth = srcItem->PatternWidth;
    destItem->PatternHeight = srcItem->PatternHeight;
}

int TDXImageListEX::ItemInsert(const TDXImageListEX* src, int srcItemIndex) {
    // Both parameters are checked before returning, so when both are bad both are logged.
    bool bad = false;
    if (!src) {
        companion::ErrorLog("the \"src\" parameter of ItemInsert(src,srcItemIndex) is illegal");
        bad = true;
    }
    if (srcItemIndex < 0) {
        companion::ErrorLog("the \"srcItemIndex\" parameter of ItemInsert(src,srcItemIndex) is illegal(=" +
                            std::to_string(srcItemIndex) + ")");
        bad = true;
    }
    if (bad) return -1;
    // The source item is fetched before the append: inserting from this same list must
    // not see the new empty item.
    const TPictureCollectionItem* source = srcItemIndex < src->Count() ? &(*src)[srcItemIndex] : nullptr;
    // Even when src is this list and the append moves the vector, source stays valid, because it
    // points at the item itself and not at a vector slot.
    Add();
    int index = Count() - 1;
    if (!source) {
        companion::ErrorLog("ItemInsert(2) failed");
        return index;
    }
    ItemCopy(source, items_.back().get());
    return index;
}

int TDXImageListEX::ItemInsert(const TDXImageListEX* src, std::string_view srcItemName) {
    bool bad = false;
    if (!src) {
        companion::ErrorLog("the \"src\" of ItemInsert(src,srcItemName) is illegal");
        bad = true;
    }
    if (srcItemName.empty()) {
        companion::ErrorLog("the \"srcItemName\" of ItemInsert(src,srcItemName) is illegal");
        bad = true;
    }
    if (bad) return -1;
    // The source's IndexOf is used, so of several items with that name the last one is copied.
    int found = src->IndexOf(srcItemName);
    if (found < 0) {
        companion::ErrorLog("TDXImageListEX.ItemInsert: srcItemName(\"" + std::string(srcItemName) + "\") not found");
        return -1;
    }
    try {
        // An exception from the append, such as running out of memory, becomes a log line and -1;
        // ItemCopy logs its own failures and does not throw.
        return ItemInsert(src, found);
    } catch (...) {
        companion::ErrorLog("ItemInsert(src,srcItemName) failed");
        return -1;
    }
}

namespace {

// Owner references ("MainForm.DXDraw") are read and dropped: the list is bound already.
void SkipReference(ComponentReader& r) {
    // Only peeks, so the matching Read call consumes the tag; anything that is neither an
    // identifier nor nil must be a string, or ReadString throws.
    uint8_t tag = r.PeekTag();
    if (tag == vatag::Ident) r.ReadIdent();
    else if (tag == vatag::Nil) r.ReadTag();
    else r.ReadString();
}

void ReadItem(ComponentReader& r, TPictureCollectionItem& item, PixelBudget* budget) {
    // Properties may come in any order until the closing tag 0; an unknown name throws and the
    // item is abandoned before it reaches the list.
    while (!r.EndOfList()) {
        std::string prop = r.ReadShortString();
        if (prop == "Name") item.Name = r.ReadString();
        else if (prop == "PatternHeight") item.PatternHeight = r.ReadInteger();
        else if (prop == "PatternWidth") item.PatternWidth = r.ReadInteger();
        else if (prop == "Picture.Data") item.SetPicture(TPicture::Read(r.ReadBinary(), budget));
        else if (prop == "SkipHeight") item.SkipHeight = r.ReadInteger();
        else if (prop == "SkipWidth") item.SkipWidth = r.ReadInteger();
        else if (prop == "SystemMemory") item.SystemMemory = r.ReadBoolean();
        else if (prop == "Transparent") item.Transparent = r.ReadBoolean();
        else if (prop == "TransparentColor") {
            std::string ident;
            bool isIdent = false;
            // The colour is stored either as a colour name or as a number; an unknown name throws
            // instead of defaulting.
            int32_t v = r.ReadIntegerOrIdent(ident, isIdent);
            if (isIdent) {
                std::optional<TColor> c = namedcolors::ValueOf(ident);
                if (!c) throw ReadError("unknown colour " + ident);
                item.TransparentColor = *c;
            } else {
                item.TransparentColor = static_cast<TColor>(v);
            }
        } else {
            throw ReadError("unknown property " + prop);
        }
    }
}

}  // namespace

void TDXImageListEX::ReadStream(ByteReader& in, PixelBudget* budget) {
    ComponentReader r(in);
    r.ReadSignature();
    // Both names are consumed only to get past them; a stream of another class reads on as long as
    // its properties match.
    r.ReadShortString();  // class name, not checked
    r.ReadShortString();  // component name, not checked
    while (!r.EndOfList()) {
        std::string prop = r.ReadShortString();
        if (prop == "DXDraw") {
            SkipReference(r);
        } else if (prop == "Items.ColorTable") {
            std::span<const uint8_t> t = r.ReadBinary();
            if (t.size() != 1024) throw ReadError("colour table of the wrong size");
            // 1024 bytes hold 256 entries of four bytes each, stored as blue, green, red and one
            // byte that is ignored.
            for (int i = 0; i < 256; ++i) ColorTable[i] = RGB(t[4 * i + 2], t[4 * i + 1], t[4 * i]);
        } else if (prop == "Items") {
            r.ReadCollectionStart();
            bool first = true;
            while (r.NextItem()) {
                auto item = std::make_unique<TPictureCollectionItem>();
                ReadItem(r, *item, budget);
                // The old items are cleared only once the first new item has been read whole, so
                // an empty collection or a damaged first item leaves the list as it was, while a
                // damaged later item leaves the earlier new ones in place.
                if (first) items_.clear();
                first = false;
                items_.push_back(std::move(item));
            }
        } else if (prop == "Tag" || prop == "Left" || prop == "Top") {
            // These values are read and discarded.
            r.ReadInteger();
        } else {
            throw ReadError("unknown property " + prop);
        }
    }
    // After the property list's 0, a second 0 must close the list of child components; any other
    // byte throws.
    if (!r.EndOfList()) throw ReadError("child components are not expected");
}

void TDXImageListEX::WriteStream(std::vector<uint8_t>& out) const {
    ComponentWriter w(out);
    w.WriteSignature();
    // The component name is written empty, and DXDraw always names kSurfaceName, whatever the list
    // was read from.
    w.WriteShortString(kClassName);
    w.WriteShortString("");
    w.WriteProperty("DXDraw");
    w.WriteIdent(kSurfaceName);
    w.WriteProperty("Items.ColorTable");
    std::vector<uint8_t> table;
    table.reserve(1024);
    for (TColor c : ColorTable) {
        // Each entry goes as blue, green, red, 0, the layout ReadStream decodes.
        table.push_back(static_cast<uint8_t>(GetB(c)));
        table.push_back(static_cast<uint8_t>(GetG(c)));
        table.push_back(static_cast<uint8_t>(GetR(c)));
        table.push_back(0);
    }
    w.WriteBinary(table);
    w.WriteProperty("Items");
    w.WriteTag(vatag::Collection);
    for (const auto& item : items_) {
        w.WriteTag(vatag::List);
        // Name, Picture.Data, SkipHeight and SkipWidth are left out when empty, absent or 0; when
        // reading, such a field keeps the value a new item starts with.
        if (!item->Name.empty()) {
            w.WriteProperty("Name");
            w.WriteString(item->Name);
        }
        w.WriteProperty("PatternHeight");
        w.WriteInteger(item->PatternHeight);
        w.WriteProperty("PatternWidth");
        w.WriteInteger(item->PatternWidth);
        if (item->Picture()) {
            w.WriteProperty("Picture.Data");
            w.WriteBinary(item->Picture()->Write());
        }
        if (item->SkipHeight != 0) {
            w.WriteProperty("SkipHeight");
            w.WriteInteger(item->SkipHeight);
        }
        if (item->SkipWidth != 0) {
            w.WriteProperty("SkipWidth");
            w.WriteInteger(item->SkipWidth);
        }
        w.WriteProperty("SystemMemory");
        w.WriteBoolean(item->SystemMemory);
        w.WriteProperty("Transparent");
        w.WriteBoolean(item->Transparent);
        w.WriteProperty("TransparentColor");
        // A colour that has a name is written as an identifier, and any other as an integer;
        // ReadItem accepts both forms.
        if (std::optional<std::string> name = namedcolors::NameOf(item->TransparentColor)) w.WriteIdent(*name);
        else w.WriteInteger(static_cast<int32_t>(item->TransparentColor));
        // This 0 closes the item's properties and is consumed by the EndOfList loop in ReadItem.
        w.WriteTag(vatag::Null);
    }
    w.WriteTag(vatag::Null);  // end of the collection
    w.WriteTag(vatag::Null);  // end of the properties
    w.WriteTag(vatag::Null);  // end of the child components
}
