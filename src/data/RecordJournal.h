#pragma once
#include <string>
#include <vector>

#include "data/DataRader.h"
#include "data/RecordXml.h"

/// Writes several records as one change: a purchase that pays with one record and delivers with
/// another. Commit first writes every new record into one journal file (crash-safe, encrypted
/// like the records), then saves each record, then deletes the journal. Recover, run when the
/// game starts, finishes a change a kill interrupted: a journal that is there is whole, so its
/// records are saved again and it is deleted. A kill before the journal is written leaves every
/// record as it was; after, every record as the change makes it.
class RecordJournal {
public:
    template <rec::Record T>
    void Add(const T& record) {
        bool clean = true;
        entries_.push_back({DataRader::RecordName(T::RecordName), std::string(T::RecordName), rec::ToXml(record, &clean), clean});
    }
    /// False (and nothing changed when the journal could not be written) on failure.
    bool Commit();
    /// Commit's first step alone: the journal is written, no record yet (what a kill right after
    /// it leaves behind).
    bool WriteJournal() const;
    /// Finishes an interrupted change, if there is one. False when a journal is there and could
    /// not be applied (it is kept for the next start).
    static bool Recover();

private:
    struct Entry {
        std::string path, className, xml;
        bool clean = true;
    };
    static bool Apply(const std::vector<Entry>& entries);
    std::vector<Entry> entries_;
};
