/*
 * Carries a change to several records through a kill by keeping an encrypted copy of their new XML
 * on disk while they are saved. Commit packs the entries, writes the journal, applies it and then
 * deletes it. Recover undoes the packing and hands the rebuilt entries to the same Apply. The
 * field order used by WriteJournal and Recover must stay the same, because the journal holds no
 * field names.
 */
#include "data/RecordJournal.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

namespace {

std::filesystem::path JournalFile() { return DataRader::SavedFilePath(DataRader::RecordName("Journal")); }

// Each entry: path, class name and the XML's length on lines of their own, then the XML.
std::string Pack(const std::vector<std::string>& fields) {
    // Each field is its byte count, a newline and its bytes, so "Coin" is stored as "4\nCoin". The
    // count lets the XML contain newlines without ending its field early.
    std::string out;
    for (const std::string& f : fields) out += std::to_string(f.size()) + "\n" + f;
    return out;
}

bool Unpack(const std::string& text, std::vector<std::string>& fields) {
    size_t at = 0;
    while (at < text.size()) {
        const size_t eol = text.find('\n', at);
        if (eol == std::string::npos) return false;
        size_t length = 0;
        try {
            length = std::stoul(text.substr(at, eol - at));
        } catch (const std::exception&) {
            return false;
        }
        if (eol + 1 + length > text.size()) return false;
        fields.push_back(text.substr(eol + 1, length));
        at = eol + 1 + length;
    }
    // An entry is three fields: 4 fields mean an incomplete one and are refused, while empty text
    // gives 0 and passes.
    return fields.size() % 3 == 0;
}

}  // namespace

bool RecordJournal::Apply(const std::vector<Entry>& entries) {
    bool ok = true;
    // SaveXml stands left of && so that one failed save does not stop the later entries from being
    // tried.
    for (const Entry& e : entries) ok = DataRader::SaveXml(e.path, e.className, e.xml, e.clean) && ok;
    return ok;
}

bool RecordJournal::WriteJournal() const {
    std::vector<std::string> fields;
    for (const Entry& e : entries_) {
        fields.push_back(e.path);
        fields.push_back(e.className);
        fields.push_back(e.xml);
    }
    const auto sealed = DataRader::EncryptWithKey(Pack(fields), DataRader::RecordKey());
    if (!sealed || !ql::AtomicFile::Write(JournalFile(), *sealed)) {
        ql::Log::Error("purchase not saved: its journal could not be written");
        return false;
    }
    return true;
}

bool RecordJournal::Commit() {
    if (!WriteJournal()) return false;
    if (!Apply(entries_)) return false;  // the journal stays; the next start finishes the change
    std::error_code ec;
    std::filesystem::remove(JournalFile(), ec);
    return true;
}

bool RecordJournal::Recover() {
    const std::filesystem::path file = JournalFile();
    const auto sealed = ql::AtomicFile::Read(file);
    if (!sealed) return true;
    // Padding left at the end would make Unpack look for another length and refuse the whole
    // journal, so it is trimmed first.
    auto text = DataRader::DecryptWithKey(*sealed, DataRader::RecordKey());
    // The cipher pads the last block; the last field (XML) ends with '>'.
    while (text && !text->empty() && (text->back() == '\0' || std::isspace(static_cast<unsigned char>(text->back())))) text->pop_back();
    std::vector<std::string> fields;
    if (!text || !Unpack(*text, fields)) {
        ql::Log::Error("the journal of an interrupted purchase cannot be read; it is kept at " + file.string());
        return false;
    }
    std::vector<Entry> entries;
    // Six fields give two entries, starting at 0 and 3.
    for (size_t i = 0; i + 2 < fields.size(); i += 3) entries.push_back({fields[i], fields[i + 1], fields[i + 2], true});
    if (!Apply(entries)) return false;
    ql::Log::Info("an interrupted purchase was finished");
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return true;
}
