// The per-frame state hash: the field list and what each field reads.
//
// Each field below is one named entry; each line inside an entry feeds one value from
// where it lives today. When a value moves (a global into a game record, a form member
// into a scene object), its one line is re-pointed and the hashes stay the same.
#include "app/StateHash.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "app/MainForm.h"
#include "app/level/LevelSession.h"
#include "app/scenes/EndingScene.h"
#include "app/scenes/ScrollingTextScene.h"
#include "data/GameState.h"
#include "media/util/Random.h"
#include "media/draw/Surface.h"
#include "sprites/background/BackGround1.h"
#include "sprites/LevelGlobals.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/TavioSprite.h"

void StateHasher::Double(double v) {
    static_assert(sizeof(double) == sizeof(uint64_t));
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U64(bits);
}

void StateHasher::Str(std::string_view s) {
    U64(s.size());
    for (char c : s) Byte(static_cast<uint8_t>(c));
}

namespace {

// The splitmix64 finaliser: every input bit reaches every output bit.
uint64_t Avalanche(uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

// The long arrays (the surface, the level's cells) are most of the hashed bytes: their
// little-endian bytes go in as 64-bit words, round-robin into four FNV-style lanes (xor,
// multiply by the FNV prime) that run side by side; each lane is mixed and fed to the
// field's hasher, then the bytes after the last whole group of 32 one by one.
template <typename T>
void HashArray(StateHasher& h, const T* p, size_t n) {
    static_assert(std::is_integral_v<T>, "plain integers only: no padding reaches the hash");
    static_assert(std::endian::native == std::endian::little, "the words are the array's bytes as they lie");
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(p);
    const size_t size = n * sizeof(T);
    uint64_t lane[4];
    for (uint64_t k = 0; k < 4; ++k) lane[k] = StateHasher::kOffset ^ k;
    size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        uint64_t w[4];
        std::memcpy(w, bytes + i, sizeof w);
        for (int k = 0; k < 4; ++k) lane[k] = (lane[k] ^ w[k]) * StateHasher::kPrime;
    }
    h.U64(n);
    for (uint64_t v : lane) h.U64(Avalanche(v));
    for (; i < size; ++i) h.Byte(bytes[i]);
}

struct StateField {
    const char* name;
    void (*feed)(StateHasher& h, const TMainForm& f);
};

const StateField kFields[] = {
    {"player",
     [](StateHasher& h, const TMainForm& f) {
         const TPlayer& player = f.Game.player;
         h.Str(player.name);
         h.I32(player.score);
         h.I32(player.coin);
         h.I32(player.life);
         h.I32(player.level);
         h.I32(player.time);
         h.Byte(player.FStatus);
         h.Str(player.BulletType);
     }},
    {"game",
     [](StateHasher& h, const TMainForm& f) {
         h.Bool(f.Game.ShowLetter);
         h.I32(f.Game.QuizID);
         h.I32(f.Game.QuizRight);
         h.I32(f.Game.QuizWrong);
         h.I32(f.Game.FrameCounter);
     }},
    {"scene",
     [](StateHasher& h, const TMainForm& f) {
         h.Byte(f.Scene);
         h.Byte(f.NextScene);
         h.I32(f.SubScene);
     }},
    {"scene_timing",
     [](StateHasher& h, const TMainForm& f) {
         h.I32(f.SceneTime);
         h.U32(f.LastTick);
         h.I32(f.IdleFrames);
         h.Bool(f.FadeActive);
         h.I32(f.FadeLevel);
         h.I32(f.ErrorTextAge);
         h.Str(f.ErrorText);
         // The scroll counter belongs to the scrolling scenes (story, help, credits) and is
         // set afresh when one starts: it counts only while one of them runs.
         const bool scrolling = f.Scene == SceneStory || f.Scene == SceneHelp || f.Scene == SceneEnd;
         h.Bool(scrolling);
         if (f.Scene == SceneEnd)
             h.I32(static_cast<const TEndingScene*>(f.SceneObject(SceneEnd))->ScrollCounter);
         else if (scrolling)
             h.I32(static_cast<const TScrollingTextScene*>(f.SceneObject(f.Scene))->ScrollCounter);
         h.I32(f.LogoCounter);
     }},
    {"level",
     [](StateHasher& h, const TMainForm& f) {
         const TLevelSession& level = f.Level();
         h.I32(level.FNextLevel);
         h.I32(level.FireworkCount);
         h.Bool(level.InputEnabled());
         h.Bool(level.ScrollLock);
         h.I32(level.State.JumpImpulse);
         h.I32(level.State.RunSpeed);
         h.Bool(level.State.FlagReached);
         h.Bool(level.State.BridgeCut);
     }},
    {"hero",
     [](StateHasher& h, const TMainForm& f) {
         const TTavioSprite* hero = f.Level().Hero();
         h.Bool(hero != nullptr);
         if (!hero) return;
         h.Double(hero->X);
         h.Double(hero->Y);
         h.I32(hero->Width);
         h.I32(hero->Height);
         h.Byte(static_cast<uint8_t>(hero->State));
         h.Byte(static_cast<uint8_t>(hero->VState));
         h.Byte(static_cast<uint8_t>(hero->Facing));
         h.I32(hero->HSpeed);
         h.I32(hero->VSpeed);
         h.I32(hero->StateTime);
         h.Bool(hero->StateDone);
         h.Bool(hero->ControlOn);
         h.I32(hero->InvincibleTime);
         h.I32(hero->GroundTimer);
         h.Bool(hero->Growing);
         h.Bool(hero->Shrinking);
         h.I32(hero->BulletCount);
         h.I32(hero->LastFireTime);
         h.I32(hero->BubbleCount);
         h.I32(hero->BubbleTimer);
         h.Bool(hero->BubbleBurst);
     }},
    {"background",
     [](StateHasher& h, const TMainForm& f) {
         const TBackGround1* bg = f.Level().BackGround;
         h.Bool(bg != nullptr);
         if (!bg) return;
         h.Double(bg->X);
         h.Double(bg->Y);
         h.Double(bg->ScrollDX);
         h.Double(bg->ScrollDY);
         h.I32(bg->AnimCounter);
         h.I32(bg->MapWidth);
         h.I32(bg->MapHeight);
         HashArray(h, bg->Cells.data(), bg->Cells.size());
         HashArray(h, bg->SolidMap.data(), bg->SolidMap.size());
     }},
    {"sprites",
     [](StateHasher& h, const TMainForm& f) {
         h.Bool(f.SpriteEngine != nullptr);
         if (!f.SpriteEngine) return;
         std::vector<const TSprite*> live = LiveSprites(*f.SpriteEngine);
         h.U64(live.size());
         for (const TSprite* s : live) {
             h.Str(SpriteClassName(*s));
             h.Double(s->X);
             h.Double(s->Y);
             h.I32(s->Z());
             h.I32(s->Width);
             h.I32(s->Height);
             h.Bool(s->Visible);
             h.Bool(s->CollideEnabled);
             std::optional<int32_t> mode = s->TracedMode();
             h.Bool(mode.has_value());
             if (mode) h.I32(*mode);
             std::optional<int32_t> life = s->TracedLife();
             h.Bool(life.has_value());
             if (life) h.I32(*life);
         }
     }},
    {"random",
     [](StateHasher& h, const TMainForm&) {
         h.U64(Rng().StateWord());
         h.U64(Rng().IncrementWord());
     }},
    {"pixels",
     [](StateHasher& h, const TMainForm& f) {
         const Surface& s = f.surface;
         h.I32(s.Width());
         h.I32(s.Height());
         // The CPU-time overlay prints real time measurements: a frame that shows it
         // cannot be repeated, so its picture is left out.
         h.Bool(f.Options.Cpu.Checked());
         if (f.Options.Cpu) return;
         HashArray(h, s.Pixels(), static_cast<size_t>(s.Width()) * static_cast<size_t>(s.Height()));
     }},
};

void Collect(const TSprite& s, std::vector<const TSprite*>& out) {
    const std::vector<TSprite*>* children = s.Children();
    if (!children) return;
    for (const TSprite* child : *children) {
        if (child->IsDead()) continue;
        out.push_back(child);
        Collect(*child, out);
    }
}

}  // namespace

const std::vector<std::string>& StateHashFieldNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const StateField& f : kFields) n.emplace_back(f.name);
        return n;
    }();
    return names;
}

uint64_t CombineFieldHashes(const std::vector<uint64_t>& fields) {
    StateHasher h;
    for (uint64_t v : fields) h.U64(v);
    return h.Value();
}

StateHash HashState(const TMainForm& form) {
    StateHash out;
    out.fields.reserve(std::size(kFields));
    for (const StateField& f : kFields) {
        StateHasher h;
        f.feed(h, form);
        out.fields.push_back(h.Value());
    }
    out.total = CombineFieldHashes(out.fields);
    return out;
}

std::string SpriteClassName(const TSprite& sprite) { return sprite.ClassName(); }

std::vector<const TSprite*> LiveSprites(const TSprite& engine) {
    std::vector<const TSprite*> out;
    Collect(engine, out);
    return out;
}
