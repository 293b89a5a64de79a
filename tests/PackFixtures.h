// Shared helpers of the pack tests: byte builders for DIBs and streams, a scratch folder
// that becomes the working directory, and small pictures.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "companion/Companion.h"
#include "data/Dib.h"
#include "data/Picture.h"
#include "data/PictureCollectionItem.h"

namespace packtest {

using Bytes = std::vector<uint8_t>;

// Little-endian, low byte first: Put16(b, 300) appends 0x2C then 0x01, the order the stream tests
// expect for 2-byte integers.
inline void Put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void Append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }
inline void AppendText(Bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }
// Builds the short-string form used for names and idents: one length byte, then the raw text. For
// example, Short("Items") is 5 followed by the five letters.
inline Bytes Short(const std::string& s) {
    Bytes b{static_cast<uint8_t>(s.size())};
    AppendText(b, s);
    return b;
}

// Lays out the 40-byte info header of a DIB: size 40, width, height, one plane, bit count,
// compression, image size, two zero resolution fields, colours used and a zero count of important
// colours.
inline Bytes InfoHeader(int32_t w, int32_t h, uint16_t bits, uint32_t comp, uint32_t sizeImage, uint32_t clrUsed = 0) {
    Bytes b;
    Put32(b, 40);
    Put32(b, static_cast<uint32_t>(w));
    Put32(b, static_cast<uint32_t>(h));
    Put16(b, 1);
    Put16(b, bits);
    Put32(b, comp);
    Put32(b, sizeImage);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, clrUsed);
    Put32(b, 0);
    return b;
}

// RGBQUAD entries for the given colours (0x00BBGGRR).
inline Bytes Quads(const std::vector<TColor>& colors) {
    Bytes b;
    for (TColor c : colors) {
        // RGBQUAD order is blue, green, red, then a reserved zero byte, so each colour takes 4
        // bytes and 256 colours take 1024.
        b.push_back(static_cast<uint8_t>(GetB(c)));
        b.push_back(static_cast<uint8_t>(GetG(c)));
        b.push_back(static_cast<uint8_t>(GetR(c)));
        b.push_back(0);
    }
    return b;
}

// A picture of w x h pixels from colours (top-down rows), as a 24-bit TDIB.
inline std::shared_ptr<const TPicture> Picture(int w, int h, const std::vector<TColor>& px) {
    return TPicture::FromDib(TDIB::FromColors(w, h, px));
}
inline std::shared_ptr<const TPicture> Solid(int w, int h, TColor c) {
    return Picture(w, h, std::vector<TColor>(static_cast<size_t>(w) * h, c));
}

// A scratch folder that is the working directory while the fixture lives.
class ScratchDir {
public:
    // The old working directory is saved before it is changed, so the destructor can go back to
    // it. The process id plus a counter kept per process keeps apart the folders of parallel test
    // processes and of successive fixtures.
    ScratchDir() {
        old_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() /
               ("zogtest-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    // The working directory is restored first, so the folder being removed is not the current one.
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~ScratchDir() {
        std::filesystem::current_path(old_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& Path() const { return dir_; }
    // Paths are taken under the scratch folder whatever the current directory is. Any subfolder in
    // name must already exist, because ofstream does not create folders.
    void Write(const std::string& name, const Bytes& bytes) const {
        std::ofstream f(dir_ / name, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes Read(const std::string& name) const {
        std::ifstream f(dir_ / name, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }

private:
    static inline int counter_ = 0;
    std::filesystem::path old_;
    std::filesystem::path dir_;
};

// The messages logged since this marker was made.
class LogMarker {
public:
    LogMarker() : start_(companion::LoggedTotal()) {}
    std::vector<std::string> Since() const {
        const auto& all = companion::LoggedMessages();
        // The count logged since construction is the growth of the total, capped at the size of
        // the kept list. With start 5, total 8 and 2 kept messages, only those 2 are returned.
        size_t since = std::min(companion::LoggedTotal() - start_, all.size());
        return std::vector<std::string>(all.end() - static_cast<long>(since), all.end());
    }

private:
    size_t start_;
};

}  // namespace packtest
