// Loading and saving the resource pack.
#include "data/ResPack.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "companion/Companion.h"
#include "data/Abort.h"
#include "media/formats/ByteReader.h"
#include "data/Dib.h"
#include "data/Wave.h"
#include "media/platform/Dialogs.h"
#include "media/platform/SaveFileDialog.h"
#include "media/draw/Surface.h"
#include "media/util/WholeFile.h"

// Any number outside 1..6 throws std::out_of_range instead of falling back to some list.
TDXImageListEX& TResLists::ImageList(int n) {
    switch (n) {
    case 1: return ImageList1;
    case 2: return ImageList2;
    case 3: return ImageList3;
    case 4: return ImageList4;
    case 5: return ImageList5;
    case 6: return ImageList6;
    default: throw std::out_of_range("image list number");
    }
}

// The non-const lookup only picks a member and returns a reference to it, so the const overload
// reuses its switch through const_cast.
const TDXImageListEX& TResLists::ImageList(int n) const { return const_cast<TResLists*>(this)->ImageList(n); }

std::unique_ptr<TResLists> CreateResLists() { return std::make_unique<TResLists>(); }

void FreeResLists(std::unique_ptr<TResLists>& lists) { lists.reset(); }

PackReadResult ReadResPack(TResLists& lists, std::span<const uint8_t> pack) {
    PackReadResult res;
    ByteReader in(pack);
    // One budget, sized from the pack's length, is handed to all six image streams in turn.
    PixelBudget budget = PixelBudget::ForFile(pack.size());
    try {
        // At most 16 bytes are taken, so a pack shorter than that gives a short string that the
        // next line turns into a ReadError; the header's text itself is never compared.
        res.header = in.String(std::min<size_t>(16, in.Remaining()));
        if (res.header.size() < 16) throw ReadError("pack shorter than its header");
        for (int n = 1; n <= 6; ++n) {
            // Set before each stream is read, so after a throw it names the stream that failed:
            // 1..6 for the image lists, 7 for the wave list.
            res.streamsStarted = n;
            lists.ImageList(n).ReadStream(in, &budget);
        }
        res.streamsStarted = 7;
        lists.WaveList.ReadStream(in);
        // The trailer is compared as text up to its first zero byte; a short or missing
        // trailer is an altered one, not a failed load.
        std::string raw = in.String(std::min<size_t>(16, in.Remaining()));
        // With no zero byte, find returns npos and substr keeps every byte read.
        res.trailer = raw.substr(0, raw.find('\0'));
        res.trailerOk = res.trailer == kPackTrailer;
        if (!res.trailerOk) res.messages.push_back(kMsgPackAltered);
    } catch (const std::exception& e) {
        // ReadError, DibError, WaveError, or an allocation the data asked for.
        res.failed = true;
        res.error = e.what();
        res.messages.push_back(kMsgPackLoadFailed);
    }
    // Runs after the try block, so even a failed load is checked; when ImageList2 lacks a "Coin"
    // 16 pixels wide, kMsgResLoadFailed follows any earlier message.
    int coin = lists.ImageList2.IndexOf("Coin");
    if (coin < 0 || lists.ImageList2[coin].Width() != 16) res.messages.push_back(kMsgResLoadFailed);
    return res;
}

std::vector<uint8_t> WriteResPack(const TResLists& lists) {
    std::vector<uint8_t> out(kPackHeader, kPackHeader + 16);
    for (int n = 1; n <= 6; ++n) lists.ImageList(n).WriteStream(out);
    lists.WaveList.WriteStream(out);
    // The trailer goes out as its 16 characters without the terminating zero, so ReadResPack's
    // zero search finds none and compares it whole.
    out.insert(out.end(), kPackTrailer, kPackTrailer + 16);
    return out;
}

PackReadResult LoadResPack(TResLists& lists, Dialogs& dialogs, const std::string& path) {
    std::error_code ec;
    // An error from the check counts as no regular file, as does a folder at path.
    if (!std::filesystem::is_regular_file(path, ec)) {
        dialogs.MessageBox(kMsgPackMissing, "");
        throw EAbort();
    }
    PackReadResult res;
    ReadFailure failure = ReadFailure::None;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path, kMaxPackBytes, &failure);
    // An unreadable or oversized file is never parsed, so both messages are set here: no lists
    // were read for the Coin check to look at.
    if (!bytes) {
        res.failed = true;
        res.error = ReadFailureText(path, failure);
        res.messages = {kMsgPackLoadFailed, kMsgResLoadFailed};
    } else {
        res = ReadResPack(lists, *bytes);
    }
    // Only a failure reaches the companion log; an altered trailer shows just its box.
    if (res.failed) companion::Warning("LoadResPack: " + res.error);
    for (const std::string& m : res.messages) dialogs.MessageBox(m, "");
    return res;
}

void ApplyColorTable(TResLists& lists, Surface& surface) {
    lists.ImageList1.RebuildColorTable();
    // The table is rebuilt first so that both palettes receive the fresh copy.
    surface.Palette() = lists.ImageList1.ColorTable;
    surface.DefaultPalette() = lists.ImageList1.ColorTable;
}

std::string DatedPackCopyName(const std::string& dateText) { return dateText + kPackFileName; }

void SaveResPack(const TResLists& lists, const std::string& fileName, bool makeCopy) {
    std::string why;
    // A failed write throws before the dated copy is made.
    if (!WriteWholeFile(fileName, WriteResPack(lists), &why)) throw std::runtime_error(why);
    if (makeCopy) {
        std::time_t now = std::time(nullptr);
        char date[32];
        // The date text is year-month-day, joined straight to the pack name with no separator.
        std::strftime(date, sizeof date, "%Y-%m-%d", std::localtime(&now));
        companion::FileCopy(kPackFileName, DatedPackCopyName(date));
    }
}

void SaveResPack1Click(const TResLists& lists, SaveFileDialog& dialog) {
    std::optional<std::string> name = dialog.SaveFile(kPackFileName, "ZOG Package (*.pak)|*.PAK");
    if (!name) return;
    SaveResPack(lists, *name, true);
}
