#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/DataRader.h"

/// Makes a purchase that changes several stored files all-or-nothing. The purchase stages the
/// records it changed (whole, as they are to be saved) and the preference integers it sets; Commit
/// first writes all of it as one journal file (atomically, encrypted like a record), then saves
/// each record, flushes the preferences and removes the journal. Recover, run when the game
/// starts, finishes a journal a kill left behind. So a kill at any moment leaves either the state
/// before the purchase (no journal yet) or the state after it (journal written: it is replayed,
/// and replaying twice changes nothing).
class PurchaseJournal {
public:
    /// Thrown by the test seam in place of a kill.
    struct SimulatedKill : std::runtime_error {
        SimulatedKill() : std::runtime_error("simulated kill") {}
    };

    /// Stages `record` to be saved under its class's record name.
    template <rec::Record T>
    void Stage(const T& record) {
        records_.push_back({DataRader::RecordName(T::RecordName), std::string(T::RecordName), rec::ToXml(record)});
    }
    void StagePref(std::string key, int value) { prefs_.emplace_back(std::move(key), value); }

    /// Writes everything staged; false (and nothing applied) when the journal cannot be written.
    bool Commit();

    /// Finishes the journal a kill left behind, if any.
    static void Recover();
    static std::filesystem::path FilePath();

    /// Test seam: when 0 or more, the number of file writes (journal, each record, preferences,
    /// journal removal) that happen before a SimulatedKill is thrown; -1 never.
    inline static int writesBeforeKill = -1;

private:
    struct Entry {
        std::string path, className, xml;
    };
    static void Step();
    static bool Apply(const std::vector<Entry>& records, const std::vector<std::pair<std::string, int>>& prefs);
    std::vector<Entry> records_;
    std::vector<std::pair<std::string, int>> prefs_;
};
