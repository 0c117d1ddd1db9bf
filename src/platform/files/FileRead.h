#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace ql {

/// Whole-file reads with plain system calls: the buffer is sized once from the file's size and
/// filled by reads straight into it, without stream buffers in between. For files read in full
/// and often (records); AtomicFile::Read is the general reader.
class FileRead {
public:
    /// The whole content of `path`; nullopt when it cannot be opened or read to its end (missing,
    /// not permitted, a directory, an I/O error).
    static std::optional<std::string> Whole(const std::filesystem::path& path);
    /// Whole into `out`, whose memory is reused (a caller reading often keeps one buffer).
    /// False, with `out` empty, where Whole gives nullopt.
    static bool Into(const std::filesystem::path& path, std::string& out);
};

}  // namespace ql
