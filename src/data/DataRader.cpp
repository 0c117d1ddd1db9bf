/*
 * Turns record XML into encrypted files and back, and decides which copy of a record the game
 * gets. A load finishes any pending change, reads the saved file through the queue, decodes,
 * decrypts and repairs its text, and hands it to the parser; on failure the file is set aside and
 * the shipped copy is read. A save encrypts first, then examines the file it would replace, and
 * only then queues the new text. Two process-wide tables link the two paths: files known to be
 * damaged, and hashes of texts known to be whole. Neither table has a lock, so calls belong on one
 * thread.
 */
#include "data/DataRader.h"

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <system_error>
#include <vector>

#include "data/RecordBatch.h"
#include "platform/core/Log.h"
#include "platform/crypto/Aes256Ecb.h"
#include "platform/crypto/Base64.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataWriteReport.h"
#include "platform/files/FileRead.h"
#include "platform/files/Paths.h"
#include "platform/files/PlayerNotices.h"
#include "platform/files/SaveQueue.h"
#include "platform/files/Settings.h"

namespace {
constexpr size_t kKeySize = ql::Aes256Ecb::kKeySize;

// Saved files that failed to load in this process; kept aside before the next save over them.
std::set<std::string>& DamagedFiles() {
    static std::set<std::string> files;
    return files;
}

// Call this only after the key's length has been found wrong: any key that is not empty is
// reported as having the wrong length.
std::string KeyProblem(const std::string& key) {
    if (key.empty()) return "the setting \"recordKey\" is missing";
    return "the setting \"recordKey\" must be 32 characters long";
}

// The saved files' texts as this process last wrote or loaded them (their hashes): a file that
// still holds that text is whole without decrypting and parsing it again.
std::map<std::string, size_t>& KnownWhole() {
    static std::map<std::string, size_t> files;
    return files;
}

// A 64-bit hash of a file's text: four lanes of eight bytes a step (the rounds of a common fast
// hash), so a record file of a few hundred kilobytes is hashed at about the speed of reading it.
size_t HashOf(std::string_view text) {
    constexpr std::uint64_t k1 = 0x9E3779B185EBCA87ull, k2 = 0xC2B2AE3D27D4EB4Full, k3 = 0x165667B19E3779F9ull;
    auto rotl = [](std::uint64_t v, int r) { return (v << r) | (v >> (64 - r)); };
    auto round = [&](std::uint64_t acc, std::uint64_t word) { return rotl(acc + word * k2, 31) * k1; };
    auto word = [](const char* p) {
        std::uint64_t w;
        // Copied rather than read through a cast pointer, because p need not be aligned. The word
        // takes the machine's byte order, so hashes are for comparison in memory, not for storing
        // in files.
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    const char* p = text.data();
    const size_t n = text.size();
    std::uint64_t lane[4] = {k1 + k2, k2, 0, 0 - k1};
    size_t i = 0;
    // For 77 bytes, this loop takes two steps (64 bytes), the next loop takes one word of 8, and
    // the last takes the remaining 5 bytes one by one.
    for (; i + 32 <= n; i += 32)
        for (int l = 0; l < 4; ++l) lane[l] = round(lane[l], word(p + i + 8 * l));
    // The length is mixed in as well. A text shorter than 32 bytes skips the loop above, so its
    // lanes still hold their starting values here.
    std::uint64_t h = rotl(lane[0], 1) + rotl(lane[1], 7) + rotl(lane[2], 12) + rotl(lane[3], 18) + n;
    for (; i + 8 <= n; i += 8) h = rotl(h ^ round(0, word(p + i)), 27) * k1 + k3;
    for (; i < n; ++i) h = rotl(h ^ (static_cast<unsigned char>(p[i]) * k3), 11) * k1;
    // The closing shifts and multiplications let the high bits influence the low ones, which
    // matters where size_t keeps only the lower half.
    h ^= h >> 33;
    h *= k2;
    h ^= h >> 29;
    h *= k3;
    h ^= h >> 32;
    return static_cast<size_t>(h);
}

// A buffer grown past this by an unusually large file is given back after the load.
constexpr size_t kKeptBuffer = 4u << 20;

// Base64 decoding and AES decryption of `text` into `out`, in place.
bool DecryptInto(std::string_view text, std::string_view key, std::string& out) {
    // Decryption runs only if decoding succeeded. On false, `out` may hold a half-processed text,
    // so callers must not use it.
    return ql::Base64::DecodeInto(text, out) && ql::Aes256Ecb::DecryptInPlace(out, key);
}

// Whether an existing saved file still holds a whole record of the class: it is what this process
// last wrote or loaded, or it decrypts under the current key and its text parses as the class
// (`whole`; without it, decrypting is enough).
// `text` is the buffer the file is read into.
bool HoldsWholeRecord(const std::filesystem::path& file, const std::string& key, DataRader::WholeTest whole,
                      std::string& text) {
    // Asked before reading: the disk may still hold the older text, which the queued one is about
    // to replace.
    if (ql::SaveQueue::Pending(file)) return true;  // written by this process, not on disk yet
    if (!ql::FileRead::Into(file, text)) return false;
    const auto known = KnownWhole().find(file.string());
    // A different hash does not mean damage. The file is then decrypted and tested below, just
    // like one this process has not met before.
    if (known != KnownWhole().end() && known->second == HashOf(text)) return true;
    auto plain = DataRader::DecryptWithKey(text, key);
    if (!plain) return false;
    // The same repair a load makes before parsing, so that a file is judged on the text a load
    // would see.
    rec::MakeValidUtf8(*plain);
    const size_t start = plain->find('<');
    if (start == std::string::npos) return false;
    // Without a test, a text that decrypts and contains a "<" passes.
    return !whole || whole(std::string_view(*plain).substr(start));
}

// What the player keeps in each saved record, in the words of the notice.
struct Progress {
    std::string_view className;
    std::string_view words;
};
// None of these phrases may begin with "the game data": SetAside recognises the fallback wording
// of WhatStartsOver by that beginning.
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

// Trailing slashes are removed first so that exactly one is added: "/data//" gives "/data/".
std::string DataRader::GetInPath() {
    std::string dir = ql::Paths::DataDirectory().string();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir + "/";
}

std::string DataRader::RecordName(std::string_view className) {
    return GetPath() + std::string(RecordPrefix) + std::string(className);
}

// GetInPath already ends in a slash, so the name follows directly. Only saved files carry ".xml";
// shipped ones use the bare record name.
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

// The plain bytes are returned unrepaired; callers that need valid UTF-8 run MakeValidUtf8
// themselves, as Decrypt and HoldsWholeRecord do.
std::optional<std::string> DataRader::DecryptWithKey(std::string_view text, std::string_view key) {
    std::string plain;
    if (!DecryptInto(text, key, plain)) return std::nullopt;
    return plain;
}

std::optional<std::string> DataRader::Encrypt(std::span<const std::uint8_t> bytes) {
    return EncryptWithKey(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), RecordKey());
}

// The counterpart of the span overload of Encrypt, since both use the record key. Text from the
// string_view overload is under the second key and needs DecryptWithKey with TextKey().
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
        // The byte count decides, not the stream's state: for 5000 bytes the second read hits the
        // end and fails the stream, yet its 904 bytes must still be appended.
        const auto n = in.gcount();
        if (n <= 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    return out;
}

// Asks the queue rather than the file system, so that a save still waiting to be written counts
// too.
bool DataRader::SavedFileExists(const std::string& path) { return ql::SaveQueue::Exists(SavedFilePath(path)); }

// `file` must be spelled as SavedFilePath(path).string() gives it, because HoldsWholeRecord looks
// entries up by that string.
void DataRader::RememberWhole(const std::string& file, size_t textHash) { KnownWhole()[file] = textHash; }

std::string DataRader::WhatStartsOver(std::string_view className) {
    for (const Progress& p : kProgress)
        if (p.className == className) return std::string(p.words);
    // SetAside tests for the first words of this sentence, so the two must change together.
    return "the game data \"" + std::string(className) + "\"";
}

void DataRader::FinishPendingChange() { RecordBatch::RecoverPending(); }

std::vector<std::unique_ptr<DataRader::PlainText>>& DataRader::Buffers::Spare() {
    // One list per thread, so taking and returning buffers needs no lock; the unique_ptrs free
    // what is left when the thread ends.
    thread_local std::vector<std::unique_ptr<PlainText>> spare;
    return spare;
}

// Takes the buffer returned last, or makes a new one when none is spare. A save holds two at once:
// Save keeps the XML in one while SaveXml works in another.
DataRader::Buffers::Buffers() {
    auto& spare = Spare();
    if (spare.empty()) {
        held_ = new PlainText;
    } else {
        held_ = spare.back().release();
        spare.pop_back();
    }
}

DataRader::Buffers::~Buffers() {
    // If either string has grown past 4 MiB the whole object is freed, so one huge file does not
    // pin its memory for the life of the thread.
    if (held_->text.capacity() > kKeptBuffer || held_->plain.capacity() > kKeptBuffer) {
        delete held_;
        return;
    }
    // The text and plain strings keep their old content along with their capacity, so the next
    // holder must overwrite them and not expect them empty.
    held_->file.clear();
    held_->saved = false;
    held_->textHash = 0;
    held_->start = 0;
    Spare().emplace_back(held_);
}

// The strict path behind Read: an unusable saved file ends in an exception here, where Load would
// move it aside and fall back to the shipped copy.
void DataRader::ReadPlainText(const std::string& path, PlainText& out) {
    // Must come before the existence test, because finishing a cut-short change can alter the
    // saved files.
    FinishPendingChange();
    if (!SavedFileExists(path)) return ReadShippedText(path, out);
    std::string problem;
    if (ReadSavedText(path, out, problem)) return;
    const std::string file = SavedFilePath(path).string();
    ql::Log::Error("record file " + file + " cannot be read: " + problem);
    throw RecordLoadError(file, problem);
}

bool DataRader::ReadSavedText(const std::string& path, PlainText& out, std::string& problem) {
    out.saved = true;
    out.file = SavedFilePath(path).string();
    const std::string key = RecordKey();
    // This throws instead of returning false because Load answers false by moving the file aside;
    // a missing setting would otherwise push away intact saves.
    if (key.size() != kKeySize) {
        const std::string reason = KeyProblem(key);
        ql::Log::Error("record " + out.file + " cannot be loaded: " + reason);
        throw RecordLoadError(out.file, reason);
    }
    if (!ql::SaveQueue::ReadInto(out.file, out.text)) {
        problem = "the file cannot be read";
        return false;
    }
    if (!DecryptInto(out.text, key, out.plain)) {
        problem = out.text.empty() ? "the file is empty"
                                   : "it cannot be decoded and decrypted (damaged, cut short or written with another key)";
        return false;
    }
    // Hashes the file's text, not the decrypted bytes, since that is what HoldsWholeRecord reads
    // back. Load records it only once the record has parsed and passed its checks.
    out.textHash = HashOf(out.text);
    rec::MakeValidUtf8(out.plain);
    // Searched after the repair, which can change the length of the text. With three stray bytes
    // in front of the first "<", start is 3 and Xml() leaves them out.
    out.start = out.plain.find('<');
    if (out.start == std::string::npos) {
        problem = "its text holds no XML";
        return false;
    }
    return true;
}

void DataRader::ReadShippedText(const std::string& path, PlainText& out) {
    out.saved = false;
    out.file = ShippedFilePath(path).string();
    // Logs and builds the error but leaves throwing to the caller. There is no further copy to
    // fall back on, so each failure here ends the load.
    auto fail = [&](const std::string& reason) {
        ql::Log::Error("shipped record " + out.file + " cannot be loaded: " + reason);
        return RecordLoadError(out.file, reason);
    };
    const std::string key = RecordKey();
    if (key.size() != kKeySize) {
        const std::string reason = KeyProblem(key);
        ql::Log::Error("record " + out.file + " cannot be loaded: " + reason);
        throw RecordLoadError(out.file, reason);
    }
    if (!ql::FileRead::Into(out.file, out.text)) throw fail("there is no such file");
    if (!DecryptInto(out.text, key, out.plain))
        throw fail(out.text.empty() ? "the file is empty" : "it cannot be decoded and decrypted");
    rec::MakeValidUtf8(out.plain);
    // Unlike a saved text, a shipped one goes to the parser from its first byte, so anything in
    // front of the XML is not skipped.
    out.start = 0;
}

void DataRader::SetAside(const std::string& path, std::string_view className, const std::string& problem) {
    const std::filesystem::path file = SavedFilePath(path);
    ql::SaveQueue::Flush();  // nothing of this file may still be on its way to the disk
    // The remembered hash described a file that is about to leave this path.
    KnownWhole().erase(file.string());
    const auto aside = ql::AtomicFile::KeepAside(file);
    const std::string what = WhatStartsOver(className);
    // A prefix test: rfind gives 0 only when the phrase starts with these words. "your skill
    // levels" counts as progress, while the fallback for an unlisted class does not, and the
    // notice is worded accordingly.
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
    // The path is free again, so the next save has nothing there to protect.
    DamagedFiles().erase(file.string());
    ql::Log::Warning("record file " + file.string() + " cannot be loaded: " + problem + "; kept as " + aside.string() +
                     ", the shipped copy is used instead");
    ql::PlayerNotices::Post(progress ? "Saved data could not be read, so " + what +
                                           " starts over. Nothing was deleted: the old file was kept as " +
                                           aside.string() + "."
                                     : "A saved copy of " + what + " could not be read, so the game uses the copy it "
                                           "ships with. The old file was kept as " + aside.string() + ".");
}

// Logs the failure and returns the error for the caller to throw, carrying over the parser's
// reason, line and field path.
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
    // A second buffer is needed because `xml` is usually the plain string of the one Save still
    // holds, and encryption must not write over its own input.
    Buffers work;
    if (!ql::Aes256Ecb::EncryptInto(xml, key, work->plain)) {
        ql::Log::Error("record " + file.string() + " not saved: encryption failed");
        return false;
    }
    // A string of its own rather than work->text: the queue takes it over, and work->text is
    // needed for reading the old file.
    std::string text = ql::Base64::Encode(work->plain);
    if (!clean)
        ql::Log::Warning("record " + file.string() +
                         ": text with characters a record cannot hold was saved with U+FFFD in their place");

    std::error_code ec;
    // Looks at the disk itself: a save that is only queued has left no file here to protect.
    if (std::filesystem::exists(file, ec)) {
        const std::string name = file.string();
        // A file already known to be damaged is not read again; any other must prove that it holds
        // a whole record before it may be replaced.
        const bool damaged = DamagedFiles().count(name) > 0 || !HoldsWholeRecord(file, key, whole, work->text);
        if (damaged) {
            KnownWhole().erase(name);
            const auto aside = ql::AtomicFile::KeepAside(file);
            if (aside.empty()) {
                ql::Log::Error("record " + name + " not saved: the unreadable old file could not be moved aside");
                return false;
            }
            ql::Log::Warning("record file " + name + " could not be read; kept as " + aside.string() +
                             " before saving over it");
        }
    }
    // Added before hashing, because the hash must match the complete text as it is later read from
    // the file.
    text += '\n';
    const size_t hash = HashOf(text);
    if (!ql::SaveQueue::Write(file, std::move(text))) {
        // After a failed write the file's content is uncertain, so the next save has to decrypt
        // and test it again.
        KnownWhole().erase(file.string());
        return false;
    }
    // Recorded even if the text is still queued; HoldsWholeRecord asks about pending writes before
    // it compares hashes.
    KnownWhole()[file.string()] = hash;
    DamagedFiles().erase(file.string());
    return true;
}

// Afterwards the next save over an existing file decrypts and parses it, unless a write of it is
// still pending.
void DataRader::ForgetDamagedFiles() {
    DamagedFiles().clear();
    KnownWhole().clear();
}
