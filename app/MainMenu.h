// The main menu declared once: one row per item with its name, caption, shortcut,
// initial state, radio group, the option it carries, the key "zog.ini" keeps its mark
// under and the handler its click runs.
#pragma once

#include <span>
#include <string_view>

#include "data/GameOptions.h"
#include "data/Settings.h"
#include "media/platform/MenuModel.h"

class TMainForm;
struct TMenuRow;

using TMenuHandler = void (*)(TMainForm& form, const TMenuRow& row, MenuItem& item);

enum TMenuFlag : unsigned {
    kMenuChecked = 1,   // checked at start
    kMenuDisabled = 2,  // disabled at start
    kMenuAutoCheck = 4, // toggles (or, in a radio group, sets) its own mark before the handler
    kMenuToggle = 8,    // the click inverts its mark before the handler (radio items: their group)
};

// The typed handle of a row's mark, reached through a function rather than stored as a
// member pointer: the browser build's compiler writes a member pointer of offset 0 (the
// first option) into a constant table as the null pointer.
using TOptionOf = TOption& (*)(TGameOptions&);
template <TOption TGameOptions::* M>
TOption& OptionMember(TGameOptions& options) {
    return options.*M;
}

struct TMenuRow {
    int depth = 0;                 // 1: on the menu bar; n + 1: inside the last row of depth n
    const char* name = "";     // component name, as scripts and replays name a click; "" for a separator
    const char* caption = "";  // UTF-8; "-" for a separator
    Key shortcut = Key::Unknown;
    unsigned flags = 0;        // TMenuFlag bits
    int radioGroup = 0;        // non-zero: checking it unchecks the others of its submenu with this group
    TOptionOf option = nullptr;  // the typed handle code reads the mark through
    // Non-null: "zog.ini" keeps this mark under the key (section [ini]); the settings
    // read it at start-up and save it with the rest, and a click sets it.
    const char* savedKey = nullptr;
    TMenuHandler handler = nullptr;
    int arg = 0;               // the scene or level a jump item goes to

    // Builders for the table: each returns the row with one column set.
    constexpr TMenuRow Shortcut(Key k) const { return With(&TMenuRow::shortcut, k); }
    constexpr TMenuRow Flags(unsigned f) const { return With(&TMenuRow::flags, f); }
    constexpr TMenuRow Radio(int group) const { return With(&TMenuRow::radioGroup, group); }
    template <TOption TGameOptions::* M>
    constexpr TMenuRow Option() const { return With(&TMenuRow::option, TOptionOf(&OptionMember<M>)); }
    constexpr TMenuRow Saved(const char* key) const { return With(&TMenuRow::savedKey, key); }
    constexpr TMenuRow Handler(TMenuHandler h) const { return With(&TMenuRow::handler, h); }
    constexpr TMenuRow Arg(int a) const { return With(&TMenuRow::arg, a); }

private:
    template <typename T>
    constexpr TMenuRow With(T TMenuRow::* field, T value) const {
        TMenuRow row = *this;
        row.*field = value;
        return row;
    }
};

constexpr TMenuRow Item(int depth, const char* name, const char* caption) {
    TMenuRow row{};
    row.depth = depth;
    row.name = name;
    row.caption = caption;
    return row;
}

// Every row of the menu bar in tree order.
std::span<const TMenuRow> MainMenuRows();
// The row of a named item, or null.
const TMenuRow* FindMenuRow(std::string_view name);

// Fills menu with the game's menu bar (the previous content is replaced) and, given
// options, binds every typed handle to its item. Throws std::logic_error when the table
// is malformed or leaves a handle unbound: a misspelt or forgotten item fails at start-up.
void BuildMainMenu(MenuModel& menu, TGameOptions* options = nullptr);
// Declares every kept mark of the table to the settings, its initial mark the value a
// file without the key gives.
void DeclareSavedOptions(TSettings& settings);
