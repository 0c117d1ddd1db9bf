#include "platform/files/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ql {

std::optional<std::string> FileRead::Whole(const std::filesystem::path& path) {
    std::string out;
    if (!Into(path, out)) return std::nullopt;
    return out;
}

bool FileRead::Into(const std::filesystem::path& path, std::string& out) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // Read straight into the buffer, sized from the file's size plus one byte (so the read that
    // finds the end needs no room of its own), grown when the file turns out longer.
    const bool sized = ::fstat(fd, &st) == 0 && st.st_size > 0;
    out.resize(sized ? static_cast<size_t>(st.st_size) + 1 : 4096);
    size_t size = 0;
    while (true) {
        if (size == out.size()) out.resize(size * 2);
        const ssize_t n = ::read(fd, out.data() + size, out.size() - size);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            out.clear();
            return false;
        }
        if (n == 0) break;
        size += static_cast<size_t>(n);
    }
    ::close(fd);
    out.resize(size);
    return true;
}

}  // namespace ql
