/*
 * Replaces, reads and sets aside whole files using POSIX calls. A write goes to a temporary file
 * beside the target, is flushed to disk and is then renamed over the target; Write() also syncs
 * the folder so that the rename itself lasts. The order matters: renaming before the flush could
 * leave the target's name on content that never reached the disk. BrowserStorage is told after
 * each successful replacement or move.
 */
#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/files/BrowserStorage.h"

namespace ql {

std::filesystem::path AtomicFile::TemporaryOf(const std::filesystem::path& path) {
    // Staying in the target's folder keeps both names on one file system, which rename() needs in
    // order to replace the target in one step.
    return path.string() + std::string(kTemporarySuffix);
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view content, std::string* reason) {
    if (!WriteUnsyncedFolder(path, content, reason)) return false;
    SyncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
    return true;
}

void AtomicFile::SyncFolder(const std::filesystem::path& folder) {
    // Syncing is best effort: a folder that cannot be opened is passed over, and Write() still
    // reports success, as the new content is already in place.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// Tests by really creating, writing and removing a small file. An error from creating the folder
// is not looked at, because the open that follows then fails and supplies the reason.
bool AtomicFile::CanWriteIn(const std::filesystem::path& folder, std::string* reason) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string probe = (folder / ".write-test").string();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (reason) *reason = "cannot write " + probe + ": " + std::strerror(errno);
        return false;
    }
    static constexpr char kText[] = "the game can write here\n";
    const bool wrote = ::write(fd, kText, sizeof kText - 1) == static_cast<ssize_t>(sizeof kText - 1);
    // Saved at once, since close and unlink may change errno; the error paths further down do the
    // same.
    const int error = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!wrote && reason) *reason = "cannot write " + probe + ": " + std::strerror(error);
    return wrote;
}

bool AtomicFile::WriteUnsyncedFolder(const std::filesystem::path& path, std::string_view content, std::string* reason) {
    auto fail = [&](const std::string& what, int error) {
        const std::string why = what + ": " + std::strerror(error);
        if (reason) *reason = why;
        else Log::Error(why);
        return false;
    };
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const auto temp = TemporaryOf(path).string();
    // O_TRUNC clears whatever a killed process left under the temporary name.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot write " + temp, errno);
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        // write() may take fewer bytes than asked. With 10 bytes left and 4 taken, the next round
        // starts 4 bytes further on with 6 left; a call interrupted by a signal is repeated
        // unchanged.
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            return fail("cannot write " + temp, error);
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail("cannot flush " + temp, error);
    }
    // A failed close can report a late write error, so the target is not replaced after one.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return fail("cannot flush " + temp, error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return fail("cannot replace " + path.string(), error);
    }
    BrowserStorage::FilesChanged();
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file sets the fail bit on `out`, not the bad bit on `in`, so it comes back as an
    // empty string and not as nullopt.
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

std::filesystem::path AtomicFile::KeepAside(const std::filesystem::path& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path target = path.string() + ".corrupt-" + stamp;
    // The stamp has a resolution of one second, and rename would replace an existing file, so
    // "-1", "-2" and so on are tried until a name is free.
    for (int i = 1; std::filesystem::exists(target); ++i)
        target = path.string() + ".corrupt-" + stamp + "-" + std::to_string(i);
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec) {
        Log::Error("cannot keep " + path.string() + " aside: " + ec.message());
        return {};
    }
    BrowserStorage::FilesChanged();
    return target;
}

}  // namespace ql
