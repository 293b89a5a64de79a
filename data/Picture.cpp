// Reading and writing the Picture.Data block of an image item.
#include "data/Picture.h"

#include "media/formats/ByteReader.h"

std::shared_ptr<const TPicture> TPicture::Read(std::span<const uint8_t> block, PixelBudget* budget) {
    ByteReader in(block);
    // A length byte comes first, then that many bytes of class name. An empty or unknown name
    // falls through to null.
    uint8_t n = in.U8();
    std::string cls = in.String(n);
    if (cls == "TDIB") {
        auto p = std::make_shared<TPicture>();
        p->className_ = cls;
        // A "TDIB" takes every byte left in the block.
        p->dib_ = TDIB::Read(in.Bytes(in.Remaining()), budget);
        return p;
    }
    if (cls == "TBitmap") {
        auto p = std::make_shared<TPicture>();
        p->className_ = cls;
        // A "TBitmap" holds a 32-bit length, then that many file bytes. A zero length decodes no
        // image but still keeps the empty file.
        uint32_t len = in.U32();
        std::span<const uint8_t> file = in.Bytes(len);
        if (len > 0) p->dib_ = TDIB::ReadBmpFile(file, budget);
        // The file bytes are kept as read, so Write returns them unchanged.
        p->bmpFile_.assign(file.begin(), file.end());
        return p;
    }
    return nullptr;
}

std::shared_ptr<const TPicture> TPicture::FromDib(TDIB dib) {
    auto p = std::make_shared<TPicture>();
    p->className_ = "TDIB";
    p->dib_ = std::move(dib);
    return p;
}

std::vector<uint8_t> TPicture::Write() const {
    std::vector<uint8_t> o(1 + className_.size());
    // The class name's length goes in one byte before the name, the layout Read takes.
    o[0] = static_cast<uint8_t>(className_.size());
    std::copy(className_.begin(), className_.end(), o.begin() + 1);
    if (className_ == "TBitmap") {
        uint32_t len = static_cast<uint32_t>(bmpFile_.size());
        // Four length bytes go out low byte first, followed by the kept file.
        for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(len >> (8 * i)));
        o.insert(o.end(), bmpFile_.begin(), bmpFile_.end());
    } else {
        std::vector<uint8_t> d = dib_.Write();
        o.insert(o.end(), d.begin(), d.end());
    }
    return o;
}
