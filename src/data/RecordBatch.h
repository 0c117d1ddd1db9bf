#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/RecordXml.h"

/// Saves several records as one change: a claim that pays into the profile and marks a quest or
/// a reward as taken writes both or neither, whenever the game is killed.
///
/// Commit first writes every record, encrypted, into one journal file in the data directory
/// (atomically), then saves the records one by one and removes the journal. A journal left by a
/// kill is replayed before any record is read again (DataRader calls RecoverPending), so the
/// store always shows the state before the change (no journal yet) or after it.
class RecordBatch {
public:
    template <rec::Record T>
    void Add(const std::string& path, const T& record) {
        bool clean = true;
        entries_.push_back({path, std::string(T::RecordName), rec::ToXml(record, &clean)});
    }

    /// Writes the journal, then the records. False (nothing changed) when the journal could not
    /// be written; a record that fails after that is written again by the next recovery.
    bool Commit();

    /// Replays and removes a journal left behind; true when there was one.
    static bool RecoverPending();
    /// The journal's file.
    static std::string JournalPath();
    /// Test hook: stop a commit after the journal is written and `records` records are saved,
    /// as a kill at that moment would (-1: never); Commit then returns false and the caller goes
    /// no further, as a killed game would not.
    static void StopAfter(int records) { stopAfter_ = records; }

private:
    struct Entry {
        std::string path;
        std::string className;
        std::string xml;
    };
    std::vector<Entry> entries_;
    static inline int stopAfter_ = -1;
    // The journal path last seen without a journal: every record load asks for recovery, and
    // only a commit can leave a journal behind, so the file is looked for once per data folder
    // and again after each commit, not on every load.
    static inline std::string knownClear_;
};
