#include "data/SavedFileSweep.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/DataRader.h"
#include "data/RecordBatch.h"
#include "data/RecordRegistry.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataWriteReport.h"
#include "platform/files/Paths.h"
#include "platform/files/PreferenceStore.h"

int SavedFileSweep::Run() {
    namespace fs = std::filesystem;
    const fs::path dir = ql::Paths::DataDirectory();
    const std::string preferences = ql::PreferenceStore::FilePath().filename().string();
    std::vector<fs::path> leftovers;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(ql::AtomicFile::kTemporarySuffix)) continue;
        if (name.starts_with(DataRader::RecordPrefix) || name.starts_with(preferences)) leftovers.push_back(entry.path());
    }
    int removed = 0;
    for (const fs::path& file : leftovers) {
        std::error_code rm;
        if (fs::remove(file, rm)) ++removed;
    }
    if (removed > 0) ql::Log::Debug("removed " + std::to_string(removed) + " temporary file(s) left in " + dir.string());
    // A claim or purchase cut short by a kill is finished before the saved records are judged.
    RecordBatch::RecoverPending();

    // A folder the game cannot write to is told about on the title screen, before any progress.
    const fs::path probe = dir / (std::string(DataRader::RecordPrefix) + "write-test");
    std::string reason;
    if (ql::AtomicFile::Write(probe, "the game can write here\n", &reason)) {
        std::error_code rm;
        fs::remove(probe, rm);
    } else {
        ql::DataWriteReport::Failed(probe, reason);
    }

    for (const std::string& className : RecordRegistry::ClassNames()) {
        if (!DataRader::SavedFileExists(DataRader::RecordName(className))) continue;
        try {
            (void)RecordRegistry::Load(className);
        } catch (const RecordLoadError&) {
            // Logged by the store; the screen that needs the record meets the same error.
        }
    }
    return removed;
}
