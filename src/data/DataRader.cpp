#include "data/DataRader.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <memory>
#include <set>
#include <system_error>

#include "data/Base64.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"
#include "platform/files/Settings.h"

namespace {
constexpr size_t kKeySize = 32;

// Saved files that failed to load in this process; kept aside before the next save over them.
std::set<std::string>& DamagedFiles() {
    static std::set<std::string> files;
    return files;
}

const EVP_CIPHER* Cipher() {
    static const EVP_CIPHER* cipher = [] {
        const EVP_CIPHER* c = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
        return c ? c : EVP_aes_256_ecb();
    }();
    return cipher;
}

bool Aes(bool encrypt, std::string_view key, std::string_view in, std::string& out) {
    if (key.size() != kKeySize) return false;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    if (EVP_CipherInit_ex(ctx.get(), Cipher(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr,
                          encrypt ? 1 : 0) != 1)
        return false;
    out.resize(in.size() + 16);
    int written = 0;
    int final = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), dst, &written, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return false;
    if (EVP_CipherFinal_ex(ctx.get(), dst + written, &final) != 1) return false;
    out.resize(static_cast<size_t>(written + final));
    return true;
}

// The whole content of a file; nullopt when it cannot be opened or read.
std::optional<std::string> ReadWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string out;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

std::string KeyProblem(const std::string& key) {
    if (key.empty()) return "the setting \"recordKey\" is missing";
    return "the setting \"recordKey\" must be 32 characters long";
}

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && rec::IsXmlSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A cheap test that an existing saved file still holds a whole record of the class: it decrypts
// under the current key and its text opens and closes the root element. Files that passed this
// test but failed to parse are caught by the record of failed loads.
bool LooksWhole(const std::filesystem::path& file, std::string_view className, const std::string& key) {
    auto text = ReadWhole(file.string());
    if (!text) return false;
    auto plain = DataRader::DecryptWithKey(*text, key);
    if (!plain) return false;
    const std::string_view body = TrimEnd(*plain);
    std::string open = "<";
    open.append(className);
    std::string close = "</";
    close.append(className).append(">");
    return body.find(open) != std::string_view::npos && (body.ends_with(close) || body.ends_with("/>"));
}
}  // namespace

std::string DataRader::GetPath() { return {}; }

std::string DataRader::GetInPath() {
    std::string dir = ql::Paths::DataDirectory().string();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir + "/";
}

std::string DataRader::RecordName(std::string_view className) {
    return GetPath() + std::string(RecordPrefix) + std::string(className);
}

std::filesystem::path DataRader::SavedFilePath(const std::string& path) { return GetInPath() + path + ".xml"; }

std::filesystem::path DataRader::ShippedFilePath(const std::string& path) {
    return ql::Paths::ResourcesDirectory() / "records" / path;
}

std::string DataRader::RecordKey() { return ql::Settings::String("recordKey"); }
std::string DataRader::TextKey() { return ql::Settings::String("textKey"); }

std::optional<std::string> DataRader::EncryptWithKey(std::string_view bytes, std::string_view key) {
    std::string cipher;
    if (!Aes(true, key, bytes, cipher)) return std::nullopt;
    return Base64::Encode(cipher);
}

std::optional<std::string> DataRader::DecryptWithKey(std::string_view text, std::string_view key) {
    std::string cipher;
    if (!Base64::Decode(text, cipher)) return std::nullopt;
    std::string plain;
    if (!Aes(false, key, cipher, plain)) return std::nullopt;
    return plain;
}

std::optional<std::string> DataRader::Encrypt(std::span<const std::uint8_t> bytes) {
    return EncryptWithKey(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), RecordKey());
}

std::optional<std::string> DataRader::Decrypt(std::string_view text) {
    auto plain = DecryptWithKey(text, RecordKey());
    if (plain) rec::MakeValidUtf8(*plain);
    return plain;
}

std::optional<std::string> DataRader::Encrypt(std::string_view text) { return EncryptWithKey(text, TextKey()); }

std::optional<std::string> DataRader::Decrypt(std::span<const std::uint8_t> bytes) {
    std::string plain;
    if (!Aes(false, RecordKey(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), plain))
        return std::nullopt;
    rec::MakeValidUtf8(plain);
    return plain;
}

std::vector<std::uint8_t> DataRader::ReadAllBytes(std::istream& in) {
    std::vector<std::uint8_t> out;
    char chunk[4096];
    while (in) {
        in.read(chunk, sizeof chunk);
        const auto n = in.gcount();
        if (n <= 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    return out;
}

DataRader::PlainText DataRader::ReadPlainText(const std::string& path) {
    PlainText plain;
    const std::filesystem::path saved = SavedFilePath(path);
    std::error_code ec;
    plain.saved = std::filesystem::exists(saved, ec) || ec;
    plain.file = plain.saved ? saved.string() : ShippedFilePath(path).string();

    auto fail = [&](const std::string& reason) -> RecordLoadError {
        if (plain.saved) {
            DamagedFiles().insert(plain.file);
            ql::Log::Error("record file " + plain.file + " cannot be loaded: " + reason +
                           " (left untouched; it is kept aside before the next save)");
        } else {
            ql::Log::Error("shipped record " + plain.file + " cannot be loaded: " + reason);
        }
        return RecordLoadError(plain.file, reason);
    };

    const std::string key = RecordKey();
    if (key.size() != kKeySize) {
        const std::string reason = KeyProblem(key);
        ql::Log::Error("record " + plain.file + " cannot be loaded: " + reason);
        throw RecordLoadError(plain.file, reason);
    }
    auto text = ReadWhole(plain.file);
    if (!text) throw fail(plain.saved ? "the file cannot be read" : "there is no such file");
    auto decrypted = DecryptWithKey(*text, key);
    if (!decrypted) {
        throw fail(text->empty() ? "the file is empty"
                                 : "it cannot be decoded and decrypted (damaged, cut short or written with another key)");
    }
    rec::MakeValidUtf8(*decrypted);
    if (plain.saved) {
        plain.start = decrypted->find('<');
        if (plain.start == std::string::npos) throw fail("its text holds no XML");
    }
    plain.text = std::move(*decrypted);
    return plain;
}

RecordLoadError DataRader::FormatFailure(const PlainText& plain, const rec::RecordFormatError& e) {
    if (plain.saved) {
        DamagedFiles().insert(plain.file);
        ql::Log::Error("record file " + plain.file + " cannot be loaded: " + e.Describe() +
                       " (left untouched; it is kept aside before the next save)");
    } else {
        ql::Log::Error("shipped record " + plain.file + " cannot be loaded: " + e.Describe());
    }
    return RecordLoadError(plain.file, e.reason(), e.line(), e.fieldPath());
}

bool DataRader::SaveXml(const std::string& path, std::string_view className, const std::string& xml, bool clean) {
    const std::filesystem::path file = SavedFilePath(path);
    const std::string key = RecordKey();
    if (key.size() != kKeySize) {
        ql::Log::Error("record " + file.string() + " not saved: " + KeyProblem(key));
        return false;
    }
    auto text = EncryptWithKey(xml, key);
    if (!text) {
        ql::Log::Error("record " + file.string() + " not saved: encryption failed");
        return false;
    }
    if (!clean)
        ql::Log::Warning("record " + file.string() +
                         ": text with characters a record cannot hold was saved with U+FFFD in their place");

    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        const std::string name = file.string();
        const bool damaged = DamagedFiles().count(name) > 0 || !LooksWhole(file, className, key);
        if (damaged) {
            const auto aside = ql::AtomicFile::KeepAside(file);
            if (aside.empty()) {
                ql::Log::Error("record " + name + " not saved: the unreadable old file could not be moved aside");
                return false;
            }
            ql::Log::Warning("record file " + name + " could not be read; kept as " + aside.string() +
                             " before saving over it");
        }
    }
    *text += '\n';
    if (!ql::AtomicFile::Write(file, *text)) return false;
    DamagedFiles().erase(file.string());
    return true;
}

void DataRader::ForgetDamagedFiles() { DamagedFiles().clear(); }
