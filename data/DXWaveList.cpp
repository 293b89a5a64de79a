// Wave list lookup and component stream.
#include "data/DXWaveList.h"

#include "data/ComponentStream.h"
#include "data/DXImageListEX.h"

// Items are held through unique_ptr, so the returned reference stays valid when later Adds grow
// the vector.
TWaveCollectionItem& TDXWaveList::Add() {
    items_.push_back(std::make_unique<TWaveCollectionItem>());
    return *items_.back();
}

int TDXWaveList::IndexOf(std::string_view name) const {
    // The backward scan is what lets a later item win over an earlier one with the same name.
    for (int i = Count() - 1; i >= 0; --i)
        if (SameName(items_[static_cast<size_t>(i)]->Name, name)) return i;
    return -1;
}

const TWaveCollectionItem* TDXWaveList::Find(std::string_view name) const {
    int i = IndexOf(name);
    // The pointer stays valid only while its item remains in the list.
    return i < 0 ? nullptr : items_[static_cast<size_t>(i)].get();
}

void TDXWaveList::ReadStream(ByteReader& in) {
    ComponentReader r(in);
    // After the signature, the class name and the component name are read and ignored.
    r.ReadSignature();
    r.ReadShortString();
    r.ReadShortString();
    while (!r.EndOfList()) {
        std::string prop = r.ReadShortString();
        // The DXSound reference may be stored as an identifier, a nil tag or a string; it is read
        // only to skip it.
        if (prop == "DXSound") {
            uint8_t tag = r.PeekTag();
            if (tag == vatag::Ident) r.ReadIdent();
            else if (tag == vatag::Nil) r.ReadTag();
            else r.ReadString();
        } else if (prop == "Items") {
            r.ReadCollectionStart();
            bool first = true;
            while (r.NextItem()) {
                auto item = std::make_unique<TWaveCollectionItem>();
                // Each item's properties run until the item's end-of-list marker. Any property not
                // listed here aborts the read.
                while (!r.EndOfList()) {
                    std::string p = r.ReadShortString();
                    if (p == "Name") item->Name = r.ReadString();
                    else if (p == "Looped") item->Looped = r.ReadBoolean();
                    else if (p == "MaxPlayingCount") item->SetMaxPlayingCount(r.ReadInteger());
                    else if (p == "Wave.WAVE") item->Wave = TWave::ReadRiff(r.ReadBinary());
                    else throw ReadError("unknown property " + p);
                }
                // Old items are cleared only once the first item has been read completely. As a
                // result, an empty collection or a failure inside the first item keeps the old
                // items. A failure in a later item keeps the items already read.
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
    // After the property list a second end-of-list marker must follow, closing the empty list of
    // child components.
    if (!r.EndOfList()) throw ReadError("child components are not expected");
}

void TDXWaveList::WriteStream(std::vector<uint8_t>& out) const {
    ComponentWriter w(out);
    w.WriteSignature();
    w.WriteShortString(kClassName);
    w.WriteShortString("");
    w.WriteProperty("DXSound");
    // The fixed sound reference is always written, whatever was read.
    w.WriteIdent(kSoundName);
    w.WriteProperty("Items");
    w.WriteTag(vatag::Collection);
    for (const auto& item : items_) {
        w.WriteTag(vatag::List);
        // An empty name is left out; the item then reads back with its default name.
        if (!item->Name.empty()) {
            w.WriteProperty("Name");
            w.WriteString(item->Name);
        }
        w.WriteProperty("Looped");
        w.WriteBoolean(item->Looped);
        w.WriteProperty("MaxPlayingCount");
        // A negative count is written as 0.
        w.WriteInteger(item->MaxPlayingCount < 0 ? 0 : item->MaxPlayingCount);
        // A wave without format or samples has no RIFF image; a zero-length block would make
        // the whole pack unreadable, so the entry is left out and reads back as no sound.
        if (!item->Wave.Empty()) {
            w.WriteProperty("Wave.WAVE");
            w.WriteBinary(item->Wave.WriteRiff());
        }
        // The Null tag closes this item's property list.
        w.WriteTag(vatag::Null);
    }
    // These three tags close the collection, the property list and the child list, matching the
    // collection loop and the two end-of-list checks in ReadStream.
    w.WriteTag(vatag::Null);
    w.WriteTag(vatag::Null);
    w.WriteTag(vatag::Null);
}
