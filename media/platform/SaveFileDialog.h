// The file-save dialog: asks for a file name to write, proposing one.
#pragma once

#include <optional>
#include <string>

class Dialogs;

class SaveFileDialog {
public:
    virtual ~SaveFileDialog() = default;
    // filter as "Description (*.ext)|*.EXT"; the chosen name, or nothing on cancel.
    virtual std::optional<std::string> SaveFile(const std::string& proposedName, const std::string& filter) = 0;
};

// The save dialog through the platform's input box: the user types or confirms the file
// name (relative to the working folder); a name without the filter's extension gets it.
class InputBoxSaveFileDialog final : public SaveFileDialog {
public:
    explicit InputBoxSaveFileDialog(Dialogs& dialogs) : dialogs_(dialogs) {}
    std::optional<std::string> SaveFile(const std::string& proposedName, const std::string& filter) override;

private:
    Dialogs& dialogs_;
};
