// A profile-string file: "[section]" lines followed by "key=value" lines. Section and
// key names ignore letter case; the first match counts. Lines the game does not know
// are kept as they are when it writes the file back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ProfileFile {
public:
    // Reads path; a missing, unreadable or oversized file reads as empty (Loaded() false;
    // Problem() says why, except for a file that is simply absent).
    explicit ProfileFile(std::string path);
    // The file's text as given, not read from disk (Loaded() true); Flush writes to path.
    ProfileFile(std::string path, std::string_view text);
    static constexpr std::uintmax_t kMaxBytes = 1u << 20;

    bool Loaded() const { return loaded_; }
    const std::string& Path() const { return path_; }
    const std::string& Problem() const { return problem_; }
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
    // Saves the whole file (WriteWholeFile); false, and *why says why, when it cannot.
    bool Flush(std::string* why = nullptr) const;

private:
    void SetText(std::string_view text);

    std::string path_;
    bool loaded_ = false;
    std::string problem_;
    std::vector<std::string> lines_;
};
