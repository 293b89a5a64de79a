// RIFF WAVE reading and writing (see WaveFile.h).
#include "media/formats/WaveFile.h"

#include "media/formats/ByteReader.h"

namespace {

// RIFF fields are little-endian: the low byte is written first.
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Returns false so that Playable can refuse and explain in one return statement. Parse ignores the
// result.
bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

}  // namespace

// blockAlign and avgBytesPerSec follow from the arguments. For example, 16-bit stereo at 44100
// gives 2*2 = 4 bytes per frame and 176400 bytes per second. The 16-byte record is laid out in the
// order Parse reads it.
WaveFile WaveFile::Pcm(uint32_t rate, uint16_t bits, uint16_t channels, std::vector<uint8_t> samples) {
    WaveFile w;
    w.format.formatTag = 1;
    w.format.channels = channels;
    w.format.samplesPerSec = rate;
    w.format.bitsPerSample = bits;
    w.format.blockAlign = static_cast<uint16_t>(channels * (bits / 8));
    w.format.avgBytesPerSec = rate * w.format.blockAlign;
    PutU16(w.formatRecord, w.format.formatTag);
    PutU16(w.formatRecord, w.format.channels);
    PutU32(w.formatRecord, w.format.samplesPerSec);
    PutU32(w.formatRecord, w.format.avgBytesPerSec);
    PutU16(w.formatRecord, w.format.blockAlign);
    PutU16(w.formatRecord, w.format.bitsPerSample);
    w.samples = std::move(samples);
    return w;
}

std::optional<WaveFile> WaveFile::Parse(std::span<const uint8_t> riff, std::string* error) {
    ByteReader r(riff);
    std::string riffTag, waveTag;
    // Under 12 bytes leaves both tags empty, which the check below refuses.
    if (r.Has(12)) {
        riffTag = r.String(4);
        r.U32();  // the stated size; the buffer's own length is what counts
        waveTag = r.String(4);
    }
    if (riffTag != "RIFF" || waveTag != "WAVE") {
        Fail(error, "Wave is invalid");
        return std::nullopt;
    }
    WaveFile w;
    bool haveFormat = false, haveData = false;
    // Chunks are read up to the buffer's own end. A later "fmt " or "data" chunk replaces an
    // earlier one.
    while (!r.AtEnd()) {
        if (!r.Has(8)) {
            Fail(error, "Wave is invalid: truncated chunk header");
            return std::nullopt;
        }
        std::string tag = r.String(4);
        uint32_t size = r.U32();  // checked against what is left before it is used
        // Checking the stated size against what is left, before Bytes, keeps a huge or lying size
        // from reaching past the buffer.
        if (!r.Has(size)) {
            Fail(error, "Wave is invalid: chunk \"" + tag + "\" runs past the end");
            return std::nullopt;
        }
        auto body = r.Bytes(size);
        if (tag == "fmt ") {
            // Only the first 16 bytes are decoded. A longer record is kept whole in formatRecord,
            // so Write reproduces its extra bytes.
            if (size < 16) {
                Fail(error, "Wave is invalid: format record too short");
                return std::nullopt;
            }
            ByteReader f(body);
            w.format.formatTag = f.U16();
            w.format.channels = f.U16();
            w.format.samplesPerSec = f.U32();
            w.format.avgBytesPerSec = f.U32();
            w.format.blockAlign = f.U16();
            w.format.bitsPerSample = f.U16();
            w.formatRecord.assign(body.begin(), body.end());
            haveFormat = true;
        } else if (tag == "data") {
            w.samples.assign(body.begin(), body.end());
            haveData = true;
        }
    }
    if (!haveFormat || !haveData) {
        // When both are missing, the message names the format record.
        Fail(error, haveFormat ? "Wave is invalid: no samples" : "Wave is invalid: no format record");
        return std::nullopt;
    }
    return w;
}

bool WaveFile::Playable(std::string* why) const {
    const WaveFormat& f = format;
    if (f.formatTag != 1) return Fail(why, "not integer PCM (format tag " + std::to_string(f.formatTag) + ")");
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16)
        return Fail(why, std::to_string(f.bitsPerSample) + "-bit samples");
    if (f.channels != 1 && f.channels != 2) return Fail(why, std::to_string(f.channels) + " channels");
    if (f.samplesPerSec < 1000 || f.samplesPerSec > 192000)
        return Fail(why, std::to_string(f.samplesPerSec) + " samples per second");
    // The earlier checks leave channels at 1 or 2 and bits at 8 or 16, so a matching blockAlign is
    // at least 1 and the modulo below cannot divide by zero.
    if (f.blockAlign != f.channels * (f.bitsPerSample / 8)) return Fail(why, "inconsistent block alignment");
    if (samples.empty() || samples.size() % f.blockAlign != 0) return Fail(why, "no whole sample frames");
    return true;
}

std::vector<uint8_t> WaveFile::Write() const {
    std::vector<uint8_t> out;
    out.reserve(44 + formatRecord.size() + samples.size());
    PutTag(out, "RIFF");
    // The RIFF size counts from "WAVE": 4 bytes for that tag plus the 8-byte header and body of
    // each chunk. No pad byte follows odd sizes, matching Parse.
    PutU32(out, static_cast<uint32_t>(4 + 8 + formatRecord.size() + 8 + samples.size()));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, static_cast<uint32_t>(formatRecord.size()));
    out.insert(out.end(), formatRecord.begin(), formatRecord.end());
    PutTag(out, "data");
    PutU32(out, static_cast<uint32_t>(samples.size()));
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

uint32_t WaveFile::FrameCount() const {
    // A zero blockAlign gives 0 frames instead of dividing by zero.
    return format.blockAlign ? static_cast<uint32_t>(samples.size() / format.blockAlign) : 0;
}

uint32_t WaveFile::DurationMs() const {
    if (format.samplesPerSec == 0) return 0;
    uint64_t frames = FrameCount();
    // This is ceiling division in 64 bits. For example, one frame at 22050 gives (1000 + 22049) /
    // 22050 = 1 ms.
    return static_cast<uint32_t>((frames * 1000 + format.samplesPerSec - 1) / format.samplesPerSec);
}
