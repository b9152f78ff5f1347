/*
 * Decodes zlib streams without zlib, and writes ones that hold their bytes unpacked. `Inflate`
 * checks the two header bytes, then lets one `Reader` carry the bit position from block to block
 * while the output grows in a single string, which also serves as the window for back-references.
 * The Adler-32 sum of the whole output must match at the end. Helpers report trouble by throwing
 * `Failure`, which `Inflate` turns into an `EncodingError` with a position.
 */
#include "shared/storage/inflater.h"

#include <array>
#include <cstdint>

#include <fmt/format.h>

#include "shared/encoding.h"

namespace Jastrel::Shared {
namespace {

constexpr int kMaxBits = 15;
// Symbol 257 + i stands for the length `kLengthBase[i]` plus the value of `kLengthExtra[i]`
// further bits. Symbol 265 has index 8: base 11 and one extra bit, so 11 or 12.
constexpr std::array<uint16_t, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distances work alike: symbol 4 has base 5 and one extra bit, so it means 5 or 6 bytes back.
constexpr std::array<uint16_t, 30> kDistanceBase{1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                 33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block lists the code lengths of its code-length code.
constexpr std::array<uint8_t, 19> kLengthOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Used only inside this namespace, because the helpers do not know the position in the whole
// stream that the final error names.
struct Failure {
    std::string problem;
};

// A canonical Huffman code, decoded a bit at a time: fast enough for content that is read once.
struct Code {
    // `counts[n]` is the number of codes n bits long. `symbols` lists the used symbols by code
    // length and, within one length, in rising order. A canonical code is fully determined by
    // these two.
    std::array<uint16_t, kMaxBits + 1> counts{};
    std::vector<uint16_t> symbols;

    static Code Of(const uint8_t* lengths, int size) {
        Code code;
        for (int symbol = 0; symbol < size; ++symbol) ++code.counts[lengths[symbol]];
        // Length 0 marks an unused symbol, which takes up no code.
        code.counts[0] = 0;
        int left = 1;
        for (int bits = 1; bits <= kMaxBits; ++bits) {
            // `left` counts the bit patterns still free at this length. Lengths 1, 2, 2 give 1,
            // then 0: exactly full. Three codes of length 1 give 2 - 3 = -1 and are refused.
            left = left * 2 - code.counts[bits];
            if (left < 0) throw Failure{"a code has more lengths than bits allow"};
        }
        std::array<uint16_t, kMaxBits + 2> offsets{};
        // `offsets[n]` is where the symbols of length n begin. With one code of 1 bit and two of 2
        // bits, length 1 begins at 0, length 2 at 1, and the total is 3.
        for (int bits = 1; bits <= kMaxBits; ++bits) offsets[bits + 1] = offsets[bits] + code.counts[bits];
        code.symbols.resize(offsets[kMaxBits + 1]);
        for (int symbol = 0; symbol < size; ++symbol) {
            if (lengths[symbol] != 0) code.symbols[offsets[lengths[symbol]]++] = static_cast<uint16_t>(symbol);
        }
        return code;
    }
};

class Reader {
public:
    Reader(std::string_view bytes, std::size_t maxSize) : in_(bytes), maxSize_(maxSize) {}

    std::size_t Position() const { return at_; }

    // Takes numbers from the lowest bit of each byte upwards: from the byte 5, `Bits(1)` gives 1
    // and then `Bits(2)` gives 2. Bytes are fetched only when needed, so fewer than 8 bits stay
    // held between calls; `Stored` and the checksum's position rely on that.
    int Bits(int count) {
        uint32_t value = bits_;
        while (held_ < count) {
            if (at_ >= in_.size()) throw Failure{"it ends before its stream does"};
            value |= static_cast<uint32_t>(static_cast<uint8_t>(in_[at_++])) << held_;
            held_ += 8;
        }
        bits_ = value >> count;
        held_ -= count;
        return static_cast<int>(value & ((1u << count) - 1));
    }

    // Unlike numbers, Huffman codes arrive highest bit first, so `value` grows by shifting.
    // `first` is the smallest code of the current length and `index` the number of shorter codes.
    // With lengths 1, 2, 2 for A, B, C the codes are 0, 10 and 11. Bits 1, 1 miss at length 1,
    // leaving `index` 1 and `first` 2; then `value` is 3, and `symbols[1 + 3 - 2]` is C.
    int Decode(const Code& code) {
        int first = 0;
        int index = 0;
        int value = 0;
        for (int bits = 1; bits <= kMaxBits; ++bits) {
            value |= Bits(1);
            const int count = code.counts[bits];
            if (value - count < first) return code.symbols[index + value - first];
            index += count;
            first = (first + count) << 1;
            value <<= 1;
        }
        throw Failure{"a code that no table holds"};
    }

    void Stored(std::string& out) {
        // A stored block starts at a byte boundary. The bits dropped here are the unused rest of a
        // byte already fetched.
        bits_ = 0;
        held_ = 0;
        if (at_ + 4 > in_.size()) throw Failure{"it ends before its stream does"};
        const auto byte = [this](std::size_t i) { return static_cast<unsigned>(static_cast<uint8_t>(in_[i])); };
        const unsigned length = byte(at_) | byte(at_ + 1) << 8;
        const unsigned complement = byte(at_ + 2) | byte(at_ + 3) << 8;
        at_ += 4;
        if (length != (~complement & 0xFFFF)) throw Failure{"a stored block's length fails its complement"};
        if (at_ + length > in_.size()) throw Failure{"it ends before its stream does"};
        Grow(out, length);
        out.append(in_.substr(at_, length));
        at_ += length;
    }

    void Compressed(std::string& out, const Code& lengths, const Code& distances) {
        for (;;) {
            const int symbol = Decode(lengths);
            if (symbol < 256) {
                Grow(out, 1);
                out += static_cast<char>(symbol);
                continue;
            }
            if (symbol == 256) return;
            const int lengthIndex = symbol - 257;
            // The fixed code also holds symbols 286 and 287, which have no length.
            if (lengthIndex >= static_cast<int>(kLengthBase.size())) throw Failure{"a length beyond the table"};
            const int length = kLengthBase[lengthIndex] + Bits(kLengthExtra[lengthIndex]);
            const int distanceIndex = Decode(distances);
            if (distanceIndex >= static_cast<int>(kDistanceBase.size())) throw Failure{"a distance beyond the table"};
            const std::size_t distance = kDistanceBase[distanceIndex] + Bits(kDistanceExtra[distanceIndex]);
            // Must be checked before the copy, whose start `out.size() - distance` would otherwise
            // wrap around.
            if (distance > out.size()) throw Failure{"a distance reaches before the start"};
            Grow(out, length);
            // Byte by byte: a copy may overlap what it writes.
            for (std::size_t from = out.size() - distance, end = from + length; from < end; ++from) out += out[from];
        }
    }

private:
    // Called before each addition to the output, so that it never exceeds the limit, not even
    // briefly.
    void Grow(const std::string& out, std::size_t more) const {
        if (out.size() + more > maxSize_) throw Failure{fmt::format("it inflates to more than {} bytes", maxSize_)};
    }

    std::string_view in_;
    std::size_t maxSize_;
    std::size_t at_ = 0;
    uint32_t bits_ = 0;
    int held_ = 0;
};

std::pair<Code, Code> FixedCodes() {
    // Lengths for 288 symbols, though the last two are never valid: without them the codes of the
    // others would come out different.
    std::array<uint8_t, 288 + 30> lengths{};
    for (int symbol = 0; symbol < 288; ++symbol)
        lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
    for (int symbol = 0; symbol < 30; ++symbol) lengths[288 + symbol] = 5;
    return {Code::Of(lengths.data(), 288), Code::Of(lengths.data() + 288, 30)};
}

std::pair<Code, Code> DynamicCodes(Reader& in) {
    const int lengthCount = in.Bits(5) + 257;
    const int distanceCount = in.Bits(5) + 1;
    const int codeLengthCount = in.Bits(4) + 4;
    // The 5-bit fields can reach 288 and 32, more than the `lengths` array below has room for.
    if (lengthCount > 286 || distanceCount > 30) throw Failure{"a block lists too many codes"};
    std::array<uint8_t, 19> codeLengths{};
    for (int i = 0; i < codeLengthCount; ++i) codeLengths[kLengthOrder[i]] = static_cast<uint8_t>(in.Bits(3));
    const Code codeLengthCode = Code::Of(codeLengths.data(), 19);

    // Both tables are read as one run, because a repeat may begin among the literal and length
    // codes and end among the distance codes.
    std::array<uint8_t, 286 + 30> lengths{};
    for (int at = 0; at < lengthCount + distanceCount;) {
        const int symbol = in.Decode(codeLengthCode);
        if (symbol < 16) {
            lengths[at++] = static_cast<uint8_t>(symbol);
            continue;
        }
        int repeated = 0;
        int times = 0;
        // 16 repeats the previous length 3 to 6 times; 17 stands for 3 to 10 zeros and 18 for 11
        // to 138.
        if (symbol == 16) {
            if (at == 0) throw Failure{"a repeat with nothing before it"};
            repeated = lengths[at - 1];
            times = 3 + in.Bits(2);
        } else {
            times = symbol == 17 ? 3 + in.Bits(3) : 11 + in.Bits(7);
        }
        if (at + times > lengthCount + distanceCount) throw Failure{"a repeat runs past the lengths"};
        while (times-- > 0) lengths[at++] = static_cast<uint8_t>(repeated);
    }
    // Symbol 256 is the only regular way out of `Compressed`.
    if (lengths[256] == 0) throw Failure{"a block without an end code"};
    return {Code::Of(lengths.data(), lengthCount), Code::Of(lengths.data() + lengthCount, distanceCount)};
}

// `a` is 1 plus the sum of the bytes, and `b` the sum of all the values that `a` takes, both
// modulo 65521. The single byte 97 gives 98 for both, hence 0x00620062.
uint32_t Adler32(std::string_view bytes) {
    uint32_t a = 1;
    uint32_t b = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        // 5552 bytes is the most that cannot overflow before the modulo.
        for (const std::size_t end = std::min(bytes.size(), at + 5552); at < end; ++at) {
            a += static_cast<uint8_t>(bytes[at]);
            b += a;
        }
        a %= 65521;
        b %= 65521;
    }
    return b << 16 | a;
}

}  // namespace

std::string Inflate(std::string_view stream, std::size_t maxSize) {
    // Declared outside the `try` so that the handler can see it. It moves only after a whole
    // block, so an error inside a block names the byte reached when the previous block ended.
    std::size_t position = 0;
    try {
        if (stream.size() < 2) throw Failure{"it ends before its stream does"};
        const auto cmf = static_cast<uint8_t>(stream[0]);
        const auto flags = static_cast<uint8_t>(stream[1]);
        // The low four bits must name deflate, and the high four a window of at most 32 KiB. Both
        // bytes together must divide by 31: 0x78DA is 30938, or 31 * 998.
        if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || (cmf << 8 | flags) % 31 != 0)
            throw Failure{"incorrect header check"};
        if ((flags & 0x20) != 0) throw Failure{"need dictionary"};
        Reader in(stream.substr(2), maxSize);
        std::string out;
        for (bool last = false; !last;) {
            last = in.Bits(1) == 1;
            switch (in.Bits(2)) {
                case 0: in.Stored(out); break;
                case 1: {
                    // Built once, on first use; the language makes that initialization safe
                    // between threads.
                    static const std::pair<Code, Code> fixed = FixedCodes();
                    in.Compressed(out, fixed.first, fixed.second);
                    break;
                }
                case 2: {
                    const auto [lengths, distances] = DynamicCodes(in);
                    in.Compressed(out, lengths, distances);
                    break;
                }
                default: throw Failure{"invalid block type"};
            }
            position = 2 + in.Position();
        }
        // Bits left over from the last block belong to a byte already counted, so this is where
        // the checksum begins. It is stored highest byte first.
        position = 2 + in.Position();
        if (position + 4 > stream.size()) throw Failure{"it ends before its stream does"};
        uint32_t stored = 0;
        for (int i = 0; i < 4; ++i) stored = stored << 8 | static_cast<uint8_t>(stream[position + i]);
        if (stored != Adler32(out)) throw Failure{"incorrect data check"};
        return out;
    } catch (const Failure& failure) {
        throw EncodingError(fmt::format("Bad compressed data at byte {}: {}", position, failure.problem));
    }
}

std::string StoreUncompressed(std::string_view bytes) {
    std::string stream = "\x78\x01";
    std::size_t at = 0;
    // Runs at least once, so that empty input still yields a final block, of length 0.
    do {
        // A block's length has 16 bits: 70000 bytes become blocks of 65535 and 4465.
        const std::size_t length = std::min<std::size_t>(bytes.size() - at, 0xFFFF);
        const bool last = at + length == bytes.size();
        // Bit 0 marks the last block, and the two bits above it are the type, 0 for stored. The
        // other five are padding up to the byte boundary.
        stream += static_cast<char>(last ? 1 : 0);
        // The length and then its complement, each lowest byte first, as `Stored` reads them.
        for (const unsigned half : {static_cast<unsigned>(length), static_cast<unsigned>(~length & 0xFFFF)}) {
            stream += static_cast<char>(half & 0xFF);
            stream += static_cast<char>(half >> 8);
        }
        stream.append(bytes.substr(at, length));
        at += length;
    } while (at < bytes.size());
    const uint32_t check = Adler32(bytes);
    for (int shift = 24; shift >= 0; shift -= 8) stream += static_cast<char>(check >> shift & 0xFF);
    return stream;
}

}  // namespace Jastrel::Shared
