// The pack commands of zogkit, run as a user runs them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <zlib.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "data/ResPack.h"
#include "tests/PackFixtures.h"
#include "support/BuildPaths.h"

using namespace packtest;

namespace {

// Runs the zogkit executable through the shell, discards its error output and returns what it
// prints. The exit status is stored only when popen succeeds, so callers set it to -1 first.
std::string Zogkit(const std::string& args, int& status) {
    std::string out;
    FILE* p = popen((std::string(ZOGKIT_EXE) + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // pclose waits for the command to finish, and WEXITSTATUS extracts its exit code from the wait
    // status.
    status = WEXITSTATUS(pclose(p));
    return out;
}

// Returns the zlib CRC-32 of the bytes, seeded with the initial value from crc32(0, Z_NULL, 0).
uint32_t Crc(const Bytes& b) { return static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), b.data(), static_cast<uInt>(b.size()))); }

// A pack whose coin is only 2 pixels wide, so the load reports "res load failed!".
Bytes SmallPack() {
    TResLists lists;
    TPictureCollectionItem& coin = lists.ImageList2.Add();
    coin.Name = "Coin";
    // With pattern width 0, the whole 2-pixel picture is one pattern. The skip of 4 adds none, and
    // the report below still counts one.
    coin.SkipWidth = 4;
    coin.SetPicture(Picture(2, 1, {RGB(1, 2, 3), RGB(4, 5, 6)}));
    TWaveCollectionItem& w = lists.WaveList.Add();
    w.Name = "jump";
    w.MaxPlayingCount = 3;
    // The wave assertions below expect the tool to read 11025 samples per second and 8 bits per
    // sample from these format bytes.
    w.Wave.format = {1, 0, 1, 0, 0x11, 0x2B, 0, 0, 0x11, 0x2B, 0, 0, 1, 0, 8, 0};
    w.Wave.data = {'a', 'b', 'c'};
    return WriteResPack(lists);
}

TEST(PackTools, InfoDescribesEveryListAndItem) {
    ScratchDir dir;
    dir.Write("p.pak", SmallPack());
    int status = -1;
    auto j = nlohmann::json::parse(Zogkit("pack-info " + (dir.Path() / "p.pak").string(), status));
    // Status 1 comes with the logged coin message, and the JSON report is still printed.
    EXPECT_EQ(status, 1);  // 2 pixels wide: "res load failed!"
    EXPECT_EQ(j["header"], "VO Dodazi 1999  ");
    EXPECT_EQ(j["trailer"], "in its integrity");
    EXPECT_EQ(j["trailer_ok"], true);
    EXPECT_EQ(j["messages"], nlohmann::json::array({"res load failed!"}));
    ASSERT_EQ(j["lists"].size(), 7u);
    // The lists come in order, so index 1 holds ImageList2's coin and index 6 the wave list.
    const auto& coin = j["lists"][1]["items"][0];
    EXPECT_EQ(coin["name"], "Coin");
    EXPECT_EQ(coin["pattern_width"], 0);
    EXPECT_EQ(coin["pattern_count"], 1);
    EXPECT_EQ(coin["skip_width"], 4);
    EXPECT_EQ(coin["transparent_color"], 0);
    EXPECT_EQ(coin["picture"]["bit_count"], 24);
    // rgb_crc32 covers the pixels as red, green, blue triples in row order, which for this 2 x 1
    // picture is 1, 2, 3, 4, 5, 6.
    EXPECT_EQ(coin["picture"]["rgb_crc32"], Crc({1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(j["lists"][0]["items"].empty());
    EXPECT_TRUE(j["lists"][0].contains("color_table_crc32"));
    const auto& wave = j["lists"][6]["items"][0];
    EXPECT_EQ(wave["name"], "jump");
    EXPECT_EQ(wave["max_playing_count"], 3);
    EXPECT_EQ(wave["samples_per_sec"], 11025);
    EXPECT_EQ(wave["bits_per_sample"], 8);
    EXPECT_EQ(wave["data_bytes"], 3);
    EXPECT_EQ(wave["data_crc32"], Crc({'a', 'b', 'c'}));
}

TEST(PackTools, InfoOfADamagedPackShowsWhatWasRead) {
    ScratchDir dir;
    Bytes cut = SmallPack();
    // Cutting 30 bytes breaks the end of the pack. The report still lists all seven lists and the
    // coin read before the cut, and the coin check fires too.
    cut.resize(cut.size() - 30);
    dir.Write("cut.pak", cut);
    int status = -1;
    auto j = nlohmann::json::parse(Zogkit("pack-info " + (dir.Path() / "cut.pak").string(), status));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(j["messages"], nlohmann::json::array({"装入资源包失败", "res load failed!"}));
    EXPECT_EQ(j["lists"].size(), 7u);
    EXPECT_EQ(j["lists"][1]["items"].size(), 1u);
}

TEST(PackTools, ShippedPackResavesByteForByte) {
    ScratchDir dir;
    int status = -1;
    // Resaving the shipped pack under another name must give the same bytes.
    Zogkit(std::string("pack-resave ") + ZOG_GAME_DIR + "/zog.pak " + (dir.Path() / "again.pak").string(), status);
    EXPECT_EQ(status, 0);
    std::ifstream f(std::string(ZOG_GAME_DIR) + "/zog.pak", std::ios::binary);
    Bytes shipped((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(dir.Read("again.pak"), shipped);
    // The dated copy belongs to the menu command only.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

TEST(PackTools, BuildFromSourcesWithMirrorsAndWaves) {
    ScratchDir dir;
    std::filesystem::create_directories(dir.Path() / "src/ImageList2");
    std::filesystem::create_directories(dir.Path() / "waves");
    auto text = [&](const std::string& name, const std::string& body) {
        std::ofstream(dir.Path() / name) << body;
    };
    // Each line of palette.txt maps one character to a colour, and "#" starts a comment. "." is
    // the key colour that the built coin takes as its transparent colour.
    text("src/palette.txt", "# test palette\n. #FF00FF key\nr #FF0000 red\nb #0000FF blue\n");
    // Coin.pic names the item, asks for a mirrored copy named Coin_b, and gives two 4 x 2 frames.
    // The frames are laid side by side as two patterns of one picture.
    text("src/ImageList2/Coin.pic",
         "name Coin\nmirror Coin_b\n\nframe\nrb..\nr...\n\nframe\n.b..\nrrrr\n");
    Bytes wav;
    AppendText(wav, "RIFF");
    Put32(wav, 4 + 8 + 16 + 8 + 2);
    AppendText(wav, "WAVEfmt ");
    Put32(wav, 16);
    Append(wav, {1, 0, 1, 0, 0x11, 0x2B, 0, 0, 0x11, 0x2B, 0, 0, 1, 0, 8, 0});
    AppendText(wav, "data");
    Put32(wav, 2);
    Append(wav, {0x80, 0x90});
    // The file name, blanks included, becomes the item name that waves.txt refers to.
    dir.Write("waves/coin from brick.wav", wav);
    dir.Write("waves/jump.wav", wav);
    // One voice for the chime (its name has blanks); the other wave keeps no limit.
    text("src/waves.txt", "# limits\nvoices 1 coin from brick\n");
    int status = -1;
    std::string out = Zogkit("pack-build " + (dir.Path() / "src").string() + " " + (dir.Path() / "out.pak").string() +
                                 " --waves " + (dir.Path() / "waves").string(),
                             status);
    ASSERT_EQ(status, 0) << out;
    TResLists lists;
    PackReadResult res = ReadResPack(lists, dir.Read("out.pak"));
    EXPECT_FALSE(res.failed);
    EXPECT_EQ(res.messages, std::vector<std::string>{"res load failed!"});  // this coin is 4 pixels wide
    const TPictureCollectionItem& coin = lists.ImageList2.Find("Coin");
    const TPictureCollectionItem& back = lists.ImageList2.Find("Coin_b");
    EXPECT_EQ(coin.PatternCount(), 2);
    EXPECT_EQ(coin.Width(), 4);
    EXPECT_EQ(coin.TransparentColor, 0xFF00FFu);
    const TDIB& a = coin.Picture()->Dib();
    const TDIB& m = back.Picture()->Dib();
    // The first frame's top row "rb.." puts red at x 0 and blue at x 1.
    EXPECT_EQ(a.PixelAt(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(a.PixelAt(1, 0), RGB(0, 0, 255));
    // Each pattern mirrored where it stands.
    EXPECT_EQ(m.PixelAt(3, 0), RGB(255, 0, 0));
    EXPECT_EQ(m.PixelAt(2, 0), RGB(0, 0, 255));
    EXPECT_EQ(m.PixelAt(6, 0), RGB(0, 0, 255));
    EXPECT_EQ(m.PixelAt(4, 1), RGB(255, 0, 0));
    ASSERT_NE(lists.WaveList.Find("coin from brick"), nullptr);
    EXPECT_EQ(lists.WaveList.Find("coin from brick")->Wave.data, (Bytes{0x80, 0x90}));
    EXPECT_EQ(lists.WaveList.Find("coin from brick")->MaxPlayingCount, 1);
    ASSERT_NE(lists.WaveList.Find("jump"), nullptr);
    // A wave with no voices line keeps 0, which means no limit.
    EXPECT_EQ(lists.WaveList.Find("jump")->MaxPlayingCount, 0);
}

// A voice limit for a wave the pack does not hold, or a line that is not one, stops the
// build: no pack is written.
TEST(PackTools, BuildRejectsBadVoiceLimits) {
    // An unknown wave, a count of 99, a missing count and an unknown keyword each make pack-build
    // exit non-zero.
    for (const char* line : {"voices 1 no such wave\n", "voices 99 jump\n", "voices jump\n", "loud jump\n"}) {
        SCOPED_TRACE(line);
        ScratchDir dir;
        std::filesystem::create_directories(dir.Path() / "src");
        std::filesystem::create_directories(dir.Path() / "waves");
        std::ofstream(dir.Path() / "src/palette.txt") << ". #FF00FF key\n";
        std::ofstream(dir.Path() / "src/waves.txt") << line;
        Bytes wav;
        AppendText(wav, "RIFF");
        Put32(wav, 4 + 8 + 16 + 8 + 2);
        AppendText(wav, "WAVEfmt ");
        Put32(wav, 16);
        Append(wav, {1, 0, 1, 0, 0x11, 0x2B, 0, 0, 0x11, 0x2B, 0, 0, 1, 0, 8, 0});
        AppendText(wav, "data");
        Put32(wav, 2);
        Append(wav, {0x80, 0x90});
        dir.Write("waves/jump.wav", wav);
        int status = -1;
        Zogkit("pack-build " + (dir.Path() / "src").string() + " " + (dir.Path() / "out.pak").string() + " --waves " +
                   (dir.Path() / "waves").string(),
               status);
        EXPECT_NE(status, 0);
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out.pak"));
    }
}

TEST(PackTools, BuildRejectsBadSources) {
    ScratchDir dir;
    std::filesystem::create_directories(dir.Path() / "src/ImageList1");
    std::ofstream(dir.Path() / "src/palette.txt") << ". #FF00FF key\n";
    // The frame uses "q", which palette.txt does not define, so the build fails and writes no
    // pack.
    std::ofstream(dir.Path() / "src/ImageList1/x.pic") << "name x\nframe\n.q.\n";
    int status = -1;
    Zogkit("pack-build " + (dir.Path() / "src").string() + " " + (dir.Path() / "out.pak").string(), status);
    EXPECT_NE(status, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out.pak"));
}

TEST(PackTools, ExportWritesPicturesAndSheets) {
    ScratchDir dir;
    int status = -1;
    Zogkit(std::string("pack-export ") + ZOG_GAME_DIR + "/zog.pak " + (dir.Path() / "png").string(), status);
    EXPECT_EQ(status, 0);
    // Export writes one PNG per picture in a folder for each list, plus one sheet per image list
    // beside those folders.
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "png/ImageList1/Logo_Logo.png"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "png/ImageList2/Coin.png"));
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / ("png/ImageList" + std::to_string(n) + ".png")));
}

}  // namespace
