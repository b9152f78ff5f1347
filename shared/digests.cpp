#include "shared/digests.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace Jastrel::Shared {
namespace {

// The message, its 0x80 byte, zeros and its length in bits, in 64-byte blocks.
std::string Padded(std::string_view bytes, bool bigEndian) {
    std::string message(bytes);
    message += static_cast<char>(0x80);
    while (message.size() % 64 != 56) message += '\0';
    const uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i) message += static_cast<char>(bits >> (bigEndian ? 56 - 8 * i : 8 * i) & 0xFF);
    return message;
}

uint32_t Word(const std::string& message, std::size_t at, bool bigEndian) {
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
        const uint32_t byte = static_cast<uint8_t>(message[at + i]);
        word |= byte << (bigEndian ? 24 - 8 * i : 8 * i);
    }
    return word;
}

}  // namespace

std::string Md5Digest(std::string_view bytes) {
    static constexpr std::array<int, 64> kShifts{7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                                 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                                 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                                 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    static const std::array<uint32_t, 64> kSines = [] {
        std::array<uint32_t, 64> sines{};
        for (int i = 0; i < 64; ++i) sines[i] = static_cast<uint32_t>(std::fabs(std::sin(i + 1.0)) * 4294967296.0);
        return sines;
    }();
    std::array<uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const std::string message = Padded(bytes, false);
    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::array<uint32_t, 16> words{};
        for (int i = 0; i < 16; ++i) words[i] = Word(message, block + 4 * i, false);
        auto [a, b, c, d] = state;
        for (int i = 0; i < 64; ++i) {
            uint32_t mixed = 0;
            int index = 0;
            if (i < 16) {
                mixed = (b & c) | (~b & d);
                index = i;
            } else if (i < 32) {
                mixed = (d & b) | (~d & c);
                index = (5 * i + 1) % 16;
            } else if (i < 48) {
                mixed = b ^ c ^ d;
                index = (3 * i + 5) % 16;
            } else {
                mixed = c ^ (b | ~d);
                index = (7 * i) % 16;
            }
            const uint32_t next = d;
            d = c;
            c = b;
            b += std::rotl(a + mixed + kSines[i] + words[index], kShifts[i]);
            a = next;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }
    std::string hex;
    for (const uint32_t word : state) {
        for (int i = 0; i < 4; ++i) hex += fmt::format("{:02x}", word >> (8 * i) & 0xFF);
    }
    return hex;
}

std::string Sha256Digest(std::string_view bytes) {
    static constexpr std::array<uint32_t, 64> kRounds{
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    std::array<uint32_t, 8> state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const std::string message = Padded(bytes, true);
    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::array<uint32_t, 64> words{};
        for (int i = 0; i < 16; ++i) words[i] = Word(message, block + 4 * i, true);
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = std::rotr(words[i - 15], 7) ^ std::rotr(words[i - 15], 18) ^ (words[i - 15] >> 3);
            const uint32_t s1 = std::rotr(words[i - 2], 17) ^ std::rotr(words[i - 2], 19) ^ (words[i - 2] >> 10);
            words[i] = words[i - 16] + s0 + words[i - 7] + s1;
        }
        std::array<uint32_t, 8> v = state;
        for (int i = 0; i < 64; ++i) {
            const uint32_t sum1 = std::rotr(v[4], 6) ^ std::rotr(v[4], 11) ^ std::rotr(v[4], 25);
            const uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const uint32_t first = v[7] + sum1 + choice + kRounds[i] + words[i];
            const uint32_t sum0 = std::rotr(v[0], 2) ^ std::rotr(v[0], 13) ^ std::rotr(v[0], 22);
            const uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            v = {first + sum0 + majority, v[0], v[1], v[2], v[3] + first, v[4], v[5], v[6]};
        }
        for (int i = 0; i < 8; ++i) state[i] += v[i];
    }
    std::string hex;
    for (const uint32_t word : state) hex += fmt::format("{:08x}", word);
    return hex;
}

}  // namespace Jastrel::Shared
