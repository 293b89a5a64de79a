// Profile-string files.
#include "data/ProfileFile.h"

#include "media/util/TextCase.h"
#include "media/util/WholeFile.h"

namespace {

// A bound on the lines kept, as kMaxBytes bounds the bytes read.
constexpr size_t kMaxLines = 100000;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// "[name]" -> name; nothing for other lines.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// The value as a line holds it: one that would not read back as itself (blanks at either
// end, which reading trims, or quotes round it, which reading strips) goes in double quotes.
std::string Stored(std::string_view value) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    bool quoted = value.size() >= 2 && ((value.front() == '"' && value.back() == '"') ||
                                        (value.front() == '\'' && value.back() == '\''));
    if (value.empty() || !(blank(value.front()) || blank(value.back()) || quoted)) return std::string(value);
    return "\"" + std::string(value) + "\"";
}

// The key of a "key=value" line.
std::optional<std::string_view> KeyOf(std::string_view line) {
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(0, eq));
}

}  // namespace

void ProfileFile::SetText(std::string_view text) {
    // Lines as getline splits them: a text ending in a line break has no empty last line.
    while (!text.empty() && lines_.size() < kMaxLines) {
        size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    loaded_ = true;
}

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {
    // A settings file is a few hundred bytes; a bound keeps a wrong file from filling memory.
    ReadFailure failure = ReadFailure::None;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path_, kMaxBytes, &failure);
    if (!bytes) {
        if (failure != ReadFailure::Missing) problem_ = ReadFailureText(path_, failure);
        return;
    }
    SetText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

ProfileFile::ProfileFile(std::string path, std::string_view text) : path_(std::move(path)) { SetText(text); }

std::optional<std::string> ProfileFile::Read(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (const std::string& line : lines_) {
        if (auto s = SectionOf(line)) {
            inSection = SameIgnoringCase(*s, section);
            continue;
        }
        if (!inSection) continue;
        if (auto k = KeyOf(line); k && SameIgnoringCase(*k, key)) {
            std::string_view v = Trim(std::string_view(line).substr(line.find('=') + 1));
            // Quoted values lose their quotes, as the platform reads them.
            if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
                v = v.substr(1, v.size() - 2);
            return std::string(v);
        }
    }
    return std::nullopt;
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key, const std::string& fallback) const {
    return Read(section, key).value_or(fallback);
}

long long ProfileFile::ReadInteger(std::string_view section, std::string_view key, long long fallback) const {
    std::optional<std::string> v = Read(section, key);
    if (!v) return fallback;
    std::string_view s = *v;
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.front() < '0' || s.front() > '9') return fallback;
    long long n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        if (n > 0xFFFFFFFFLL) break;  // wider than any value the file stores
    }
    return negative ? -n : n;
}

void ProfileFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    std::string entry = std::string(key) + "=" + Stored(value);
    bool inSection = false;
    size_t sectionEnd = lines_.size();
    bool found = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (auto s = SectionOf(lines_[i])) {
            if (inSection) {
                sectionEnd = i;
                break;
            }
            inSection = SameIgnoringCase(*s, section);
            found = found || inSection;
            continue;
        }
        if (!inSection) continue;
        if (auto k = KeyOf(lines_[i]); k && SameIgnoringCase(*k, key)) {
            lines_[i] = entry;
            return;
        }
    }
    if (!found) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(entry);
        return;
    }
    // After the section's last non-empty line.
    size_t at = sectionEnd;
    while (at > 0 && Trim(lines_[at - 1]).empty() && !SectionOf(lines_[at - 1])) --at;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), entry);
}

std::string ProfileFile::Text() const {
    std::string text;
    for (const std::string& line : lines_) text += line + "\r\n";
    return text;
}

bool ProfileFile::Flush(std::string* why) const { return WriteWholeFile(path_, Text(), why); }
