// The input-box form of the file-save dialog.
#include "media/platform/SaveFileDialog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "media/platform/Dialogs.h"

std::optional<std::string> InputBoxSaveFileDialog::SaveFile(const std::string& proposedName,
                                                            const std::string& filter) {
    // Everything before the bar, or the whole filter when it has none, becomes the box's prompt.
    std::string description = filter.substr(0, filter.find('|'));
    std::optional<std::string> name = dialogs_.InputBox("Save As", description, proposedName);
    if (!name) return std::nullopt;
    std::string n = *name;
    while (!n.empty() && std::isspace(static_cast<unsigned char>(n.back()))) n.pop_back();
    while (!n.empty() && std::isspace(static_cast<unsigned char>(n.front()))) n.erase(n.begin());
    // A name made only of spaces counts as a cancel.
    if (n.empty()) return std::nullopt;
    // "*.PAK" after the bar: add ".pak" when the typed name has no extension of its own.
    size_t bar = filter.find('|');
    // The extension pattern is looked for only after the bar. With "Level (*.pak)|*.PAK",
    // "mylevel" gives "mylevel.pak", while "mylevel.dat", or any name under a filter without a
    // bar, stays as typed.
    size_t star = bar == std::string::npos ? std::string::npos : filter.find("*.", bar);
    if (star != std::string::npos && !std::filesystem::path(n).has_extension()) {
        // star + 1 skips the asterisk, so ext starts at the dot.
        std::string ext = filter.substr(star + 1);
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        n += ext;
    }
    return n;
}
