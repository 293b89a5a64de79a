// Animated sprites: numbered sequences against pattern pictures, frame delay, one-shot
// kill, the loading checks and their messages, opacity drawing and the scroll.
#include <gtest/gtest.h>

#include "data/GameState.h"
#include "sprites/engine/AlphaSprite.h"
#include "sprites/engine/AniSprite.h"
#include "sprites/engine/GameSprite.h"
#include "sprites/engine/SuperSprite2.h"
#include "support/SpriteTestHost.h"

TEST(AniSprite, NumberedPicturesPlayAsASequenceEveryFourFrames) {
    SpriteTestHost host;
    // Widths 8 to 11 tell the four pictures apart, so Width() less 8 below is the index on show.
    for (int i = 0; i < 4; ++i) host.AddPicture(2, "coin[" + std::to_string(i) + "]", 8 + i, 16);
    auto* s = new TAniSprite(&host.engine_);
    s->SetImage(&host.lists_[1], "coin");
    ASSERT_TRUE(s->SequenceMode);
    EXPECT_EQ(s->FrameList.Count(), 4);
    EXPECT_EQ(s->LastFrame, 3);
    EXPECT_EQ(s->FrameDelay, 4);
    EXPECT_EQ(s->FrameCount, 0);
    EXPECT_EQ(s->Width, 8);
    std::vector<int> seen;
    for (int f = 1; f <= 16; ++f) {
        host.Frame();
        seen.push_back(s->Image->Width() - 8);
    }
    // The counter passes 4, 8, 12 and 16 during these frames (it is read before it grows).
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0}));
}

TEST(AniSprite, APlainPicturePlaysItsPatterns) {
    SpriteTestHost host;
    // One picture of four patterns, not a numbered run, so it animates by patterns rather than by
    // a sequence.
    host.AddPicture(2, "coin", 10, 14, 4);
    auto* s = new TAniSprite(&host.engine_);
    s->SetImage(&host.lists_[1], "coin");
    EXPECT_FALSE(s->SequenceMode);
    EXPECT_EQ(s->FrameCount, 4);
    EXPECT_DOUBLE_EQ(s->FrameSpeed, 0.005);
    EXPECT_TRUE(s->Looped());
    EXPECT_EQ(s->Width, 10);
    EXPECT_EQ(s->Height, 14);
    host.Frames(13);  // 0.08 frames each: the second pattern after 12.5 frames
    EXPECT_EQ(s->DrawFrameIndex(), 1);
}

TEST(AniSprite, OneShotSequenceWithKillWhenDoneDiesOnItsLastPicture) {
    SpriteTestHost host;
    // Widths 4, 5 and 6, so a width of 6 means the last of the three pictures.
    for (int i = 0; i < 3; ++i) host.AddPicture(1, "fireworks1[" + std::to_string(i) + "]", 4 + i, 4);
    auto* s = new TAniSprite(&host.engine_);
    s->SetImage(&host.lists_[0], "fireworks1");
    s->SetLooped(false);
    s->SetFrameDelay(1);
    s->KillWhenDone = true;
    // With a delay of 1 each move steps one picture: the first reaches picture 1, the second the
    // last (2), where the one-shot run ends the sprite.
    host.engine_.Move(16);
    EXPECT_FALSE(s->IsDead());
    host.engine_.Move(16);
    EXPECT_TRUE(s->IsDead());
    EXPECT_EQ(s->Image->Width(), 6);  // showing the last picture when killed
    // Sweep clears the dead sprite out of the engine.
    host.engine_.Sweep();
    EXPECT_EQ(host.engine_.SpriteCount, 0);
}

TEST(AniSprite, OnlyOneDigitIndicesCountButTwentyCanBeLoaded) {
    SpriteTestHost host;
    for (int i = 0; i < 12; ++i) host.AddPicture(3, "fish[" + std::to_string(i) + "]", 5, 5);
    host.AddPicture(3, "Fish[0]", 5, 5);  // names compare case-sensitively when counted
    auto* s = new TAniSprite(&host.engine_);
    s->SetImage(&host.lists_[2], "fish");
    // Only fish[0] to fish[9] are counted; fish[10] and fish[11] are left out.
    EXPECT_EQ(s->FrameList.Count(), 10);
    // An explicit count loads the two-digit names too, and LastFrame is that count less one.
    s->AniImageLoad(&host.lists_[2], "fish", 12);
    EXPECT_EQ(s->FrameList.Count(), 12);
    EXPECT_EQ(s->LastFrame, 11);
}

TEST(AniSprite, LoadChecksAndMessages) {
    SpriteTestHost host;
    auto* s = new TAniSprite(&host.engine_);
    packtest::LogMarker log;
    // Null list, empty name, a count of 21 (one over 20) and 0 each log their own message, in call
    // order.
    s->AniImageLoad(nullptr, "x", 1);
    s->AniImageLoad(&host.lists_[0], "", 1);
    s->AniImageLoad(&host.lists_[0], "x", 21);
    s->AniImageLoad(&host.lists_[0], "x", 0);
    EXPECT_EQ(log.Since(), (std::vector<std::string>{"the \"src\" of AniImageLoad is illegal",
                                                     "the \"ImageName\" of AniImageLoad is illegal",
                                                     "then \"ImageCount\"(21) of AniImageLoad  is illegal",
                                                     "then \"ImageCount\"(0) of AniImageLoad  is illegal"}));
    packtest::LogMarker missing;
    // Arguments that pass the checks but name no pictures: the last log line gives the list, the
    // name and the count.
    s->AniImageLoad(&host.lists_[0], "ghost", 2);
    const auto lines = missing.Since();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "AniImageLoad failed: src=ImageList1 ImageName=ghost ImageCount=2");

    host.AddPicture(2, "rock", 9, 9);
    s->SetImage(&host.lists_[1], "rock");
    const TPictureCollectionItem* before = s->Image;
    packtest::LogMarker notFound;
    // A failed SetImage on a second sprite leaves its Image null, logs the message and shows it in
    // a box, and does not touch the first sprite's picture.
    auto* t = new TAniSprite(&host.engine_);
    t->SetImage(&host.lists_[1], "pebble");
    EXPECT_EQ(t->Image, nullptr);
    EXPECT_EQ(notFound.Since(), std::vector<std::string>{"pebble not found ( Capical sensitivity )"});
    EXPECT_EQ(host.boxes_.back(), "pebble not found ( Capical sensitivity )");
    EXPECT_EQ(s->Image, before);
}

TEST(AniSprite, FrameDelayIsNeverZeroAndFinishRules) {
    SpriteTestHost host;
    TAniSprite s(&host.engine_);
    s.SetFrameDelay(0);
    EXPECT_EQ(s.FrameDelay, 1);
    s.SetFrameDelay(7);
    EXPECT_EQ(s.FrameDelay, 7);
    EXPECT_FALSE(s.IsFinished());  // looped never finishes
    s.SetLooped(false);
    // Not looped and at the last pattern (2 of 3): it counts as finished with FrameSpeed 0, not
    // with 0.1.
    s.FrameCount = 3;
    s.FramePos = 2;
    s.FrameSpeed = 0;
    EXPECT_TRUE(s.IsFinished());
    s.FrameSpeed = 0.1;
    EXPECT_FALSE(s.IsFinished());
    // Load(false) empties the patterns and turns the animation off.
    s.Load(false);
    EXPECT_EQ(s.FrameCount, 0);
    EXPECT_FALSE(s.AnimEnabled);
}

TEST(AniSprite, GameSpritesFollowTheScrollUnlessTheySayNot) {
    SpriteTestHost host;
    host.MakeBackground();
    host.bg_->ScrollDX = 2;
    host.bg_->ScrollDY = -1;
    auto* a = new TGameSprite(&host.engine_);
    auto* b = new TGameSprite(&host.engine_);
    a->X = 100;
    a->Y = 100;
    b->X = 100;
    b->FollowScroll = false;
    // Two frames at ScrollDX 2 and ScrollDY -1: X 100 less 2 twice is 96, Y 100 less -1 twice is
    // 102; b, told not to follow, keeps its X.
    host.Frames(2);
    EXPECT_EQ(a->X, 96);
    EXPECT_EQ(a->Y, 102);
    EXPECT_EQ(b->X, 100);
    EXPECT_EQ(a->Background, host.bg_);
}

TEST(AniSprite, BallisticFlyerRisesThenFallsInWholePixels) {
    SpriteTestHost host;
    HostLevel().JumpImpulse = 20;
    auto* chip = new TSuperSprite2(&host.engine_);
    chip->VState = TVState::Rising;
    chip->VSpeed = 3;
    chip->Direction = TFacing::Left;
    chip->HSpeed = 6;
    chip->Y = 100;
    chip->X = 100;
    std::vector<double> ys;
    for (int i = 0; i < 6; ++i) {
        host.Frame();
        ys.push_back(chip->Y);
    }
    // From Y 100: up 2, up 1, still for two frames, then down 1 and down 2, always in whole
    // pixels; X loses 12 in six frames, 2 a frame to the left.
    EXPECT_EQ(ys, (std::vector<double>{98, 97, 97, 97, 98, 100}));
    EXPECT_EQ(chip->X, 88);
}

TEST(AniSprite, AlphaSpriteDrawsBlended) {
    SpriteTestHost host;
    host.AddPicture(1, "RainPoint", 2, 2);
    auto* drop = new TAlphaSprite(&host.engine_);
    drop->Image = &host.lists_[0].Find("RainPoint");
    drop->Width = 2;
    drop->Height = 2;
    drop->X = 10;
    drop->Y = 10;
    // Each draw starts from a black screen, so the two pixels differ only by Alpha.
    host.screen_.Fill(0);
    drop->Alpha = 255;
    host.engine_.Draw();
    const auto full = host.screen_.Pixel(10, 10);
    host.screen_.Fill(0);
    drop->Alpha = 100;
    host.engine_.Draw();
    const auto part = host.screen_.Pixel(10, 10);
    EXPECT_NE(full, 0);
    EXPECT_NE(part, 0);
    // Alpha 100 gives a colour between the black behind and the full picture, so it is neither
    // black nor the fully opaque pixel.
    EXPECT_NE(part, full);
}
