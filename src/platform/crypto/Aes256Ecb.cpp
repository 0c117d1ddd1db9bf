/*
 * Runs AES-256-ECB over whole byte strings through libcrypto. Each call builds its own context
 * with Start(), passes the input through Run() and trims the output buffer to the byte count that
 * comes back. Only the fetched cipher is shared between calls. A failure at any stage reaches the
 * caller as nullopt or as false with an emptied string.
 */
#include "platform/crypto/Aes256Ecb.h"

#include <openssl/evp.h>

#include <memory>

namespace ql {
namespace {
const EVP_CIPHER* Cipher() {
    // Looked up once, on first use, and kept for the life of the process; the built-in cipher
    // stands in when the fetch gives null.
    static const EVP_CIPHER* cipher = [] {
        const EVP_CIPHER* c = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
        return c ? c : EVP_aes_256_ecb();
    }();
    return cipher;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext Start(bool encrypt, std::string_view key) {
    CipherContext ctx(nullptr, &EVP_CIPHER_CTX_free);
    // The library is handed only a pointer and reads 32 bytes from it, so a shorter key would be
    // read past its end. The null context returned here is how callers learn of the refusal.
    if (key.size() != Aes256Ecb::kKeySize) return ctx;
    ctx.reset(EVP_CIPHER_CTX_new());
    if (ctx && EVP_CipherInit_ex(ctx.get(), Cipher(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                                 nullptr, encrypt ? 1 : 0) != 1)
        ctx.reset();
    return ctx;
}

// Runs the cipher from `in` to `out`, which has room for in + 16 bytes; `out` may be `in` itself.
// The byte count written, or -1.
long Run(EVP_CIPHER_CTX* ctx, const unsigned char* in, size_t size, unsigned char* out) {
    int written = 0;
    int final = 0;
    // When deciphering, the last block is held back here, because it may be padding; the final
    // call checks and strips it. Two blocks of 32 bytes thus give 16 now and 0 to 15 more from the
    // final call.
    if (EVP_CipherUpdate(ctx, out, &written, in, static_cast<int>(size)) != 1) return -1;
    if (EVP_CipherFinal_ex(ctx, out + written, &final) != 1) return -1;
    return static_cast<long>(written) + final;
}

// The cipher over `in` into `out` (its memory reused); false, with `out` empty, on any error.
bool RunInto(bool encrypt, std::string_view key, std::string_view in, std::string& out) {
    const CipherContext ctx = Start(encrypt, key);
    // Padding adds 1 to 16 bytes: 20 bytes become 32, and 16 also become 32. `in` must not point
    // into `out`, since this resize may move or cut its memory.
    out.resize(in.size() + 16);
    const long n = ctx ? Run(ctx.get(), reinterpret_cast<const unsigned char*>(in.data()), in.size(),
                             reinterpret_cast<unsigned char*>(out.data()))
                       : -1;
    if (n < 0) {
        out.clear();
        return false;
    }
    out.resize(static_cast<size_t>(n));
    return true;
}

std::optional<std::string> Run(bool encrypt, std::string_view key, std::string_view in) {
    std::string out;
    if (!RunInto(encrypt, key, in, out)) return std::nullopt;
    return out;
}
}  // namespace

std::optional<std::string> Aes256Ecb::Encrypt(std::string_view plain, std::string_view key) {
    return Run(true, key, plain);
}

std::optional<std::string> Aes256Ecb::Decrypt(std::string_view cipher, std::string_view key) {
    return Run(false, key, cipher);
}

bool Aes256Ecb::EncryptInto(std::string_view plain, std::string_view key, std::string& out) {
    return RunInto(true, key, plain, out);
}

bool Aes256Ecb::DecryptInPlace(std::string& buffer, std::string_view key) {
    const CipherContext ctx = Start(false, key);
    if (!ctx) {
        buffer.clear();
        return false;
    }
    const size_t size = buffer.size();
    buffer.resize(size + 16);  // the room the library may write into past the input
    // Taken after the resize, which may have moved the bytes.
    auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
    const long n = Run(ctx.get(), bytes, size, bytes);
    if (n < 0) {
        // Part of the buffer may already be overwritten, so neither the input nor a partial result
        // is left behind.
        buffer.clear();
        return false;
    }
    buffer.resize(static_cast<size_t>(n));
    return true;
}

}  // namespace ql
