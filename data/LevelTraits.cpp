// The table of the levels the game sets apart.
#include "data/LevelTraits.h"

#include <tuple>
#include <vector>

namespace {

// Only name and place are set; every other field keeps the struct's defaults, which describe an
// ordinary level.
TLevelTraits Row(const char* name, int position) {
    TLevelTraits t;
    t.Name = name;
    t.Position = position;
    return t;
}

// Written as "the level, then what differs from an ordinary one". The places are those of
// the game's own "zog.map"; the flow's rules by place and by name meet there.
const std::vector<TLevelTraits>& Table() {
    // Built once, on the first call, and kept for the program's life, so the references and span
    // handed out stay valid.
    static const std::vector<TLevelTraits> table = [] {
        std::vector<TLevelTraits> t;
        // The returned reference is used only until the next add, because emplace_back may
        // reallocate the vector and move the rows.
        auto add = [&](const char* name, int position) -> TLevelTraits& { return t.emplace_back(Row(name, position)); };
        {
            TLevelTraits& r = add("1-1", 0);
            r.Successor = "ani01";
            r.Fireworks = true;
            r.RollsSky = true;
        }
        {
            TLevelTraits& r = add("1-2", 1);
            r.Successor = "1-3";
            r.BrickSkin = 0;
            r.QuizSkin = 0;
            r.CoinSkin = 0;
            r.SkySkin = 4;
        }
        {
            TLevelTraits& r = add("1-3", 2);
            r.Successor = "1-4";
            r.Fireworks = true;
        }
        add("1-4", 3).Successor = "2-1";
        {
            TLevelTraits& r = add("2-1", 4);
            r.Successor = "2-2";
            r.SceneAfter = SceneWater;
            r.Fireworks = true;
        }
        {
            TLevelTraits& r = add("2-2", 5);
            r.Successor = "2-3";
            r.ForwardScroll = 1;
            r.Kind = TLevelKind::Water;
        }
        {
            TLevelTraits& r = add("2-3", 6);
            r.Successor = "2-4";
            r.Fireworks = true;
        }
        {
            TLevelTraits& r = add("2-4", 7);
            r.Successor = "1-1";
            r.SceneAfter = SceneEnd;
            r.Fireworks = true;
        }
        // The two bonus rooms share every setting but the successor: B_1 leads back to 1-1, B_2 on
        // to 1-2.
        for (auto [name, position, successor] : {std::tuple{"B_1", 8, "1-1"}, std::tuple{"B_2", 9, "1-2"}}) {
            TLevelTraits& r = add(name, position);
            r.Successor = successor;
            r.Shown = "Bonus room";
            r.NoTallyAfter = true;
            r.NoTallyInto = true;
        }
        // B_3 gets only its shown name; it keeps the default successor "1-1" and the tally.
        add("B_3", 10).Shown = "Bonus room";
        {
            TLevelTraits& r = add("ani01", 11);
            r.Successor = "1-2";
            r.SelfPlaying = true;
            r.Shown = "On the way";
            r.NoTallyAfter = true;
        }
        {
            // Places 12, 15 and 16 have no row, so LevelTraitsAt answers with the ordinary row for
            // them.
            TLevelTraits& r = add("3-1-4", 13);
            r.ScrollLock = true;
            r.SecondPlatformPicture = true;
            r.BrickSkin = 2;
            r.QuizSkin = 2;
        }
        add("3-3-2", 14).SecondPlatformPicture = true;
        add("fly", 17).Kind = TLevelKind::Flying;
        return t;
    }();
    return table;
}

// A default-built row: name "", place -1 and every trait at its ordinary value.
const TLevelTraits& Ordinary() {
    static const TLevelTraits ordinary;
    return ordinary;
}

}  // namespace

// Linear search through the rows; the first row with an equal name wins.
const TLevelTraits& LevelTraitsNamed(std::string_view name) {
    for (const TLevelTraits& t : Table())
        if (name == t.Name) return t;
    return Ordinary();
}

const TLevelTraits& LevelTraitsAt(int position) {
    for (const TLevelTraits& t : Table())
        if (t.Position == position) return t;
    return Ordinary();
}

// A view of the static table, valid for the rest of the program.
std::span<const TLevelTraits> AllLevelTraits() { return Table(); }
