// The menu bar as plain data: items with names, captions, shortcuts, check marks,
// enabled states, separators, submenus and radio groups. The window draws it and
// reports clicks by item name; the game reads and sets the marks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "media/platform/Keys.h"

struct MenuItem {
    std::string name;      // component name ("GamePause"); may be empty for plain containers
    std::string caption;   // UTF-8; "-" is a separator
    Key shortcut = Key::Unknown;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    bool autoCheck = false;  // toggles its own mark before the handler runs
    int radioGroup = 0;      // non-zero: checking it unchecks the others of its submenu with this group
    MenuItem* parent = nullptr;
    std::vector<std::unique_ptr<MenuItem>> items;

    bool IsSeparator() const { return caption == "-"; }
    std::string ShortcutText() const;
};

class MenuModel {
public:
    MenuItem& Root() { return root_; }
    const MenuItem& Root() const { return root_; }

    // Item by component name; nullptr when there is none.
    MenuItem* Find(std::string_view name);
    const MenuItem* Find(std::string_view name) const;
    // The item whose shortcut is key; nullptr when none.
    MenuItem* FindShortcut(Key key);

    bool Checked(std::string_view name) const;
    void SetChecked(std::string_view name, bool on);  // radio items uncheck their group
    static void SetChecked(MenuItem& item, bool on);
    bool Enabled(std::string_view name) const;
    void SetEnabled(std::string_view name, bool on);

    // Whether an item can be clicked: it and every menu above it enabled and visible.
    bool Clickable(const MenuItem& item) const;

    // Every named item in tree order.
    std::vector<const MenuItem*> NamedItems() const;

    // Builders.
    MenuItem& Add(MenuItem& parent, std::string name, std::string caption);
    MenuItem& Separator(MenuItem& parent);

private:
    MenuItem root_;
};
