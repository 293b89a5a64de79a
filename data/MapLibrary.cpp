// Creating, loading and freeing the map library, and the level lookups by name and index.
#include "data/MapLibrary.h"

#include <exception>
#include <filesystem>
#include <new>
#include <vector>

#include "companion/Companion.h"
#include "data/GbkText.h"
#include "data/LoadProgress.h"
#include "data/MapBox.h"
#include "data/MapReader.h"
#include "media/util/WholeFile.h"

namespace {

// kLoadFailed is the general failure box that every unrecoverable load problem ends with.
// kMarkWrong is shown once for each mark that does not match.
constexpr const char* kLoadFailed = "地图库载入失败";
constexpr const char* kMarkWrong = "地图经分析有误";

// Closes the progress window on every way out of the load.
class ProgressWindow {
public:
    // The window opens in the constructor and closes in the destructor, so it is closed by every
    // return and every exception that leaves the enclosing scope.
    explicit ProgressWindow(LoadProgress& progress) : progress_(progress) { progress_.Open(); }
    ~ProgressWindow() { progress_.Close(); }
    void Advance(int n) { progress_.Advance(n); }

private:
    LoadProgress& progress_;
};

// Thrown after a record's header failed and its box was shown: the rest of the file can no
// longer be placed, so the load ends with the general failure.
struct RecordLost {};

// Fills every cell of the layer at its current size from consecutive 16-bit reads, outer vector of
// Cells first. The layer must already be sized, because its size decides how many bytes are
// consumed.
void ReadLayer(MapReader& r, TDynamicArray& layer) {
    for (auto& column : layer.Cells)
        for (auto& cell : column) cell = r.U16();
}

// A grid without rows holds no columns either: its empty columns would cost memory that
// no byte of the file pays for (255 levels of 65535 empty columns take gigabytes). Rows
// without columns cost nothing and keep their height.
void NoColumnsWithoutRows(int& width, int height) {
    // For example 65535 x 0 becomes 0 x 0, while 0 x 40 stays 0 x 40.
    if (height == 0) width = 0;
}

// Sizes a grid to width x height without passing through width x (old height).
template <class Grid>
void Resize(Grid& grid, int width, int height) {
    // Dropping the columns first makes the height change cost nothing. Otherwise a grid still at
    // the previous record's size, say 1000 x 10, would grow to 1000 x 5000 before shrinking to 2 x
    // 5000.
    grid.SetWidth(0);
    grid.SetHeight(height);
    grid.SetWidth(width);
}

void ReadMaps(MapReader& r, TMapLib& maps, int count, ProgressWindow& progress, Dialogs& dialogs) {
    // The caller guarantees 1 to 255 maps, so the division is defined. 7 maps give 8 per map (56
    // in all); 100 maps give 0.
    int step = 60 / count;
    for (int i = 0; i < count; ++i) {
        progress.Advance(step);
        TMap* map = nullptr;
        int width = 0, height = 0;
        try {
            // The map is created at the previous record's size and resized once its own size is
            // read. It stays in the list even when its header then fails.
            map = &maps.AddMap(maps.LastWidth, maps.LastHeight);
            maps.Current = i;
            // The field order is the layout EncodeMapLib writes: three 32-byte texts, the sky
            // colour, the start column and row, the Further and RowSkins arrays, then width and
            // height.
            map->LevelName = r.Text(32);
            map->BackMusic = r.Text(32);
            map->BackGround = r.Text(32);
            map->SkyColour = r.I32();
            map->StartCol = r.U16();
            map->StartRow = r.U16();
            for (auto& v : map->Further) v = r.U16();
            for (auto& v : map->RowSkins) v = r.U16();
            width = r.U16();
            height = r.U16();
            NoColumnsWithoutRows(width, height);
        } catch (const std::exception&) {
            // Any std::exception from creating the map or reading its header shows which record
            // failed. RecordLost then ends the load with the general failure box.
            MapBox(&dialogs, "在创建第" + std::to_string(i) + "#地图时出错");
            throw RecordLost{};
        }
        // Three layers of 2-byte cells must still be in the file before any is allocated;
        // when they are not, the file ends early like any other short read.
        r.Require(static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * TMap::kLayers, 2);
        // Require throws MapReadError outside both try blocks, so short layer data shows only the
        // general failure box. The 64-bit product cannot overflow: it is at most 65535 x 65535 x
        // 3. A 20 x 15 map needs 900 cells, or 1800 bytes.
        try {
            Resize(*map, width, height);
        } catch (const std::bad_alloc&) {
            // A failed allocation shows two boxes, the allocation box and then the record box.
            MapBox(&dialogs, "动态数组内存分配失败");
            MapBox(&dialogs, "在创建第" + std::to_string(i) + "#地图时出错");
            throw RecordLost{};
        }
        // Recording the size here makes the next record's AddMap start at this map's size.
        maps.LastWidth = width;
        maps.LastHeight = height;
        for (auto& layer : map->Layers) ReadLayer(r, layer);
    }
}

void ReadTileSet(MapReader& r, TTileSet* tiles, ProgressWindow& progress) {
    int width = r.U16();
    int height = r.U16();
    NoColumnsWithoutRows(width, height);
    // Checked before Resize for the same reason as the maps, with one 2-byte cell per grid
    // position.
    r.Require(static_cast<uint64_t>(width) * static_cast<uint64_t>(height), 2);
    TTileMap_TileList scratch(0, 0, nullptr);  // stands in when the tile list could not be created
    // When the tile set or its list is missing, the cells are still read into the scratch list, so
    // the reader stays in step with the file.
    TTileMap_TileList& list = tiles && tiles->TileList ? *tiles->TileList : scratch;
    Resize(list, width, height);
    list.ResetReports();
    for (auto& column : list.Cells)
        for (auto& cell : column) cell = r.U16() & 0xFF;  // only the low byte is the attribute

    // Progress adds 10 for the grid, then 1 for each skin set.
    progress.Advance(10);
    for (int s = 0; s < TTileSet::kSkinSets; ++s) {
        progress.Advance(1);
        TTileSet::TSkin skin;
        skin.SkinName = r.Text(32);
        for (auto& v : skin.SkinRows) v = r.U16();
        if (tiles) tiles->Skins[static_cast<size_t>(s)] = skin;
    }
}

// Follows the pattern of ReadMaps, with one layer per object and one progress unit per object. A
// count of zero reads nothing.
void ReadObjects(MapReader& r, TObjLib& objects, int count, ProgressWindow& progress, Dialogs& dialogs) {
    for (int i = 0; i < count; ++i) {
        progress.Advance(1);
        TObj* obj = nullptr;
        int width = 0, height = 0;
        try {
            obj = &objects.AddObj(objects.LastWidth, objects.LastHeight);
            objects.Current = i;
            obj->ObjName = r.Text(32);
            width = r.U16();
            height = r.U16();
            NoColumnsWithoutRows(width, height);
        } catch (const std::exception&) {
            MapBox(&dialogs, "在创建第" + std::to_string(i) + "#Obj时出错");
            throw RecordLost{};
        }
        r.Require(static_cast<uint64_t>(width) * static_cast<uint64_t>(height), 2);
        try {
            Resize(*obj, width, height);
        } catch (const std::bad_alloc&) {
            MapBox(&dialogs, "动态数组内存分配失败");
            MapBox(&dialogs, "在创建第" + std::to_string(i) + "#Obj时出错");
            throw RecordLost{};
        }
        objects.LastWidth = width;
        objects.LastHeight = height;
        ReadLayer(r, *obj);
    }
}

bool CheckMark(MapReader& r, std::string_view expected, Dialogs& dialogs) {
    // Text stops at the first zero byte, and each mark fills all 16 bytes, so a mark matches only
    // when the whole field equals it. A mismatch shows the box but lets the load go on.
    if (r.Text(16) == expected) return true;
    MapBox(&dialogs, kMarkWrong);
    return false;
}

}  // namespace

bool CreateMapLib(MapLibrary& lib, Dialogs& dialogs) {
    // An existing map library is kept, so its levels survive a repeated call. The other three
    // parts are replaced on each call.
    if (!lib.MapLib) {
        try {
            lib.MapLib = std::make_unique<TMapLib>();
        } catch (const std::exception&) {
            MapBox(&dialogs, "地图库初始化失败\r请关闭此程序");
            return false;
        }
    }
    bool ok = true;
    try {
        // The tile set receives the map library's pointer, which is why the map library is created
        // first and a failure to create it returns at once.
        lib.TileLib = std::make_unique<TTileSet>(10, 10, &dialogs);
        lib.TileLib->SetMapLib(lib.MapLib.get());
    } catch (const std::exception&) {
        MapBox(&dialogs, "TTileLib.Create失败\r请关闭此程序");
        // A failure here is recorded, but the remaining parts are still tried, so one call reports
        // every part that could not be made.
        ok = false;
    }
    try {
        lib.SpriteLib = std::make_unique<TSpriteSet>(10, 10, &dialogs);
    } catch (const std::exception&) {
        MapBox(&dialogs, "SpriteLib.Create失败\r请关闭此程序");
        ok = false;
    }
    try {
        lib.ObjLib = std::make_unique<TObjLib>();
    } catch (const std::exception&) {
        MapBox(&dialogs, "TObjLib.Create失败\r请关闭此程序");
        ok = false;
    }
    return ok;
}

void FreeMapLib(MapLibrary& lib) {
    // The tile set points at the map library, so it goes first.
    lib.TileLib.reset();
    lib.MapLib.reset();
    lib.SpriteLib.reset();
    lib.ObjLib.reset();
}

bool LoadMapLibFromBytes(MapLibrary& lib, const uint8_t* data, size_t size, bool showInfo, Dialogs& dialogs,
                         LoadProgress& progress) {
    ProgressWindow window(progress);
    // A missing tile set is allowed: ReadTileSet reads that part of the file into a scratch grid
    // instead.
    if (!lib.MapLib || !lib.ObjLib) {
        MapBox(&dialogs, kLoadFailed);
        return false;
    }
    TMapLib& maps = *lib.MapLib;
    MapReader r(data, size);
    bool clean = true;
    try {
        std::string notice = r.Text(16);
        int count = r.U16();
        if (showInfo)
            MapBox(&dialogs, "该地图库的版权信息：" + GbkToUtf8(notice) + "\r\r该地图库的地图数 " + std::to_string(count));
        // Returning before Clear leaves the levels already loaded untouched.
        if (count > kMaxMaps) {
            MapBox(&dialogs, "地图数超过255, 中断处理");
            return false;
        }
        // An empty library cannot be divided into progress steps and holds no level; refuse
        // it before the levels already loaded are cleared.
        if (count == 0) {
            MapBox(&dialogs, kLoadFailed);
            return false;
        }
        // From here on the old levels are gone. A later failure leaves in the list the maps read
        // so far.
        maps.Notice = notice;
        maps.Clear();
        // Progress adds up to 5 here, at most 60 for the maps, 10 plus 1 per skin set, and 1 per
        // object.
        window.Advance(5);
        ReadMaps(r, maps, count, window, dialogs);

        // The &= keeps going after a wrong mark, so the remaining parts still load while the
        // result reports the damage.
        clean &= CheckMark(r, kMapMarkMidway, dialogs);
        ReadTileSet(r, lib.TileLib.get(), window);

        clean &= CheckMark(r, kMapMarkMidway, dialogs);
        int objectCount = r.U16();
        // Checked before the object library is cleared, so too many objects leaves the old objects
        // in place, although the maps are already replaced.
        if (objectCount > kMaxObjects) {
            MapBox(&dialogs, "对象数超过255, 中断处理");
            return false;
        }
        lib.ObjLib->Clear();
        ReadObjects(r, *lib.ObjLib, objectCount, window, dialogs);

        clean &= CheckMark(r, kMapMarkEnd, dialogs);
    } catch (const RecordLost&) {
        MapBox(&dialogs, kLoadFailed);
        return false;
    } catch (const MapReadError&) {
        MapBox(&dialogs, kLoadFailed);
        return false;
    } catch (const std::bad_alloc&) {
        MapBox(&dialogs, kLoadFailed);
        return false;
    }
    return clean;
}

bool LoadMapLib(MapLibrary& lib, const std::string& fileName, bool showInfo, Dialogs& dialogs,
                LoadProgress& progress) {
    // Each early failure opens and closes the progress window itself, so the window behaves the
    // same even when no load starts.
    if (fileName.empty()) {
        ProgressWindow window(progress);
        MapBox(&dialogs, "parameter \"MapFile\" is nil !");
        return false;
    }
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(fileName, ec)) {
        companion::Warning("LoadMapLib: " + fileName + " is missing or not a regular file");
        ProgressWindow window(progress);
        MapBox(&dialogs, "No MapFile exist !");
        return false;
    }
    ReadFailure failure = ReadFailure::None;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(fileName, kMaxMapLibraryBytes, &failure);
    if (!bytes) {
        companion::Warning("LoadMapLib: " + ReadFailureText(fileName, failure));
        ProgressWindow window(progress);
        MapBox(&dialogs, kLoadFailed);
        return false;
    }
    bool whole = LoadMapLibFromBytes(lib, bytes->data(), bytes->size(), showInfo, dialogs, progress);
    // False covers both a failed load and a load with a wrong mark, so the warning is logged for
    // either.
    if (!whole) companion::Warning("LoadMapLib: " + fileName + " is damaged; it was not read whole");
    return whole;
}

bool ReadMap(MapLibrary& lib, Dialogs& dialogs, LoadProgress& progress) {
    try {
        // The name is relative, so it is resolved against the current working directory.
        return LoadMapLib(lib, "zog.map", false, dialogs, progress);
    } catch (const std::exception&) {
        MapBox(&dialogs, "ReadMap失败");
        return false;
    }
}

int FindLevelIndex(const TMapLib& maps, std::string_view name) {
    // The scan does not stop at a match, so with duplicate names the last one wins: levels 2 and 5
    // with the same name give 5. An empty list gives -1.
    int found = -1;
    for (int i = 0; i < maps.Count(); ++i)
        if (maps.Maps[static_cast<size_t>(i)]->LevelName == name) found = i;
    return found;
}

int LevelIndexByName(const TMapLib& maps, std::string_view name, Dialogs& dialogs) {
    int found = FindLevelIndex(maps, name);
    if (found < 0) MapBox(&dialogs, "Level not found!");
    return found;
}

void LevelNameByIndex(const TMapLib& maps, int index, std::string& name, Dialogs& dialogs) {
    name = "*";
    if (const TMap* map = maps.Map(index)) name = map->LevelName;
    // The box depends on the resulting name, so it also shows for a level whose stored name is
    // "*".
    if (name == "*") MapBox(&dialogs, "Level not found!");
}
