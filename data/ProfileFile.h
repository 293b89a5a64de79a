// A profile-string file: "[section]" lines followed by "key=value" lines. Section and
// key names ignore letter case; the first match counts. Lines the game does not know
// are kept as they are when it writes the file back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ProfileFile {
public:
    // Reads path; a missing or unreadable file reads as empty (Loaded() false).
    explicit ProfileFile(std::string path);
    // The file's text as given, not read from disk (Loaded() true); Flush writes to path.
    ProfileFile(std::string path, std::string_view text);

    bool Loaded() const { return loaded_; }
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key, const std::string& fallback) const;
    // An integer value, as the platform reads one: an optional sign and the leading
    // digits; fallback when the key is absent or holds no number.
    long long ReadInteger(std::string_view section, std::string_view key, long long fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const {
        return ReadInteger(section, key, fallback ? 1 : 0) != 0;
    }

    // Sets a value in memory: the key's line is replaced, or added at the end of its
    // section, or a new section is added at the end of the file. A value that reading
    // would change (blanks at either end, quotes round it) is written in double quotes.
    void Write(std::string_view section, std::string_view key, std::string_view value);
    // The whole file as Flush writes it: every line closed by CR LF.
    std::string Text() const;
    // Writes the whole file to a temporary file beside it and renames it over the old one.
    bool Flush() const;

private:
    void AddLine(std::string line);

    std::string path_;
    bool loaded_ = false;
    std::vector<std::string> lines_;
};
