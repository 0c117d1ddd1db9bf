#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace ql {
namespace {
// The value of an alphabet character moved to its place in a group of four (the first character
// gives the top six of 24 bits); kBad marks every other byte.
constexpr std::uint32_t kBad = 0x80000000u;
constexpr std::array<std::uint32_t, 256> MakeTable(int shift) {
    std::array<std::uint32_t, 256> t{};
    for (auto& v : t) v = kBad;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::uint32_t i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = i << shift;
    return t;
}
constexpr auto kAt0 = MakeTable(18);
constexpr auto kAt1 = MakeTable(12);
constexpr auto kAt2 = MakeTable(6);
constexpr auto kAt3 = MakeTable(0);

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The 24 bits of the group at `in`; kBad set when one of its four is not an alphabet character.
inline std::uint32_t Group(const unsigned char* in) { return kAt0[in[0]] | kAt1[in[1]] | kAt2[in[2]] | kAt3[in[3]]; }

// The eight bytes of `v`, most significant first.
inline void StoreBigEndian(unsigned char* out, std::uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        v = __builtin_bswap64(v);
        std::memcpy(out, &v, sizeof v);
    } else {
        for (int k = 0; k < 8; ++k) out[k] = static_cast<unsigned char>(v >> (56 - 8 * k));
    }
}

// Appends three bytes per group of `text` to `out` (which has room for text.size() / 4 * 3 + 8):
// white space anywhere, groups split by line breaks, padding checked. Returns the byte count, or
// -1 when the text is not valid.
std::ptrdiff_t DecodeTo(std::string_view text, unsigned char* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    size_t o = 0;
    // Fast path: runs of alphabet characters, two groups at a time (six bytes written with one
    // eight-byte store; the room after the end takes the two extra bytes).
    while (i + 8 <= n) {
        const std::uint32_t a = Group(in + i);
        const std::uint32_t b = Group(in + i + 4);
        if ((a | b) & kBad) break;
        const std::uint64_t both = (static_cast<std::uint64_t>(a) << 40) | (static_cast<std::uint64_t>(b) << 16);
        StoreBigEndian(out + o, both);
        o += 6;
        i += 8;
    }
    // The rest, one character at a time: white space, padding, groups split by line breaks.
    std::uint32_t acc = 0;
    int have = 0;
    int padding = 0;
    for (; i < n; ++i) {
        const unsigned char ch = in[i];
        const std::uint32_t v = kAt3[ch];
        if (v != kBad) {
            if (padding) return -1;  // data after padding
            acc = (acc << 6) | v;
        } else if (ch == '=') {
            if (++padding > 2) return -1;
            acc <<= 6;
        } else if (IsSpace(static_cast<char>(ch))) {
            continue;
        } else {
            return -1;
        }
        if (++have == 4) {
            out[o] = static_cast<unsigned char>(acc >> 16);
            out[o + 1] = static_cast<unsigned char>(acc >> 8);
            out[o + 2] = static_cast<unsigned char>(acc);
            o += 3;
            have = 0;
            acc = 0;
        }
    }
    if (have != 0) return -1;
    if (padding > 0 && o < static_cast<size_t>(padding)) return -1;
    return static_cast<std::ptrdiff_t>(o) - padding;
}
}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string bytes;
    if (!DecodeInto(text, bytes)) return std::nullopt;
    return bytes;
}

bool Base64::DecodeInto(std::string_view text, std::string& out) {
    out.resize(text.size() / 4 * 3 + 8);
    const std::ptrdiff_t n = DecodeTo(text, reinterpret_cast<unsigned char*>(out.data()));
    if (n < 0) {
        out.clear();
        return false;
    }
    out.resize(static_cast<size_t>(n));
    return true;
}

}  // namespace ql
