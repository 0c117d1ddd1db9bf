#include "data/DataRader.h"

#include <set>
#include <system_error>

#include "data/RecordBatch.h"
#include "platform/core/Log.h"
#include "platform/crypto/Aes256Ecb.h"
#include "platform/crypto/Base64.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataWriteReport.h"
#include "platform/files/FileRead.h"
#include "platform/files/Paths.h"
#include "platform/files/PlayerNotices.h"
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

// Whether an existing saved file still holds a whole record of the class: it decrypts under the
// current key and its text parses as the class (`whole`; without it, decrypting is enough).
bool HoldsWholeRecord(const std::filesystem::path& file, const std::string& key, DataRader::WholeTest whole) {
    auto text = ql::FileRead::Whole(file);
    if (!text) return false;
    auto plain = DataRader::DecryptWithKey(*text, key);
    if (!plain) return false;
    rec::MakeValidUtf8(*plain);
    const size_t start = plain->find('<');
    if (start == std::string::npos) return false;
    return !whole || whole(std::string_view(*plain).substr(start));
}

// What the player keeps in each saved record, in the words of the notice.
struct Progress {
    std::string_view className;
    std::string_view words;
};
constexpr Progress kProgress[] = {
    {"PlayerDb", "your profile (gold, gems, energy, score and campaign progress)"},
    {"MCDbs", "your heroes' levels and stats"},
    {"ChooseCharacters", "your character slots"},
    {"UpgradePlayers", "your heroes' stat upgrades"},
    {"SaveMaps", "your stars on the level map"},
    {"RealTimeDb", "the energy timers"},
    {"ItemDbs", "your items and their upgrades"},
    {"SkillDbs", "your skill levels"},
    {"QuestDbs", "your quest progress"},
    {"RewardDbs", "your daily rewards"},
};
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

bool DataRader::SavedFileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(SavedFilePath(path), ec) || ec;
}

std::string DataRader::WhatStartsOver(std::string_view className) {
    for (const Progress& p : kProgress)
        if (p.className == className) return std::string(p.words);
    return "the game data \"" + std::string(className) + "\"";
}

void DataRader::FinishPendingChange() { RecordBatch::RecoverPending(); }

DataRader::PlainText DataRader::ReadPlainText(const std::string& path) {
    FinishPendingChange();
    if (!SavedFileExists(path)) return ReadShippedText(path);
    std::string problem;
    if (auto plain = ReadSavedText(path, problem)) return std::move(*plain);
    const std::string file = SavedFilePath(path).string();
    ql::Log::Error("record file " + file + " cannot be read: " + problem);
    throw RecordLoadError(file, problem);
}

std::optional<DataRader::PlainText> DataRader::ReadSavedText(const std::string& path, std::string& problem) {
    PlainText plain;
    plain.saved = true;
    plain.file = SavedFilePath(path).string();
    const std::string key = RecordKey();
    if (key.size() != kKeySize) {
        const std::string reason = KeyProblem(key);
        ql::Log::Error("record " + plain.file + " cannot be loaded: " + reason);
        throw RecordLoadError(plain.file, reason);
    }
    auto text = ql::FileRead::Whole(plain.file);
    if (!text) {
        problem = "the file cannot be read";
        return std::nullopt;
    }
    auto decrypted = DecryptWithKey(*text, key);
    if (!decrypted) {
        problem = text->empty() ? "the file is empty"
                                : "it cannot be decoded and decrypted (damaged, cut short or written with another key)";
        return std::nullopt;
    }
    rec::MakeValidUtf8(*decrypted);
    plain.start = decrypted->find('<');
    if (plain.start == std::string::npos) {
        problem = "its text holds no XML";
        return std::nullopt;
    }
    plain.text = std::move(*decrypted);
    return plain;
}

DataRader::PlainText DataRader::ReadShippedText(const std::string& path) {
    PlainText plain;
    plain.file = ShippedFilePath(path).string();
    auto fail = [&](const std::string& reason) {
        ql::Log::Error("shipped record " + plain.file + " cannot be loaded: " + reason);
        return RecordLoadError(plain.file, reason);
    };
    const std::string key = RecordKey();
    if (key.size() != kKeySize) {
        const std::string reason = KeyProblem(key);
        ql::Log::Error("record " + plain.file + " cannot be loaded: " + reason);
        throw RecordLoadError(plain.file, reason);
    }
    auto text = ql::FileRead::Whole(plain.file);
    if (!text) throw fail("there is no such file");
    auto decrypted = DecryptWithKey(*text, key);
    if (!decrypted) throw fail(text->empty() ? "the file is empty" : "it cannot be decoded and decrypted");
    rec::MakeValidUtf8(*decrypted);
    plain.text = std::move(*decrypted);
    return plain;
}

void DataRader::SetAside(const std::string& path, std::string_view className, const std::string& problem) {
    const std::filesystem::path file = SavedFilePath(path);
    const auto aside = ql::AtomicFile::KeepAside(file);
    const std::string what = WhatStartsOver(className);
    const bool progress = what.rfind("the game data", 0) != 0;
    if (aside.empty()) {
        // Still in place: it is never saved over (SaveXml moves it aside first or refuses).
        DamagedFiles().insert(file.string());
        ql::Log::Warning("record file " + file.string() + " cannot be loaded: " + problem +
                         "; it could not be moved aside either, so it is left in place and not saved over");
        ql::PlayerNotices::Post("Saved data could not be read: " + what + (progress ? " starts over for now" : " is used as shipped") +
                                ". The unreadable file stays where it is, at " + file.string() +
                                ", and the game does not save over it.");
        return;
    }
    DamagedFiles().erase(file.string());
    ql::Log::Warning("record file " + file.string() + " cannot be loaded: " + problem + "; kept as " + aside.string() +
                     ", the shipped copy is used instead");
    ql::PlayerNotices::Post(progress ? "Saved data could not be read, so " + what +
                                           " starts over. Nothing was deleted: the old file was kept as " +
                                           aside.string() + "."
                                     : "A saved copy of " + what + " could not be read, so the game uses the copy it "
                                           "ships with. The old file was kept as " + aside.string() + ".");
}

RecordLoadError DataRader::FormatFailure(const PlainText& plain, const rec::RecordFormatError& e) {
    ql::Log::Error(std::string(plain.saved ? "record file " : "shipped record ") + plain.file +
                   " cannot be loaded: " + e.Describe());
    return RecordLoadError(plain.file, e.reason(), e.line(), e.fieldPath());
}

bool DataRader::SaveXml(const std::string& path, std::string_view className, const std::string& xml, bool clean,
                        WholeTest whole) {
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
        const bool damaged = DamagedFiles().count(name) > 0 || !HoldsWholeRecord(file, key, whole);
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
    std::string reason;
    if (!ql::AtomicFile::Write(file, *text, &reason)) {
        ql::DataWriteReport::Failed(file, reason);
        return false;
    }
    ql::DataWriteReport::Succeeded();
    DamagedFiles().erase(file.string());
    return true;
}

void DataRader::ForgetDamagedFiles() { DamagedFiles().clear(); }
