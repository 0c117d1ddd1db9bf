/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Decode first strips
 * whitespace and checks the characters, length and padding itself, then corrects the length
 * OpenSSL reports. ToBase64 and FromBase64 wrap the string versions for byte vectors and spans.
 */
#include "data/Base64.h"

#include <openssl/evp.h>

#include <array>

namespace {
constexpr std::array<std::int8_t, 256> MakeTable() {
    std::array<std::int8_t, 256> t{};
    // Marks characters outside the alphabet; the loop below then gives 'A' 0 and '/' 63.
    for (auto& v : t) v = -1;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    return t;
}
constexpr auto kTable = MakeTable();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the NUL that OpenSSL
    // appends: 5 bytes need 9. The resize below drops the NUL.
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// Returns false on malformed text. A failure in the checks leaves `bytes` untouched, but one in
// OpenSSL's decoder comes after it has been overwritten.
bool Base64::Decode(std::string_view text, std::string& bytes) {
    // Keep only the alphabet and padding; any other character is an error.
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (IsSpace(c)) continue;
        // The cast matters where char is signed: a byte above 127 would otherwise give a negative
        // index.
        if (c != '=' && kTable[static_cast<unsigned char>(c)] < 0) return false;
        compact += c;
    }
    // Unpadded text is refused: "QQ" fails where "QQ==" passes.
    if (compact.size() % 4 != 0) return false;
    size_t padding = 0;
    while (padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
    if (padding > 2) return false;
    // Padding may stand only at the end: in "Q=Q=" the first '=' is at 1, before 3, so it fails.
    if (compact.find('=') < compact.size() - padding) return false;
    bytes.assign(compact.size() / 4 * 3, '\0');
    if (compact.empty()) return true;
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                  reinterpret_cast<const unsigned char*>(compact.data()), static_cast<int>(compact.size()));
    if (n < 0) return false;
    // OpenSSL counts padding as decoded zero bytes: "QQ==" reports 3, and taking off 2 leaves the
    // one real byte.
    bytes.resize(static_cast<size_t>(n) - padding);
    return true;
}

std::string Base64::ToBase64(std::span<const std::uint8_t> bytes) {
    return Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Empty or all-blank text gives an empty vector; nullopt means only that decoding failed.
std::optional<std::vector<std::uint8_t>> Base64::FromBase64(std::string_view text) {
    std::string bytes;
    if (!Decode(text, bytes)) return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}
