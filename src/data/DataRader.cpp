#include "data/DataRader.h"

#include <set>
#include <system_error>

#include "data/RecordBatch.h"
#include "platform/core/Log.h"
#include "platform/crypto/Aes256Ecb.h"
#include "platform/crypto/Base64.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileRead.h"
#include "platform/files/Paths.h"
#include "platform/files/Settings.h"

namespace {
constexpr size_t kKeySize = ql::Aes256Ecb::kKeySize;

// Saved files that failed to load in this process; kept aside before the next save over them.
std::set<std::string>& DamagedFiles() {
    static std::set<std::string> files;
    return files;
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
    auto text = ql::FileRead::Whole(file);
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
    auto cipher = ql::Aes256Ecb::Encrypt(bytes, key);
    if (!cipher) return std::nullopt;
    return ql::Base64::Encode(*cipher);
}

std::optional<std::string> DataRader::DecryptWithKey(std::string_view text, std::string_view key) {
    auto cipher = ql::Base64::Decode(text);
    if (!cipher) return std::nullopt;
    return ql::Aes256Ecb::Decrypt(*cipher, key);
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
    auto plain =
        ql::Aes256Ecb::Decrypt(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), RecordKey());
    if (plain) rec::MakeValidUtf8(*plain);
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
    RecordBatch::RecoverPending();  // a change cut short by a kill is finished before any read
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
    auto text = ql::FileRead::Whole(plain.file);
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
