// Music through GameAudio on the headless player: missing and damaged files, the
// "Sound" switch (new music dropped, the last opened file resumed), pieces that end
// and pieces that loop, and the completion notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameAudio.h"
#include "data/GameOptions.h"
#include "companion/Companion.h"
#include "media/scripted/VirtualClock.h"
#include "media/platform/MenuModel.h"
#include "media/formats/MidiFile.h"
#include "media/headless/HeadlessMusicPlayer.h"
#include "media/headless/HeadlessSoundDevice.h"

namespace {

namespace fs = std::filesystem;

// A piece of the given length: 120 bpm, 480 ticks per quarter, one note.
void WritePiece(const fs::path& path, int ms) {
    MidiFile m;
    MidiTrack t;
    t.events.push_back(MidiEvent::Tempo(0, 500000));
    t.events.push_back(MidiEvent::NoteOn(0, 0, 60, 100));
    uint32_t end = static_cast<uint32_t>(ms) * 960 / 1000;
    t.events.push_back(MidiEvent::NoteOff(end, 0, 60));
    t.endTick = end;
    m.tracks = {t};
    auto bytes = m.Write();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class MusicTest : public ::testing::Test {
protected:
    MusicTest() {
        sound.Bind(&menu.Add(menu.Root(), "OptionSound", "Sound"));
        sound.SetChecked(true);
        dir = fs::temp_directory_path() / ("zog-music-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        title = (dir / "title.mid").string();
        level = (dir / "back1.mid").string();
        goal = (dir / "end.mid").string();
        WritePiece(title, 4000);
        WritePiece(level, 8000);
        WritePiece(goal, 1500);
    }
    ~MusicTest() override { fs::remove_all(dir); }

    std::vector<std::string> NewLog() {
        const auto& log = companion::LoggedMessages();
        return {log.begin() + std::min(logStart, log.size()), log.end()};
    }
    void Toggle(bool on) {
        menu.SetChecked("OptionSound", on);  // the item checks itself, then the handler runs
        audio.OptionSoundClick();
    }

    VirtualClock clock;
    HeadlessSoundDevice device{clock};
    HeadlessMusicPlayer player{clock};
    MenuModel menu;
    TOption sound;
    GameAudio audio{device, player, sound};
    fs::path dir;
    std::string title, level, goal;
    std::size_t logStart = companion::LoggedMessages().size();
};

TEST_F(MusicTest, MissingAndDamagedFilesAreLoggedAndKeepTheMusicGoing) {
    ASSERT_TRUE(audio.PlayMusic(title, true));
    std::string missing = (dir / "nothere.mid").string();
    std::string damaged = (dir / "damaged.mid").string();
    std::ofstream(damaged) << "MThd but not much else";
    EXPECT_FALSE(audio.PlayMusic(missing, false));
    EXPECT_EQ(NewLog(), std::vector<std::string>{"music file not found" + missing});
    EXPECT_TRUE(audio.MusicLoop());
    EXPECT_EQ(audio.Music().file, title);
    EXPECT_TRUE(audio.Music().playing);

    EXPECT_FALSE(audio.PlayMusic(damaged, false));
    EXPECT_EQ(NewLog().back(), "播放背景音乐失败,文件名：" + damaged);
    EXPECT_TRUE(audio.MusicLoop());  // unchanged by the failed request
}

TEST_F(MusicTest, SoundOffPausesDropsNewMusicAndOnResumesTheLastOpenedFile) {
    ASSERT_TRUE(audio.PlayMusic(title, true));
    clock.Advance(1300);
    Toggle(false);
    EXPECT_EQ(player.Mode(), MusicMode::Paused);
    EXPECT_TRUE(audio.PlayMusic(level, true));  // dropped, not an error
    clock.Advance(60000);
    EXPECT_EQ(player.FileName(), title);
    EXPECT_EQ(player.PositionMs(), 1300u);
    Toggle(true);
    EXPECT_EQ(player.Mode(), MusicMode::Playing);
    EXPECT_EQ(player.FileName(), title);  // the dropped file is not played later
    clock.Advance(200);
    EXPECT_EQ(player.PositionMs(), 1500u);  // from where it paused
    EXPECT_TRUE(NewLog().empty());
}

TEST_F(MusicTest, SoundSwitchBeforeAnyMusicDoesNothing) {
    Toggle(false);
    Toggle(true);
    audio.MediaPlayer1Notify();
    EXPECT_EQ(player.Mode(), MusicMode::NotOpen);
    EXPECT_EQ(audio.Music().file, "");
    EXPECT_TRUE(NewLog().empty());
    ASSERT_TRUE(audio.PlayMusic(title, true));  // and music starts normally afterwards
    EXPECT_EQ(player.Mode(), MusicMode::Playing);
}

TEST_F(MusicTest, PieceThatDoesNotLoopEndsAndStaysSilent) {
    ASSERT_TRUE(audio.PlayMusic(level, true));
    ASSERT_TRUE(audio.PlayMusic(goal, false));
    EXPECT_FALSE(audio.MusicLoop());
    clock.Advance(1600);
    audio.MediaPlayer1Notify();
    EXPECT_EQ(player.Mode(), MusicMode::Stopped);
    EXPECT_FALSE(audio.Music().playing);
    // Turning "Sound" off and on again does not bring an ended piece back.
    Toggle(false);
    Toggle(true);
    clock.Advance(20);
    audio.MediaPlayer1Notify();
    EXPECT_EQ(player.Mode(), MusicMode::Stopped);
    EXPECT_EQ(audio.Music().file, goal);
}

TEST_F(MusicTest, LoopingPieceWrapsRoundWithoutStopping) {
    ASSERT_TRUE(audio.PlayMusic(title, true));
    for (int frame = 0; frame < 500; ++frame) {  // 10 s of 20 ms frames: two and a half times round
        clock.Advance(20);
        audio.MediaPlayer1Notify();
        ASSERT_EQ(player.Mode(), MusicMode::Playing) << "frame " << frame;
    }
    EXPECT_EQ(player.PositionMs(), 2000u);
    EXPECT_TRUE(audio.Music().loop);
}

TEST(MusicNotify, CompletionNoticeRestartsLoopingMusicOnAPlayerThatCannotWrap) {
    VirtualClock clock;
    HeadlessSoundDevice device{clock};
    HeadlessMusicPlayer player{clock, /*seamlessRepeat=*/false};
    MenuModel menu;
    TOption sound;
    sound.Bind(&menu.Add(menu.Root(), "OptionSound", "Sound"));
    sound.SetChecked(true);
    GameAudio audio{device, player, sound};
    fs::path file = fs::temp_directory_path() / ("zog-notify-" + std::to_string(::getpid()) + ".mid");
    WritePiece(file, 1000);
    ASSERT_TRUE(audio.PlayMusic(file.string(), true));
    clock.Advance(1010);
    EXPECT_EQ(player.Mode(), MusicMode::Stopped);  // the player stopped at the end
    audio.MediaPlayer1Notify();
    EXPECT_EQ(player.Mode(), MusicMode::Playing);
    EXPECT_EQ(player.PositionMs(), 0u);  // from the beginning
    audio.MediaPlayer1Notify();  // the notice is taken once
    clock.Advance(500);
    EXPECT_EQ(player.PositionMs(), 500u);

    // The same end with MusicLoop off leaves it silent.
    ASSERT_TRUE(audio.PlayMusic(file.string(), false));
    clock.Advance(1010);
    audio.MediaPlayer1Notify();
    EXPECT_EQ(player.Mode(), MusicMode::Stopped);
    fs::remove(file);
}

}  // namespace
