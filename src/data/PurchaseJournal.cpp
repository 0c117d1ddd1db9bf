/*
 * Carries a purchase across several record files and preferences through an interruption. Commit
 * writes the whole set, encrypted, to one journal before Apply touches the real data; Apply
 * removes the journal once every write has succeeded. Recover decodes a leftover journal and runs
 * the same Apply. Entries hold complete values, not changes, so a replay repeats the same writes.
 */
#include "data/PurchaseJournal.h"

#include <sstream>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"
#include "platform/files/PreferenceStore.h"

namespace {
// One entry a line of header, then its bytes: "R <path> <class> <length>\n<xml>\n" or
// "P <key> <value>\n".
std::string Encode(const auto& records, const auto& prefs) {
    std::ostringstream out;
    // The byte count lets the XML contain spaces and newlines; paths, class names and keys are
    // read back with >>, so they must contain no whitespace.
    for (const auto& r : records) out << "R " << r.path << ' ' << r.className << ' ' << r.xml.size() << '\n' << r.xml << '\n';
    for (const auto& [key, value] : prefs) out << "P " << key << ' ' << value << '\n';
    // Recover applies nothing unless it reaches this end mark.
    out << "END\n";
    return out.str();
}
}  // namespace

std::filesystem::path PurchaseJournal::FilePath() { return ql::Paths::DataDirectory() / "purchase.journal"; }

void PurchaseJournal::Step() {
    // A negative count disables the simulated kill; with 2, two calls pass and the third throws.
    if (writesBeforeKill < 0) return;
    if (writesBeforeKill == 0) throw SimulatedKill();
    --writesBeforeKill;
}

bool PurchaseJournal::Commit() {
    const std::string plain = Encode(records_, prefs_);
    const auto text = DataRader::Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()));
    if (!text) {
        ql::Log::Error("purchase not saved: the journal cannot be encrypted");
        return false;
    }
    Step();
    if (!ql::AtomicFile::Write(FilePath(), *text + "\n")) return false;
    // False from here leaves the journal on disk, so the purchase may be partly saved already and
    // Recover can still finish it.
    return Apply(records_, prefs_);
}

bool PurchaseJournal::Apply(const std::vector<Entry>& records, const std::vector<std::pair<std::string, int>>& prefs) {
    bool ok = true;
    for (const Entry& r : records) {
        Step();
        // SaveXml stands left of && so one failed record does not skip the rest.
        ok = DataRader::SaveXml(r.path, r.className, r.xml) && ok;
    }
    for (const auto& [key, value] : prefs) ql::PreferenceStore::SetInt(key, value);
    if (!prefs.empty()) {
        Step();
        ok = ql::PreferenceStore::Flush() && ok;
    }
    if (!ok) return false;  // the journal stays, to be finished at the next start
    Step();
    std::error_code ec;
    std::filesystem::remove(FilePath(), ec);
    return true;
}

void PurchaseJournal::Recover() {
    const auto text = ql::AtomicFile::Read(FilePath());
    if (!text) return;
    std::string trimmed = *text;
    while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == '\r')) trimmed.pop_back();
    const auto plain = DataRader::Decrypt(trimmed);
    std::vector<Entry> records;
    std::vector<std::pair<std::string, int>> prefs;
    bool whole = false;
    if (plain) {
        std::istringstream in(*plain);
        std::string kind;
        while (in >> kind) {
            if (kind == "END") {
                whole = true;
                break;
            }
            if (kind == "R") {
                Entry e;
                size_t length = 0;
                in >> e.path >> e.className >> length;
                // Drops the newline after the length, which >> leaves unread; otherwise the XML
                // would start one byte early.
                in.get();
                e.xml.resize(length);
                in.read(e.xml.data(), static_cast<std::streamsize>(length));
                records.push_back(std::move(e));
            } else if (kind == "P") {
                std::string key;
                int value = 0;
                in >> key >> value;
                prefs.emplace_back(std::move(key), value);
            } else {
                break;
            }
        }
    }
    // Entries were only collected so far, so a truncated journal changes no record or preference.
    if (!whole) {
        ql::Log::Error("purchase journal " + FilePath().string() + " cannot be read; left in place");
        return;
    }
    ql::Log::Info("finishing a purchase an interruption left half-saved");
    Apply(records, prefs);
}
