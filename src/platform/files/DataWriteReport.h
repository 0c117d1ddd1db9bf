#pragma once
#include <filesystem>
#include <string>

namespace ql {

/// Failed writes into the data directory (a read-only folder, a full disk). The first failure
/// after the start, or after a write that went through, is logged once and told to the player
/// once (PlayerNotices); the failures after it are only counted, so a game that saves every frame
/// does not fill the log. Main thread only.
class DataWriteReport {
public:
    /// A write of `file` failed for `reason` (e.g. "No space left on device").
    static void Failed(const std::filesystem::path& file, const std::string& reason);
    /// A write went through: the next failure is reported again.
    static void Succeeded();
    /// Failures since the last one that was reported (tests).
    static int QuietFailures();
    static void Reset();
};

}  // namespace ql
