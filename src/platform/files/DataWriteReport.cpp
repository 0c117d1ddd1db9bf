/*
 * A latch decides how loud a failed write is: the first failure closes it, logs an error and posts
 * a notice, later ones go to the debug log and raise a counter, and a success opens it again.
 */
#include "platform/files/DataWriteReport.h"

#include "platform/core/Log.h"
#include "platform/files/PlayerNotices.h"

namespace ql {
namespace {
bool g_reported = false;
int g_quiet = 0;
}  // namespace

void DataWriteReport::Failed(const std::filesystem::path& file, const std::string& reason) {
    if (g_reported) {
        ++g_quiet;
        Log::Debug("cannot write " + file.string() + ": " + reason);
        return;
    }
    g_reported = true;
    g_quiet = 0;
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : std::string(".");
    Log::Error("progress cannot be saved: " + reason + " (further failed writes are not logged)");
    // The player is told the system's own words for it ("No space left on device").
    const size_t colon = reason.rfind(": ");
    // Only the part after the last ": " is kept, so "a: b: Disk full" gives "Disk full"; a reason
    // without ": " is shown whole.
    const std::string why = colon == std::string::npos ? reason : reason.substr(colon + 2);
    PlayerNotices::Post("Your progress cannot be saved: the game cannot write to the folder " + folder + " (" + why +
                        "). Make room on the disk or make the folder writable; until then, what you do "
                        "in this session is lost when the game closes.");
}

void DataWriteReport::Succeeded() {
    g_reported = false;
    g_quiet = 0;
}

int DataWriteReport::QuietFailures() { return g_quiet; }

void DataWriteReport::Reset() { Succeeded(); }

}  // namespace ql
