/*
 * Writes a batch of records as one encrypted journal, saves the records, then removes the journal.
 * Each journal line holds a path, a class name and the encrypted XML, separated by tabs, and a
 * closing line marks the journal as complete. RecoverPending replays a journal found on disk, and
 * Commit and RecoverPending share a cached path that spares repeated disk lookups.
 */
#include "data/RecordBatch.h"

#include <filesystem>
#include <sstream>

#include "data/DataRader.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"

namespace {
// Holds no tab, so it cannot be mistaken for a record line, which has two.
constexpr std::string_view kEnd = "end";

// Parses and decrypts the whole journal before saving anything, so a malformed line or a missing
// end line changes no record.
bool ApplyJournal(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    struct Line {
        std::string path, className, xml;
    };
    std::vector<Line> lines;
    bool ended = false;
    while (std::getline(in, line)) {
        if (line == kEnd) {
            ended = true;
            break;
        }
        const size_t a = line.find('\t');
        const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) return false;
        auto xml = DataRader::DecryptWithKey(std::string_view(line).substr(b + 1), DataRader::RecordKey());
        if (!xml) return false;
        lines.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), *xml});
    }
    if (!ended) return false;
    bool ok = true;
    // SaveXml stands before && so that the remaining records are still saved after one fails.
    for (const Line& l : lines) ok = DataRader::SaveXml(l.path, l.className, l.xml) && ok;
    return ok;
}
}  // namespace

std::string RecordBatch::JournalPath() {
    return (ql::Paths::DataDirectory() / (std::string(DataRader::RecordPrefix) + "pending")).string();
}

bool RecordBatch::Commit() {
    // Cleared first, so the next RecoverPending looks at the disk even if this commit stops
    // midway.
    knownClear_.clear();
    std::string journal;
    for (const Entry& e : entries_) {
        auto cipher = DataRader::EncryptWithKey(e.xml, DataRader::RecordKey());
        if (!cipher) {
            ql::Log::Error("records not saved: encryption failed");
            return false;
        }
        journal += e.path + '\t' + e.className + '\t' + *cipher + '\n';
    }
    journal += std::string(kEnd) + '\n';
    if (!ql::AtomicFile::Write(JournalPath(), journal)) {
        ql::Log::Error("records not saved: the journal " + JournalPath() + " could not be written");
        return false;
    }
    int saved = 0;
    for (const Entry& e : entries_) {
        // The default of -1 matches no count; 0 stops before the first record.
        if (saved == stopAfter_) return false;
        DataRader::SaveXml(e.path, e.className, e.xml);
        ++saved;
    }
    if (saved == stopAfter_) return false;
    std::error_code ec;
    std::filesystem::remove(JournalPath(), ec);
    return true;
}

bool RecordBatch::RecoverPending() {
    std::error_code ec;
    const std::string path = JournalPath();
    if (path == knownClear_) return false;
    if (!std::filesystem::exists(path, ec)) {
        knownClear_ = path;
        return false;
    }
    const auto text = ql::AtomicFile::Read(path);
    if (text && ApplyJournal(*text)) {
        std::filesystem::remove(path, ec);
        ql::Log::Info("records: an unfinished change was completed");
    } else {
        // A journal is only ever written whole (atomic write), so this is a damaged disk; keep
        // it for inspection and stop trying.
        ql::AtomicFile::KeepAside(path);
        ql::Log::Error("records: the journal " + path + " could not be replayed; kept aside");
    }
    // Set for both outcomes, so this journal is not tried again before another Commit.
    knownClear_ = path;
    return true;
}
