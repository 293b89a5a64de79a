// The menu tree data.
#include "media/platform/MenuModel.h"

#include <functional>

std::string MenuItem::ShortcutText() const {
    return shortcut == Key::Unknown ? std::string() : std::string(KeyName(shortcut));
}

namespace {

// Depth-first, pre-order search: the item is tested before its children, children in insertion
// order. The first match anywhere is returned, so with duplicate names or shortcuts the one
// earliest in tree order wins.
template <typename Item, typename Fn>
Item* Walk(Item& item, Fn&& fn) {
    if (fn(item)) return &item;
    for (auto& child : item.items)
        if (Item* hit = Walk<Item>(*child, fn)) return hit;
    return nullptr;
}

}  // namespace

MenuItem* MenuModel::Find(std::string_view name) {
    // Without this guard the empty name would match the root or the first unnamed container or
    // separator.
    if (name.empty()) return nullptr;
    return Walk<MenuItem>(root_, [&](MenuItem& i) { return i.name == name; });
}

const MenuItem* MenuModel::Find(std::string_view name) const {
    // Reuses the non-const search, which changes nothing; the result goes back out as const.
    return const_cast<MenuModel*>(this)->Find(name);
}

MenuItem* MenuModel::FindShortcut(Key key) {
    // Unknown is every item's default shortcut, so without this guard it would match the first
    // item that has none.
    if (key == Key::Unknown) return nullptr;
    return Walk<MenuItem>(root_, [&](MenuItem& i) { return i.shortcut == key; });
}

bool MenuModel::Checked(std::string_view name) const {
    const MenuItem* i = Find(name);
    return i && i->checked;
}

void MenuModel::SetChecked(std::string_view name, bool on) {
    if (MenuItem* i = Find(name)) SetChecked(*i, on);
}

void MenuModel::SetChecked(MenuItem& item, bool on) {
    // Only siblings under the same parent with the same non-zero group are cleared, the item
    // itself included, before its own mark is set. Unchecking, group 0 or an item without a parent
    // touches only the item.
    if (on && item.radioGroup != 0 && item.parent)
        for (auto& sibling : item.parent->items)
            if (sibling->radioGroup == item.radioGroup) sibling->checked = false;
    item.checked = on;
}

bool MenuModel::Enabled(std::string_view name) const {
    const MenuItem* i = Find(name);
    return i && i->enabled;
}

void MenuModel::SetEnabled(std::string_view name, bool on) {
    if (MenuItem* i = Find(name)) i->enabled = on;
}

bool MenuModel::Clickable(const MenuItem& item) const {
    // Climbs the parent chain up to, but not including, the root, so the root's own flags never
    // block a click. A separator is never clickable, even when everything above it is.
    for (const MenuItem* i = &item; i && i != &root_; i = i->parent)
        if (!i->enabled || !i->visible) return false;
    return !item.IsSeparator();
}

std::vector<const MenuItem*> MenuModel::NamedItems() const {
    std::vector<const MenuItem*> out;
    // std::function lets the lambda call itself. The walk is pre-order like Find, so for a
    // duplicate name the list lists first the item that Find returns.
    std::function<void(const MenuItem&)> visit = [&](const MenuItem& i) {
        if (!i.name.empty()) out.push_back(&i);
        for (auto& c : i.items) visit(*c);
    };
    visit(root_);
    return out;
}

MenuItem& MenuModel::Add(MenuItem& parent, std::string name, std::string caption) {
    auto item = std::make_unique<MenuItem>();
    item->name = std::move(name);
    item->caption = std::move(caption);
    item->parent = &parent;
    // The parent's vector owns the item. The returned reference survives later pushes, because
    // growth moves only the unique_ptrs, not the items.
    parent.items.push_back(std::move(item));
    return *parent.items.back();
}

MenuItem& MenuModel::Separator(MenuItem& parent) { return Add(parent, "", "-"); }
