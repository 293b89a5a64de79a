// The resource pack "zog.pak": the six image lists and the wave list the game draws and
// plays from, read at start-up and written by the developer command.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/DXImageListEX.h"
#include "data/DXWaveList.h"
#include "data/ImageLists.h"

class Dialogs;
class SaveFileDialog;
class Surface;

inline constexpr char kPackFileName[] = "zog.pak";
inline constexpr char kPackHeader[] = "VO Dodazi 1999  ";   // 16 bytes, written, never checked
inline constexpr char kPackTrailer[] = "in its integrity";  // 16 bytes
// The largest pack read, in bytes: many times the game's own, far below what would
// strain the memory; a larger file is damaged, and nothing is allocated for it.
inline constexpr std::uintmax_t kMaxPackBytes = 256u << 20;
inline constexpr char kMsgPackMissing[] = "未找到资源包";
inline constexpr char kMsgPackAltered[] = "资源包经校验不正确";
inline constexpr char kMsgPackLoadFailed[] = "装入资源包失败";
inline constexpr char kMsgResLoadFailed[] = "res load failed!";

// The seven lists, created together and freed together; owned by the main form.
struct TResLists {
    TDXImageListEX ImageList1;  // screens, logos, effects, backgrounds, shots
    TDXImageListEX ImageList2;  // items and scenery
    TDXImageListEX ImageList3;  // enemies
    TDXImageListEX ImageList4;  // the hero
    TDXImageListEX ImageList5;  // a second small-hero set
    TDXImageListEX ImageList6;  // bricks and jump blocks
    TDXWaveList WaveList;       // sound effects

    // ImageList1 .. ImageList6 by number 1..6.
    TDXImageListEX& ImageList(int n);
    const TDXImageListEX& ImageList(int n) const;
    TDXImageListEX& ImageList(ImageListNo list) { return ImageList(ImageListNumber(list)); }
    const TDXImageListEX& ImageList(ImageListNo list) const { return ImageList(ImageListNumber(list)); }
};

std::unique_ptr<TResLists> CreateResLists();
void FreeResLists(std::unique_ptr<TResLists>& lists);

// What reading a pack came to; messages are the boxes the load shows, in order.
struct PackReadResult {
    std::string header;            // the 16 header bytes (as far as present)
    std::string trailer;           // the trailer text up to its first zero byte
    bool trailerOk = false;
    bool failed = false;           // a stream could not be read
    std::string error;             // why, for the tools and the log
    int streamsStarted = 0;        // component streams reached, 0..7
    std::vector<std::string> messages;
    bool Clean() const { return messages.empty(); }
};

// Reads a pack image into the lists (header, seven streams, trailer, then the "Coin"
// check). Never throws; the lists keep whatever was read.
PackReadResult ReadResPack(TResLists& lists, std::span<const uint8_t> pack);
// The pack image of the lists as they are.
std::vector<uint8_t> WriteResPack(const TResLists& lists);

// Start-up step: reads "zog.pak" (or path) into the lists and shows each message as a
// box. A missing file shows "未找到资源包" and throws EAbort.
PackReadResult LoadResPack(TResLists& lists, Dialogs& dialogs, const std::string& path = kPackFileName);

// Start-up palette step: rebuilds ImageList1's colour table and copies it into the
// surface's current and default palette.
void ApplyColorTable(TResLists& lists, Surface& surface);

// Writes the lists to fileName (whole, through a temporary file renamed over it); a write
// failure throws std::runtime_error. With makeCopy, "zog.pak" of the working folder is
// then copied to the current date ("2026-12-12") followed by "zog.pak".
void SaveResPack(const TResLists& lists, const std::string& fileName, bool makeCopy);
// The dated copy's name for a given date text.
std::string DatedPackCopyName(const std::string& dateText);

// The "生成资源包" command: asks for the file name (proposed "zog.pak") and saves with
// the dated copy; nothing happens on cancel. Write failures propagate to the caller.
void SaveResPack1Click(const TResLists& lists, SaveFileDialog& dialog);
