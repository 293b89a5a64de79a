// The per-frame state hash: its bytes, which field a change lands in, and the check of a
// run against recorded hashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/record/HashCheck.h"
#include "app/record/StateHash.h"
#include "data/GameState.h"
#include "media/util/Random.h"
#include "sprites/background/BackGround1.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/TavioSprite.h"
#include "support/HeadlessGame.h"
#include "app/level/LevelSession.h"

namespace {

// Each case feeds a fresh hasher and compares its Value(). The typed cases build their expectation
// by feeding the raw bytes they should reduce to into a second hasher, so they pin the byte
// encoding of U32, I32, Double and Str rather than a fixed constant.
TEST(StateHash, HasherIsFnv1a64OverLittleEndianBytes) {
    struct Case {
        const char* what;
        std::function<void(StateHasher&)> feed;
        uint64_t expected;
    };
    // Reference values of FNV-1a 64: "" cbf29ce484222325, "a" af63dc4c8601ec8c,
    // "foobar" 85944171f73967e8.
    auto bytes = [](std::string_view s) {
        // The returned feeder captures the string_view by value. The view points at a literal,
        // whose storage outlives the array of cases that runs it later.
        return [s](StateHasher& h) {
            for (char c : s) h.Byte(static_cast<uint8_t>(c));
        };
    };
    const Case cases[] = {
        {"nothing", [](StateHasher&) {}, 0xcbf29ce484222325ULL},
        {"a", bytes("a"), 0xaf63dc4c8601ec8cULL},
        {"foobar", bytes("foobar"), 0x85944171f73967e8ULL},
        {"U32 as its bytes, low first", [](StateHasher& h) { h.U32(0x61626364); }, [] {
             StateHasher r;
             // The value 0x61626364, fed low byte first, gives the bytes 64 63 62 61.
             for (uint8_t b : {0x64, 0x63, 0x62, 0x61}) r.Byte(b);
             return r.Value();
         }()},
        {"I32 -1 as four 0xff", [](StateHasher& h) { h.I32(-1); }, [] {
             StateHasher r;
             // In two's complement -1 is 0xffffffff, which is four 0xff bytes.
             for (int i = 0; i < 4; ++i) r.Byte(0xff);
             return r.Value();
         }()},
        {"double by bit pattern", [](StateHasher& h) { h.Double(1.0); }, [] {
             StateHasher r;
             // 0x3ff0000000000000 is the IEEE 754 bit pattern of 1.0, so a double must hash
             // exactly as the U64 of its bits.
             r.U64(0x3ff0000000000000ULL);
             return r.Value();
         }()},
        {"string: length then bytes", [](StateHasher& h) { h.Str("ab"); }, [] {
             StateHasher r;
             // The length goes in as a full eight-byte U64 before the characters, not as a single
             // byte.
             r.U64(2);
             r.Byte('a');
             r.Byte('b');
             return r.Value();
         }()},
    };
    for (const Case& c : cases) {
        StateHasher h;
        c.feed(h);
        EXPECT_EQ(h.Value(), c.expected) << c.what;
    }
    // Zero and minus zero are different states.
    StateHasher zero, minusZero;
    // As doubles, 0.0 equals -0.0, but their bit patterns differ in the sign bit, and the hasher
    // works on the bits.
    zero.Double(0.0);
    minusZero.Double(-0.0);
    EXPECT_NE(zero.Value(), minusZero.Value());
    // Where the string boundary falls matters.
    StateHasher ab_c, a_bc;
    // Without the length prefix, both pairs would feed the same three bytes, a, b and c.
    ab_c.Str("ab");
    ab_c.Str("c");
    a_bc.Str("a");
    a_bc.Str("bc");
    EXPECT_NE(ab_c.Value(), a_bc.Value());
    // HashHex pads to sixteen hex digits and ShortHashHex to eight; the failure messages of
    // HashCheck below use both widths.
    EXPECT_EQ(HashHex(0xabcULL), "0000000000000abc");
    EXPECT_EQ(ShortHashHex(0xabcu), "00000abc");
}

// The fields whose hash differs between two hashes of the same field list; the short
// hash a replay keeps must differ whenever the whole one does.
std::vector<std::string> Changed(const StateHash& a, const StateHash& b) {
    // Walks the fields by index up to a's count, so both hashes must come from the same field
    // list. Names are taken from StateHashFieldNames at the same index, so the result keeps field
    // order.
    std::vector<std::string> out;
    for (size_t i = 0; i < a.fields.size(); ++i) {
        if (a.fields[i] == b.fields[i]) continue;
        out.push_back(StateHashFieldNames()[i]);
        // A replay keeps only the short form of each field. A change whose short hashes collided
        // would go unnoticed there even though the full hashes differ.
        EXPECT_NE(ShortFieldHash(a.fields[i]), ShortFieldHash(b.fields[i])) << out.back();
    }
    return out;
}

TEST(StateHash, EachChangeLandsInItsOwnField) {
    // This order fixes the index of each field in StateHash::fields, and Changed and the expected
    // lists below depend on it.
    EXPECT_EQ(StateHashFieldNames(), (std::vector<std::string>{"player", "game", "scene", "scene_timing", "level",
                                                              "hero", "background", "sprites", "random", "pixels"}));
    CommandLine options;
    options.level = 0;
    options.scene = SceneMain;
    HeadlessGame game(options);
    // A few frames let the main scene set up its level and hero before any hash is taken.
    game.Frames(5);
    TMainForm& f = game.Form();
    ASSERT_EQ(f.Scenes().Scene, SceneMain);
    ASSERT_NE(f.Level().Hero(), nullptr);

    StateHash before = HashState(f);
    EXPECT_EQ(before.fields.size(), StateHashFieldNames().size());
    // The total is derived from the field hashes alone, so any field change must also move it.
    EXPECT_EQ(before.total, CombineFieldHashes(before.fields));
    // Nothing changed: the same hash.
    EXPECT_EQ(HashState(f).total, before.total);

    struct Case {
        const char* what;
        std::function<void()> change, undo;
        std::vector<std::string> fields;
    };
    TTavioSprite& hero = *f.Level().Hero();
    // Kept so the undo writes back the exact double instead of subtracting, which could leave a
    // rounding difference.
    const double heroX = hero.X;
    // Any pixel inside the buffer will do; its old value is saved for an exact undo.
    uint16_t* pixel = game.Screen().Pixels() + 1234;
    const uint16_t oldPixel = *pixel;
    // Drawing a number can't be undone by arithmetic, so the whole generator is copied and
    // assigned back.
    const GameRandom oldRng = Rng();
    // Each case lists the fields its change should land in, in field order. Moving the hero lands
    // in two fields because its place is hashed with the hero and again among the sprites. The
    // last-pixel case shows the pixel field reaches index 320 * 240 - 1.
    const Case cases[] = {
        {"score", [] { HostGame().player.score += 10; }, [] { HostGame().player.score -= 10; }, {"player"}},
        {"quiz counter", [] { ++HostGame().QuizRight; }, [] { --HostGame().QuizRight; }, {"game"}},
        {"sub-scene", [&] { ++f.Scenes().SubScene; }, [&] { --f.Scenes().SubScene; }, {"scene"}},
        {"scene time", [&] { f.Scenes().SceneTime += 25; }, [&] { f.Scenes().SceneTime -= 25; }, {"scene_timing"}},
        {"jump power", [] { HostLevel().JumpImpulse += 1; }, [] { HostLevel().JumpImpulse -= 1; }, {"level"}},
        {"hero's speed", [&] { hero.HSpeed += 1; }, [&] { hero.HSpeed -= 1; }, {"hero"}},
        {"hero's place (a sprite too)", [&] { hero.X = heroX + 1; }, [&] { hero.X = heroX; }, {"hero", "sprites"}},
        {"scroll", [&] { f.Level().BackGround->ScrollDX += 1; }, [&] { f.Level().BackGround->ScrollDX -= 1; }, {"background"}},
        {"a sprite hidden", [&] { hero.Visible = !hero.Visible; }, [&] { hero.Visible = !hero.Visible; },
         {"sprites"}},
        {"a random number drawn", [] { Rng().Next(); }, [&] { Rng() = oldRng; }, {"random"}},
        {"one pixel", [&] { *pixel ^= 1; }, [&] { *pixel = oldPixel; }, {"pixels"}},
        {"one pixel's top bit", [&] { *pixel ^= 0x8000; }, [&] { *pixel = oldPixel; }, {"pixels"}},
        {"the last pixel", [&] { game.Screen().Pixels()[320 * 240 - 1] ^= 0x8000; },
         [&] { game.Screen().Pixels()[320 * 240 - 1] ^= 0x8000; }, {"pixels"}},
        {"one cell", [&] { f.Level().BackGround->Cells.back() += 1; }, [&] { f.Level().BackGround->Cells.back() -= 1; },
         {"background"}},
    };
    for (const Case& c : cases) {
        // The undo runs before the checks, so every case starts from the state that before was
        // taken from, even after a failing case.
        c.change();
        StateHash after = HashState(f);
        c.undo();
        EXPECT_EQ(Changed(before, after), c.fields) << c.what;
        EXPECT_NE(after.total, before.total) << c.what;
        // Undoing must restore the original total, so no change may leave anything behind in the
        // state.
        EXPECT_EQ(HashState(f).total, before.total) << c.what << " (undone)";
    }
}

TEST(StateHash, SpritesAreListedInEngineOrderWithTheirClassNames) {
    CommandLine options;
    options.level = 0;
    options.scene = SceneMain;
    HeadlessGame game(options);
    game.Frames(2);
    TMainForm& f = game.Form();
    ASSERT_TRUE(f.SpriteEngine);
    // LiveSprites must agree with the engine's own SpriteCount, so it lists every sprite the
    // engine counts.
    std::vector<const TSprite*> live = LiveSprites(*f.SpriteEngine);
    ASSERT_EQ(static_cast<int>(live.size()), f.SpriteEngine->SpriteCount);
    EXPECT_EQ(SpriteClassName(*f.Level().Hero()), "TTavioSprite");
    EXPECT_EQ(SpriteClassName(*f.Level().BackGround), "TBackGround1");
    // A killed sprite leaves the list at once, before the sweep frees it.
    f.Level().Hero()->Kill();
    // The hero's pointer is still used below, so the object must outlive Kill; only its entry in
    // the live list is gone.
    std::vector<const TSprite*> after = LiveSprites(*f.SpriteEngine);
    EXPECT_EQ(after.size(), live.size() - 1);
    EXPECT_EQ(std::find(after.begin(), after.end(), f.Level().Hero()), after.end());
}

// A recorded frame holds its number, its total and the short hashes of the fields it names. In the
// cases below frame 0 names every field, while a later frame naming none still matches when its
// total does.
RecordedHash Recorded(long frame, uint64_t total, std::vector<std::pair<std::string, uint32_t>> changed) {
    return RecordedHash{frame, total, std::move(changed)};
}

TEST(StateHash, CheckNamesTheFrameAndTheFirstDifferingField) {
    const std::vector<std::string>& names = StateHashFieldNames();
    // Every field holds the same value, whose short hash prints as 11111111 in the messages. The
    // total is combined from these fields as HashState combines them.
    StateHash now{0, std::vector<uint64_t>(names.size(), 0x5555555511111111ULL)};
    now.total = CombineFieldHashes(now.fields);
    std::vector<std::pair<std::string, uint32_t>> all;
    for (const std::string& n : names) all.emplace_back(n, 0x11111111u);

    struct Case {
        const char* what;
        std::vector<RecordedHash> recorded;
        std::vector<long> frames;  // frames that run now, each hashed as `now`
        std::string failure;        // empty: every frame matches
    };
    const Case cases[] = {
        {"all match", {Recorded(0, now.total, all), Recorded(1, now.total, {})}, {0, 1}, ""},
        {"a field differs",
         {Recorded(0, now.total, all), Recorded(1, now.total ^ 1, {{"hero", 0x22222222u}})},
         {0, 1},
         "frame 1: field hero differs: recorded 22222222, now 11111111 (state hash recorded " +
             HashHex(now.total ^ 1) + ", now " + HashHex(now.total) + ")"},
        {"the earliest field is named",
         {Recorded(4, now.total ^ 1, [&] {
              // Two fields differ, and index 3 comes before index 8, so the message must name
              // names[3].
              auto v = all;
              v[3].second = 7;
              v[8].second = 7;
              return v;
          }())},
         {4},
         "frame 4: field " + names[3] + " differs: recorded 00000007, now 11111111"},
        {"a frame that did not run then", {Recorded(0, now.total, all), Recorded(2, now.total, {})}, {0, 1},
         "frame 1: it ran now but not when recorded"},
        {"a frame that does not run now", {Recorded(0, now.total, all), Recorded(1, now.total, {})}, {0, 2},
         "frame 1: it ran when recorded but not now"},
        {"a recorded frame after the end", {Recorded(0, now.total, all), Recorded(1, now.total, {})}, {0},
         "frame 1: it ran when recorded but not now"},
        {"only the total differs", {Recorded(0, now.total ^ 1, all)}, {0},
         "frame 0: the state hash differs"},
    };
    // Each case gets a fresh HashCheck and stops at the first failing frame. Only when every run
    // frame matched does Unchecked get to report recorded frames never reached, as in the
    // recorded-frame-after-the-end case.
    for (const Case& c : cases) {
        HashCheck check(c.recorded);
        std::string failure;
        for (long frame : c.frames) {
            if (std::optional<std::string> wrong = check.Check(frame, now)) {
                failure = *wrong;
                break;
            }
        }
        if (failure.empty())
            if (std::optional<std::string> missing = check.Unchecked()) failure = *missing;
        if (c.failure.empty()) {
            EXPECT_EQ(failure, "") << c.what;
            // When all frames match, each run frame counts as checked once.
            EXPECT_EQ(check.FramesChecked(), static_cast<long>(c.frames.size())) << c.what;
        } else {
            // rfind at position 0 checks only that the failure starts with the expected text, so a
            // message may carry more after it.
            EXPECT_EQ(failure.rfind(c.failure, 0), 0u) << c.what << ": " << failure;
        }
    }

    // A recording that stopped keeping hashes at frame 2: later frames pass unchecked,
    // earlier ones are still checked.
    HashCheck ended({Recorded(0, now.total, all), Recorded(1, now.total, {})}, 2);
    // The second argument is the frame where hashes stopped. Frames 2 and 3 return nothing without
    // being checked, so FramesChecked counts only frames 0 and 1.
    for (long frame : {0, 1, 2, 3}) EXPECT_EQ(ended.Check(frame, now), std::nullopt) << frame;
    EXPECT_EQ(ended.Unchecked(), std::nullopt);
    EXPECT_EQ(ended.FramesChecked(), 2);
    HashCheck endedEarly({Recorded(0, now.total ^ 1, all)}, 2);
    // The cut-off doesn't excuse earlier frames: frame 0's total differs, so it still fails.
    EXPECT_NE(endedEarly.Check(0, now), std::nullopt);
}

}  // namespace
