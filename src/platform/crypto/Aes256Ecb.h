#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ql {

/// AES-256 in ECB mode with PKCS#7 padding, on byte strings (libcrypto's EVP cipher). Every block
/// is enciphered on its own under the one key: there is no IV, and equal input gives equal output.
class Aes256Ecb {
public:
    /// The key length in bytes. A key of any other length is refused.
    static constexpr std::size_t kKeySize = 32;

    /// Enciphers `plain` under `key`; the result is padded to whole 16-byte blocks (a full block
    /// of padding when `plain` already is). nullopt when the key is not kKeySize bytes or the
    /// library fails.
    static std::optional<std::string> Encrypt(std::string_view plain, std::string_view key);
    /// Deciphers `cipher` under `key` and strips the padding. nullopt when the key is not
    /// kKeySize bytes, `cipher` is not whole blocks, or the padding is bad, which is what a wrong
    /// key or damaged data almost always gives.
    static std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key);
    /// Encrypt into `out`, whose memory is reused; false, with `out` empty, where Encrypt gives
    /// nullopt.
    static bool EncryptInto(std::string_view plain, std::string_view key, std::string& out);
    /// Decrypt deciphering `buffer` where it lies (no second buffer): on success it holds the
    /// plain bytes; false, with `buffer` empty, where Decrypt gives nullopt.
    static bool DecryptInPlace(std::string& buffer, std::string_view key);
};

}  // namespace ql
