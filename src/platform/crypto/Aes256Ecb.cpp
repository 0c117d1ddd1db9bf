#include "platform/crypto/Aes256Ecb.h"

#include <openssl/evp.h>

#include <memory>

namespace ql {
namespace {
const EVP_CIPHER* Cipher() {
    static const EVP_CIPHER* cipher = [] {
        const EVP_CIPHER* c = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
        return c ? c : EVP_aes_256_ecb();
    }();
    return cipher;
}

std::optional<std::string> Run(bool encrypt, std::string_view key, std::string_view in) {
    if (key.size() != Aes256Ecb::kKeySize) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), Cipher(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr,
                          encrypt ? 1 : 0) != 1)
        return std::nullopt;
    std::string out(in.size() + 16, '\0');
    int written = 0;
    int final = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), dst, &written, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), dst + written, &final) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + final));
    return out;
}
}  // namespace

std::optional<std::string> Aes256Ecb::Encrypt(std::string_view plain, std::string_view key) {
    return Run(true, key, plain);
}

std::optional<std::string> Aes256Ecb::Decrypt(std::string_view cipher, std::string_view key) {
    return Run(false, key, cipher);
}

}  // namespace ql
