// Loading and saving whole packs: the edge cases of the header and trailer, damaged packs,
// the "Coin" check, the start-up and menu entry points, the shipped pack and the tools.
#include <gtest/gtest.h>

#include <regex>

#include "data/Abort.h"
#include "data/ResPack.h"
#include "media/platform/SaveFileDialog.h"
#include "media/draw/Surface.h"
#include "media/headless/HeadlessPlatform.h"
#include "tests/PackFixtures.h"
#include "support/BuildPaths.h"

using namespace packtest;

namespace {

// Fills four lists: a 64 x 16 coin cut into four 16 x 16 patterns, a logo, an item without a
// picture, and a wave of 100 data bytes. ImageList1's table is rebuilt before anything is written
// from it.
void FillLists(TResLists& lists) {
    TPictureCollectionItem& coin = lists.ImageList2.Add();
    coin.Name = "Coin";
    coin.PatternWidth = coin.PatternHeight = 16;
    coin.SetPicture(Solid(64, 16, RGB(250, 200, 40)));
    TPictureCollectionItem& logo = lists.ImageList1.Add();
    logo.Name = "VODodazi";
    logo.SetPicture(Solid(20, 8, RGB(10, 20, 200)));
    lists.ImageList6.Add().Name = "brickChip";
    TWaveCollectionItem& w = lists.WaveList.Add();
    w.Name = "coin from brick";
    w.Wave.format = Bytes(16, 1);
    w.Wave.data = Bytes(100, 0x80);
    lists.ImageList1.RebuildColorTable();
}

Bytes GoodPack() {
    TResLists lists;
    FillLists(lists);
    return WriteResPack(lists);
}

TEST(PackLoad, GoodPackLoadsCleanlyAndWritesBackTheSame) {
    Bytes pack = GoodPack();
    // The streams sit between a 16-byte header text at the start and a 16-byte trailer text at the
    // end.
    EXPECT_EQ(std::string(pack.begin(), pack.begin() + 16), "VO Dodazi 1999  ");
    EXPECT_EQ(std::string(pack.end() - 16, pack.end()), "in its integrity");
    TResLists lists;
    PackReadResult res = ReadResPack(lists, pack);
    EXPECT_TRUE(res.Clean());
    EXPECT_TRUE(res.trailerOk);
    // Seven streams are started, one for each list, and the coin passes its width check, so the
    // read is clean.
    EXPECT_EQ(res.streamsStarted, 7);
    EXPECT_EQ(lists.ImageList2.Find("coin").PatternCount(), 4);
    EXPECT_EQ(lists.WaveList.Count(), 1);
    EXPECT_EQ(WriteResPack(lists), pack);
}

TEST(PackLoad, HeaderIsNeverChecked) {
    Bytes pack = GoodPack();
    // Header bytes are ignored when reading and written fresh when saving, so a zeroed header
    // still writes back as the original pack.
    std::fill(pack.begin(), pack.begin() + 16, 0);
    TResLists lists;
    EXPECT_TRUE(ReadResPack(lists, pack).Clean());
    EXPECT_EQ(WriteResPack(lists), GoodPack());
}

TEST(PackLoad, AlteredTrailerShowsOneMessageAndKeepsEveryList) {
    Bytes good = GoodPack();
    // Replaces the last 16 bytes with t, which may be shorter or empty. Strings with a zero inside
    // are built with an explicit length of 16 so the zero is kept.
    auto withTrailer = [&](const std::string& t) {
        Bytes b(good.begin(), good.end() - 16);
        AppendText(b, t);
        return b;
    };
    const std::pair<const char*, Bytes> cases[] = {
        {"missing", withTrailer("")},
        {"altered", withTrailer("in its Integrity")},
        {"short", withTrailer("in its")},
        {"zero inside", withTrailer(std::string("in its\0ntegrity!", 16))},
        {"zero at the end", withTrailer(std::string("in its integrit\0", 16))},
    };
    for (const auto& [name, pack] : cases) {
        TResLists lists;
        PackReadResult res = ReadResPack(lists, pack);
        // Any trailer other than the exact text gives just one message. The read is not marked
        // failed, and every list is kept.
        EXPECT_EQ(res.messages, std::vector<std::string>{"资源包经校验不正确"}) << name;
        EXPECT_FALSE(res.failed) << name;
        EXPECT_EQ(lists.ImageList1.Count(), 1) << name;
        EXPECT_EQ(lists.ImageList6.Count(), 1) << name;
        EXPECT_EQ(lists.WaveList.Count(), 1) << name;
    }
}

TEST(PackLoad, DamagedPackKeepsWhatWasRead) {
    Bytes good = GoodPack();
    // Cut inside the wave list: the image lists are complete, the waves are not.
    Bytes cut(good.begin(), good.end() - 40);
    TResLists lists;
    // A wave item present before the load survives unchanged, so the failing wave stream does not
    // replace the list.
    lists.WaveList.Add().Name = "loaded before";
    PackReadResult res = ReadResPack(lists, cut);
    EXPECT_TRUE(res.failed);
    EXPECT_EQ(res.messages, std::vector<std::string>{"装入资源包失败"});
    EXPECT_EQ(lists.ImageList2.Count(), 1);
    EXPECT_EQ(lists.WaveList.Count(), 1);
    EXPECT_EQ(lists.WaveList[0].Name, "loaded before");

    // A bad signature in the first stream: nothing read, and no coin either.
    Bytes bad = good;
    // Byte 16 is the first byte after the header, the start of the first stream's signature.
    bad[16] = 'X';
    TResLists empty;
    res = ReadResPack(empty, bad);
    // Reading stops at the first failing stream, and the coin check then adds its own message.
    EXPECT_EQ(res.messages, (std::vector<std::string>{"装入资源包失败", "res load failed!"}));
    EXPECT_EQ(res.streamsStarted, 1);
}

TEST(PackLoad, CoinMustBeSixteenPixelsWide) {
    struct Case {
        const char* name;
        int pictureWidth, patternWidth;
        bool present, ok;
    } cases[] = {
        {"16-pixel patterns", 64, 16, true, true},
        {"whole picture 16 wide", 16, 0, true, true},
        {"8-pixel patterns", 64, 8, true, false},
        {"whole picture 64 wide", 64, 0, true, false},
        {"missing", 16, 16, false, false},
    };
    for (const Case& c : cases) {
        TResLists src;
        // A coin passes when its pattern width is 16, or when it is 0 and the picture itself is 16
        // wide. The name "COIN" still matches, and a missing coin fails as well.
        if (c.present) {
            TPictureCollectionItem& coin = src.ImageList2.Add();
            coin.Name = "COIN";
            coin.PatternWidth = c.patternWidth;
            coin.SetPicture(Solid(c.pictureWidth, 16, clWhite));
        }
        TResLists lists;
        PackReadResult res = ReadResPack(lists, WriteResPack(src));
        EXPECT_EQ(res.messages.empty(), c.ok) << c.name;
        if (!c.ok) {
            EXPECT_EQ(res.messages, std::vector<std::string>{"res load failed!"}) << c.name;
        }
    }
}

TEST(PackLoad, LoadResPackFromTheWorkingFolder) {
    ScratchDir dir;
    ScriptedDialogs boxes;
    TResLists lists;
    // With no zog.pak in the working folder, one box is shown and the load aborts with EAbort.
    EXPECT_THROW(LoadResPack(lists, boxes), EAbort);
    EXPECT_EQ(boxes.Boxes(), std::vector<std::string>{"未找到资源包"});

    // ScratchDir is the working directory, so writing the file there is all the load needs to find
    // it.
    dir.Write("zog.pak", GoodPack());
    ScriptedDialogs quiet;
    PackReadResult res = LoadResPack(lists, quiet);
    EXPECT_TRUE(res.Clean());
    EXPECT_TRUE(quiet.Boxes().empty());
    EXPECT_EQ(lists.ImageList1.Find("vododazi").PictureWidth(), 20);
}

TEST(PackLoad, SaveWritesThePackAndTheDatedCopy) {
    ScratchDir dir;
    auto lists = CreateResLists();
    FillLists(*lists);
    dir.Write("zog.pak", {1, 2, 3});  // the pack of the working folder, copied after the save
    // The save also copies the working folder's zog.pak to a name led by the date. That copy holds
    // the old bytes, not the new pack.
    SaveResPack(*lists, "new.pak", true);
    EXPECT_EQ(dir.Read("new.pak"), WriteResPack(*lists));
    int copies = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
        std::string n = e.path().filename().string();
        if (std::regex_match(n, std::regex(R"(\d{4}-\d{2}-\d{2}zog\.pak)"))) {
            ++copies;
            EXPECT_EQ(dir.Read(n), (Bytes{1, 2, 3}));
        }
    }
    EXPECT_EQ(copies, 1);
    // No temporary file is left behind, and a missing folder makes the save throw.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "new.pak.tmp"));
    EXPECT_THROW(SaveResPack(*lists, "no/such/folder/x.pak", false), std::runtime_error);
    FreeResLists(lists);
    EXPECT_EQ(lists, nullptr);
}

class CancelledDialog : public SaveFileDialog {
public:
    // Records what the command proposes, the name and filter joined by "|", and cancels by
    // returning no name.
    std::optional<std::string> SaveFile(const std::string& proposed, const std::string& filter) override {
        asked = proposed + "|" + filter;
        return std::nullopt;
    }
    std::string asked;
};

TEST(PackLoad, SaveCommandAsksForTheName) {
    ScratchDir dir;
    TResLists lists;
    FillLists(lists);
    CancelledDialog cancel;
    SaveResPack1Click(lists, cancel);
    EXPECT_EQ(cancel.asked, "zog.pak|ZOG Package (*.pak)|*.PAK");
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));

    ScriptedDialogs boxes;
    // The answer has no extension, and the saved file gets ".pak" added.
    boxes.PushAnswer("backup");  // typed without extension
    InputBoxSaveFileDialog dialog(boxes);
    SaveResPack1Click(lists, dialog);
    EXPECT_EQ(dir.Read("backup.pak"), WriteResPack(lists));
}

TEST(PackLoad, ShippedPackHoldsWhatStartUpNeeds) {
    std::vector<uint8_t> bytes;
    {
        std::ifstream f(std::string(ZOG_GAME_DIR) + "/zog.pak", std::ios::binary);
        ASSERT_TRUE(f) << "the build puts zog.pak in the game folder";
        bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // The shipped pack must load cleanly and hold each named start-up picture with at least one
    // pattern, plus a 16 x 16 coin. It must also be written back identically.
    TResLists lists;
    PackReadResult res = ReadResPack(lists, bytes);
    EXPECT_TRUE(res.Clean()) << res.error;
    for (const char* name : {"VODodazi", "Logo_Logo", "Logo_LightBar", "Logo_Spark", "SnowFlake", "glitter"}) {
        const TPictureCollectionItem& it = lists.ImageList1.Find(name);
        EXPECT_GT(it.PatternCount(), 0) << name;
    }
    EXPECT_EQ(lists.ImageList2.Find("Coin").Width(), 16);
    EXPECT_EQ(lists.ImageList2.Find("Coin").Height(), 16);
    // The writer reproduces the shipped pack byte for byte.
    EXPECT_EQ(WriteResPack(lists), bytes);
}

}  // namespace

namespace {

TEST(PackLoad, ColourTableOfTheFirstListBecomesTheSurfacePalette) {
    TResLists lists;
    const TColor pal[] = {RGB(3, 4, 5)};
    const uint8_t idx[] = {0};
    lists.ImageList1.Add().SetPicture(TPicture::FromDib(TDIB::FromIndexed(1, 1, idx, pal, 1)));
    // The stored table is replaced: ApplyColorTable rebuilds it from the picture's palette, so
    // entry 8 gets the one palette colour. The same table becomes both the surface's current
    // palette and its default palette.
    lists.ImageList1.ColorTable.fill(0xABCDEF);  // as stored in the pack: replaced
    Surface surface(8, 8);
    ApplyColorTable(lists, surface);
    EXPECT_EQ(surface.Palette()[8], RGB(3, 4, 5));
    EXPECT_EQ(surface.Palette()[255], RGB(255, 255, 255));
    EXPECT_EQ(surface.Palette(), surface.DefaultPalette());
    EXPECT_EQ(surface.Palette(), lists.ImageList1.ColorTable);
}

}  // namespace
