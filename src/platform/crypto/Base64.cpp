#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>

namespace ql {
namespace {
constexpr std::array<std::int8_t, 256> MakeTable() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t) v = -1;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    return t;
}
constexpr auto kTable = MakeTable();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Any valid text: white space anywhere, groups split by line breaks, padding checked.
std::optional<std::string> DecodeCarefully(std::string_view text) {
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    size_t o = 0;
    // Fast path: whole groups of four alphabet characters.
    while (i + 4 <= n) {
        const int a = kTable[in[i]], b = kTable[in[i + 1]], c = kTable[in[i + 2]], d = kTable[in[i + 3]];
        if ((a | b | c | d) < 0) break;
        const std::uint32_t v = (static_cast<std::uint32_t>(a) << 18) | (static_cast<std::uint32_t>(b) << 12) |
                                (static_cast<std::uint32_t>(c) << 6) | static_cast<std::uint32_t>(d);
        out[o] = static_cast<unsigned char>(v >> 16);
        out[o + 1] = static_cast<unsigned char>(v >> 8);
        out[o + 2] = static_cast<unsigned char>(v);
        o += 3;
        i += 4;
    }
    // The rest, one character at a time: white space, padding, groups split by line breaks.
    std::uint32_t acc = 0;
    int have = 0;
    int padding = 0;
    for (; i < n; ++i) {
        const unsigned char ch = in[i];
        const int v = kTable[ch];
        if (v >= 0) {
            if (padding) return std::nullopt;  // data after padding
            acc = (acc << 6) | static_cast<std::uint32_t>(v);
        } else if (ch == '=') {
            if (++padding > 2) return std::nullopt;
            acc <<= 6;
        } else if (IsSpace(static_cast<char>(ch))) {
            continue;
        } else {
            return std::nullopt;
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
    if (have != 0) return std::nullopt;
    if (padding > 0 && o < static_cast<size_t>(padding)) return std::nullopt;
    bytes.resize(o - static_cast<size_t>(padding));
    return bytes;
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
    // Common case: one run of groups, padding at the end, white space only after it (a record
    // file's line feed). The library decoder takes it; anything else goes the careful way.
    std::string_view body = text;
    while (!body.empty() && IsSpace(body.back())) body.remove_suffix(1);
    size_t padding = 0;
    while (padding < body.size() && body[body.size() - 1 - padding] == '=') ++padding;
    if (!body.empty() && body.size() % 4 == 0 && padding <= 2 &&
        body.substr(0, body.size() - padding).find('=') == std::string_view::npos) {
        std::string bytes(body.size() / 4 * 3, '\0');
        const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                      reinterpret_cast<const unsigned char*>(body.data()), static_cast<int>(body.size()));
        if (n >= 0 && static_cast<size_t>(n) == bytes.size()) {
            bytes.resize(bytes.size() - padding);
            return bytes;
        }
    }
    return DecodeCarefully(text);
}

}  // namespace ql
